/*
 * Guards taps and animates the face while a control is pressed. The pointer handlers set pressed_,
 * and one routine reads it each frame to squash the face and let it recover.
 */
#include "engine/ui/controls/Control.h"

#include "engine/EngineTime.h"
#include "engine/ui/CanvasGroup.h"

namespace Quondel {
namespace {
constexpr float SquashSeconds = 0.06f;
constexpr float RecoverSeconds = 0.1f;
}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("Interactable", &Control::Interactable);
    fields.Add("GreysWhenDisabled", &Control::GreysWhenDisabled);
    fields.Add("PressedScale", &Control::PressedScale);
    fields.Add("Face", &Control::Face).Optional();
}

bool Control::IsUsable() const {
    return IsLive() && Interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::Modify(DrawContext& context) const {
    if (GreysWhenDisabled && !IsUsable()) context.Grey = true;
}

void Control::WhenDisabled() {
    pressed_ = false;
    animation_.Stop();
    // The stopped routine can no longer bring the face back, so its resting scale is restored
    // here.
    if (squash_ > 0) Squash(0);
}

void Control::WhenPressed(const PointerEvent&) {
    pressed_ = IsUsable();
    if (!pressed_ || PressedScale == 1) return;
    // Two routines would both drive squash_. The new one carries on from the current amount, so a
    // quick second press does not jump.
    animation_.Stop();
    animation_ = StartRoutine(FollowPress());
}

void Control::WhenReleased(const PointerEvent&) {
    pressed_ = false;
}

void Control::WhenClicked(const PointerEvent& event) {
    if (IsUsable()) WhenTapped(event);
}

/// Even the quickest tap squashes all the way.
Routine Control::FollowPress() {
    while (squash_ < 1 || pressed_) {
        // Unscaled time keeps the press moving while the game's time is slowed or stopped.
        Squash(squash_ + EngineTime::UnscaledDelta() / SquashSeconds);
        co_await NextFrame();
    }
    while (squash_ > 0) {
        Squash(squash_ - EngineTime::UnscaledDelta() / RecoverSeconds);
        co_await NextFrame();
    }
}

void Control::Squash(float amount) {
    // Whoever else has scaled the face meanwhile, such as a pulsing tween, has set the scale to come back to.
    Node& face = FaceNode();
    if (squash_ == 0 || face.LocalScale() != shownScale_) restScale_ = face.LocalScale();
    squash_ = Clamp01(amount);
    // With a PressedScale of 0.92, half a squash shows 0.96 of the resting scale.
    shownScale_ = restScale_ * Lerp(1.0f, PressedScale, SmoothStep(squash_));
    face.SetLocalScale(shownScale_);
}

}  // namespace Quondel
