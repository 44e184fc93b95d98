#pragma once

#include "engine/input/PointerEvent.h"
#include "lobby/tutorial/IngameTutorialGuideBase.h"

namespace Quondel {

class ButtonControl;

/// Lets a new player drag the hero about for a while, then offers the first fight.
class IngameTutorialGuideFirstLobby : public IngameTutorialGuideBase, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<IngameTutorialGuideFirstLobby>& fields);

private:
    void WhenPressed(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    bool LeadsOn() const override { return false; }

    void OnFireMoveCheckButton();

    Ref<Node> heroObject_;
    /// Shown until the first touch.
    Ref<Node> secondHintView_;
    Ref<Node> secondViewNextButton_;
    /// Seconds from the first touch.
    float buttonActiveWaitTime_ = 2;
    bool isPlayerMoved_ = false;
};

}  // namespace Quondel
