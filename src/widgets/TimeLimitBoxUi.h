#pragma once

#include <string>

#include "app/AsksRules.h"
#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace Quondel {

/// Shows its node only between two moments of the game's time. A side that is empty or unreadable is open.
class TimeLimitBoxUi : public Component, public AsksRules {
public:
    static void Describe(Fields<TimeLimitBoxUi>& fields);

    /// Looks at the time now, and again every second for as long as the rules are active.
    void OnUpdateView();

private:
    void WhenCreated() override;

    std::string limitStartTimeString_;
    std::string limitEndTimeString_;
    DateTime startTime_;
    DateTime endTime_;
};

}  // namespace Quondel
