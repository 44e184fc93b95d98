#pragma once

#include <cstdint>
#include <string_view>

namespace Quondel {

/// A named group of nodes, for cameras and contacts to select by. A name becomes a layer by being used.
class Layer {
public:
    static constexpr int Capacity = 32;

    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    int Index() const { return index_; }
    std::uint32_t Bit() const { return 1u << index_; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index_ = 0;
};

}  // namespace Quondel
