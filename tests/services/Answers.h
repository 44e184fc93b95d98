#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "base/Delegate.h"
#include "support/TestEngine.h"

namespace Quondel {

/// Keeps whatever a callback is answered with.
template <class T>
class Answers : public Tracked {
public:
    std::vector<T> All;

    operator Delegate<void(T)>() {
        return {this, [this](T answer) { All.push_back(std::move(answer)); }};
    }

    /// The answer, which must be the only one since the last.
    T Take() {
        EXPECT_EQ(All.size(), 1u);
        return All.empty() ? T() : std::exchange(All, {}).front();
    }

    /// The same, after more than enough frames for any embedded service.
    T Await(TestEngine& engine) {
        engine.Run(1);
        return Take();
    }
};

}  // namespace Quondel
