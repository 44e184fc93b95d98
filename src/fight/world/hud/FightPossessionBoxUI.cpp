/*
 * Shows the amount of one possession as a number that runs to its new value. OnPossessionsChanged
 * reads the context and hands the amount to the animated number, which gets its frame time from
 * EachFrame and answers through two callbacks that write the text and stretch the box.
 */
#include "fight/world/hud/FightPossessionBoxUI.h"

#include "app/GameClock.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quondel {

void FightPossessionBoxUI::Describe(Fields<FightPossessionBoxUI>& fields) {
    fields.Add("Possession", &FightPossessionBoxUI::Possession);
    fields.Add("ValueText", &FightPossessionBoxUI::ValueText);
    fields.Add("IconImage", &FightPossessionBoxUI::IconImage);
}

void FightPossessionBoxUI::TryInit(IUserPossessionContext& context, bool autoUpdate) {
    context_ = &context;
    if (autoUpdate) context.OnUpdatePossession().Add({this, &FightPossessionBoxUI::OnPossessionsChanged});
    number_.emplace(*this);
    number_->OnUpdateAnimation = {this, &FightPossessionBoxUI::ShowPulse};
    number_->OnIntValueChanged = {this, &FightPossessionBoxUI::ShowValue};
    ShowValue(0);
    OnPossessionsChanged();
}

void FightPossessionBoxUI::OnPossessionsChanged() {
    // After DoClenaup a report from the context may still come in, and it ends here.
    if (!context_) return;
    const int value = context_->GetUserPossessionOf(Possession);
    // A hidden box stays hidden at 0, but one already shown is not hidden again when the amount
    // falls to 0.
    if (value > 0) SetActive(true);
    number_->SetValue(value);
}

Node& FightPossessionBoxUI::IconRect() const {
    return IconImage->GetNode();
}

void FightPossessionBoxUI::EachFrame() {
    if (number_) number_->Update(GameClock::DeltaTime());
}

void FightPossessionBoxUI::WhenEnabled() {
    // The node can be enabled before TryInit has made the number.
    if (number_) number_->OnEnable();
}

void FightPossessionBoxUI::WhenDisabled() {
    if (number_) number_->OnDisable();
}

void FightPossessionBoxUI::ShowValue(int value) {
    ValueText->Value = Format("{0:N0}", value);
}

void FightPossessionBoxUI::ShowPulse(float power) {
    // A power of 0.5 gives a width of 0.99 and a height of 1.25; beyond 1 either way it stops at
    // 0.98 and 1.5.
    const float stretch = std::min(std::abs(power), 1.0f);
    GetNode().SetLocalScale({1 - 0.02f * stretch, 1 + 0.5f * stretch, 1});
}

}  // namespace Quondel
