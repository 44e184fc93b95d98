#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "base/Random.h"

namespace Quondel {

/// The current random source while it lives: fractions come from a script, whole numbers from a fixed seed.
class ScriptedRolls : public Random {
public:
    ScriptedRolls(std::initializer_list<float> rolls = {}) : Random(1), Rolls(rolls) {}

    std::deque<float> Rolls;

    float Float(float, float) override {
        if (Rolls.empty()) throw std::logic_error("More rolls were drawn than the test scripted");
        const float roll = Rolls.front();
        Rolls.pop_front();
        return roll;
    }

private:
    Use use_{*this};
};

}  // namespace Quondel
