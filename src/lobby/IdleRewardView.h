#pragma once

#include <vector>

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

class ButtonControl;

/// The pile on the normal-fight page that grows with the idle drops. A tap plays its clip, whose end opens the dialog.
class IdleRewardView : public Component, public AsksRules {
public:
    static void Describe(Fields<IdleRewardView>& fields);

    void OnUpdateView();

private:
    /// Each node is one unit of a pile.
    using Pile = std::vector<Ref<Node>>;

    void WhenCreated() override;
    void ShowDrops(int group, int drops);
    void ShowAlarm(int totalDrops);
    void OnExecutePlayAnimation();
    void OnExecuteGetIdleReward();

    Pile golds_;
    Pile jewels_;
    Pile skeins_;
    Pile ghostsB_;
    Pile ghostsC_;
    Pile glows_;
    Ref<ButtonControl> getRewardButton_;
    Ref<Node> alarmView_;
    Ref<Node> getEffect_;
};

}  // namespace Quondel
