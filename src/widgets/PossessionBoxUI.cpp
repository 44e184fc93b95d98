/*
 * Feeds the player's amount into number_, which is advanced each frame and reports back through
 * two handlers: one writes the text, the other stretches the node. A separate countdown begins at
 * creation and looks again every second while the possession is at zero.
 */
#include "widgets/PossessionBoxUI.h"

#include "app/AppContext.h"
#include "config/resources/GameResources.h"
#include "engine/EngineTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {
constexpr Vec3 FullStretch{0.98f, 1.5f, 1};
}

void PossessionBoxUI::Describe(Fields<PossessionBoxUI>& fields) {
    fields.Add("Possession", &PossessionBoxUI::possession_);
    fields.Add("IconImage", &PossessionBoxUI::iconImage_).Optional();
    fields.Add("ValueText", &PossessionBoxUI::valueText_);
    fields.Add("LeftTimeMainView", &PossessionBoxUI::leftTimeMainView_).Optional();
    fields.Add("LeftTimeText", &PossessionBoxUI::leftTimeText_).Optional();
}

const std::string& PossessionBoxUI::TextValue() const {
    return valueText_->Value;
}

void PossessionBoxUI::SetTextValue(std::string text) {
    valueText_->Value = std::move(text);
}

void PossessionBoxUI::WhenCreated() {
    // The handlers are bound before anything can set a value, so no change goes unreported.
    number_.OnIntValueChanged = {this, &PossessionBoxUI::OnIntValueChanged};
    number_.OnUpdateAnimation = {this, &PossessionBoxUI::UpdateAnimation};
    // Shows 0 until the first real amount arrives.
    OnIntValueChanged(0);
    if (leftTimeMainView_) leftTimeMainView_->SetActive(false);
    OnUpdatePossessionLeftTime();

    if (const Ref<NetClientLogic> logic = LogicIfAny()) {
        logic->OnUpdateUserPossessions().Add({this, &PossessionBoxUI::OnPossessionsChanged});
    }
}

void PossessionBoxUI::WhenEnabled() {
    // A box disabled in the middle of a stretch would otherwise come back with that scale.
    GetNode().SetLocalScale(1);
    if (iconImage_) iconImage_->Sprite = AppContext::Resources()->GetPossessionImage(possession_);
    UpdateStat();
}

void PossessionBoxUI::EachFrame() {
    number_.Update(EngineTime::Delta());
}

void PossessionBoxUI::UpdateStat() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (logic && IsActiveInHierarchy()) number_.SetValue(logic->GetUserPossessionOf(possession_));
}

void PossessionBoxUI::OnIntValueChanged(int value) {
    SetTextValue(Format("{0:N0}", value));
}

void PossessionBoxUI::UpdateAnimation(float factor) {
    // The sign of the factor does not matter: 0.5 and -0.5 both give 0.99 wide and 1.25 high. From
    // 1 upwards the scale stays at FullStretch.
    GetNode().SetLocalScale(Vec3(1) + (FullStretch - Vec3(1)) * Clamp01(std::abs(factor)));
}

void PossessionBoxUI::OnUpdatePossessionLeftTime() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic || !logic->IsActiveLogic() || !leftTimeMainView_ || !leftTimeText_) return;
    // Returning here books no further call, so the countdown of this box ends for good once an
    // amount is seen.
    if (logic->GetUserPossessionOf(possession_) > 0) return leftTimeMainView_->SetActive(false);

    const Ref<UserPossessionChargeLogic> refill = logic->GetPossessionChargeLogic(possession_);
    if (const std::optional<TimeSpan> left = refill ? refill->RemainInterval() : std::nullopt) {
        leftTimeMainView_->SetActive(true);
        // With 125 seconds left this writes "2 : 05".
        leftTimeText_->Value = Format("{0} : {1:00}", left->Minutes(), left->Seconds());
    }
    // Booked even when there is no remaining time to show; the view then keeps its last state
    // until the next look.
    CallAfter(1, &PossessionBoxUI::OnUpdatePossessionLeftTime);
}

}  // namespace Quondel
