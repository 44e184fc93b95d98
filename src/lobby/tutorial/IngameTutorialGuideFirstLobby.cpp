/*
 * Answers the pointer while this step is open: each drag moves the hero, and the first press hides
 * the second hint and starts a timer that shows the next button. The handlers do nothing unless
 * the step is active, so touches before it starts or after it closes are ignored.
 */
#include "lobby/tutorial/IngameTutorialGuideFirstLobby.h"

#include "framework/widgets/ButtonControl.h"

namespace Quondel {

void IngameTutorialGuideFirstLobby::Describe(Fields<IngameTutorialGuideFirstLobby>& fields) {
    fields.Inherit<IngameTutorialGuideBase>();
    fields.Add("HeroObject", &IngameTutorialGuideFirstLobby::heroObject_);
    fields.Add("SecondHintView", &IngameTutorialGuideFirstLobby::secondHintView_);
    fields.Add("SecondViewNextButton", &IngameTutorialGuideFirstLobby::secondViewNextButton_);
    fields.Method("Confirm", &IngameTutorialGuideFirstLobby::Confirm);
    fields.Add("ButtonActiveWaitTime", &IngameTutorialGuideFirstLobby::buttonActiveWaitTime_);
}

void IngameTutorialGuideFirstLobby::WhenPressed(const PointerEvent&) {
    // The order matters: a press while the step is inactive returns before the exchange, so it
    // does not use up the first press.
    if (!IsActiveLogic() || std::exchange(isPlayerMoved_, true)) return;
    secondHintView_->SetActive(false);
    CallAfter(buttonActiveWaitTime_, &IngameTutorialGuideFirstLobby::OnFireMoveCheckButton);
}

void IngameTutorialGuideFirstLobby::WhenDragged(const PointerEvent& event) {
    if (!IsActiveLogic()) return;
    heroObject_->SetAnchoredPosition(heroObject_->AnchoredPosition() + event.DeltaIn(*heroObject_->Parent()));
}

void IngameTutorialGuideFirstLobby::OnFireMoveCheckButton() {
    // The step may have closed during the wait, so it is asked again.
    if (IsActiveLogic()) secondViewNextButton_->SetActive(true);
}

}  // namespace Quondel
