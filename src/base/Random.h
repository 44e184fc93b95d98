#pragma once

#include <cstdint>

namespace Quondel {

/// A seedable source of random numbers that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    virtual ~Random() = default;

    /// The source of everything that decides the game. Mere decoration, such as particles, keeps a source of its own.
    static Random& Current();

    /// Makes a source the current one for as long as this lives.
    class Use {
    public:
        explicit Use(Random& source);
        Use(const Use&) = delete;
        ~Use();

    private:
        Random* previous_;
    };

    /// From min up to but not including max; min when the range is empty.
    virtual std::int64_t Long(std::int64_t min, std::int64_t max);
    int Int(int min, int max) { return static_cast<int>(Long(min, max)); }
    /// From min to max, both possible.
    virtual float Float(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace Quondel
