#pragma once

#include <string>
#include <vector>

#include "app/AsksRules.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

/// A button for one scheduled notice: shown while the notice runs, marked until the player has seen this version of
/// it, and opening it when tapped.
class CommonNoticePopupButtonControl : public ButtonControl {
public:
    static void Describe(Fields<CommonNoticePopupButtonControl>& fields);

    /// Also every 2 seconds while the button exists.
    void OnUpdateView();

private:
    void WhenCreated() override;
    void OnFireOpen();

    std::string popupName_;
    Ref<Node> newIcon_;
    /// The preference that holds the last notice seen, made once: the poll runs while the lobby stands still.
    std::string lastSeenKey_;
};

/// A mark on whatever leads to some passes, shown while one of them has a reward to receive on either track.
class PassRewardStateControl : public Component, public AsksRules {
public:
    static void Describe(Fields<PassRewardStateControl>& fields);

    void OnUpdateView();
    virtual bool IsVisibleShowAlarmIcon();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::vector<int> passGroup_;
    Ref<Node> newMarkView_;
};

}  // namespace Quondel
