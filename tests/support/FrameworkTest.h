#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {

/// A fixture with a headless engine that knows the framework's components. An error that is logged fails the test.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() { RegisterFrameworkComponents(engine_->Components); }

    /// Accepts the one error that has been logged, if it mentions that text.
    void ExpectError(std::string_view text) {
        const std::vector<std::string> errors = log_.TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << log_.All();
        EXPECT_NE(errors[0].find(text), std::string::npos) << errors[0];
    }

    LogCapture log_;
    TestEngine engine_;
};

}  // namespace Quondel
