#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "base/Format.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

namespace Quondel {

/// A place in the content, such as a file and a row, at which rules are checked.
struct Place {
    std::string Name;

    Place In(std::string_view part) const { return {Format("{0}, {1}", Name, part)}; }

    bool Check(bool holds, std::string_view rule) const {
        if (!holds) ADD_FAILURE() << Name << ": " << rule;
        return holds;
    }

    template <class Kind>
    void NeedsResource(const std::string& path) const {
        Check(Resources::Exists<Kind>(path), "there is no resource " + path);
    }

    void NeedsText(const std::string& key) const {
        constexpr std::string_view Missing = "?";
        Check(AppContext::Translation()->GetTextValue(key, Missing) != Missing, "there is no text " + key);
    }
};

/// The composed game over everything that ships. A logged error fails the check.
class ContentCheck : public testing::Test {
protected:
    ContentCheck() { AppContext::FireCheckInit(); }

    LogCapture log_;
    TestGame game_;
};

}  // namespace Quondel
