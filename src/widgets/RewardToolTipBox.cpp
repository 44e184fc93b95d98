/*
 * Toggles a bubble kept under an anchor node. Show finds or makes it, then opens or closes it by
 * showing_; opening also books the automatic close. Closing fades the group and then deactivates
 * the node, which stays for reuse. As showing_ is already false during the fade, a tap then opens
 * the bubble again.
 */
#include "widgets/RewardToolTipBox.h"

#include <algorithm>

#include "app/SceneLogic.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "framework/ui/UIExtensions.h"

namespace Quondel {
namespace {

constexpr float ShowSeconds = 2;
constexpr float FadeSeconds = 0.5f;
constexpr float MinScale = 0.5f;
constexpr float MaxScale = 1.5f;

}  // namespace

void RewardToolTipBox::Describe(Fields<RewardToolTipBox>& fields) {
    fields.Add("Group", &RewardToolTipBox::group_);
    fields.Add("Bubble", &RewardToolTipBox::bubble_);
    fields.Add("MessageText", &RewardToolTipBox::messageText_);
}

void RewardToolTipBox::Show(std::string_view text, Node& anchor) {
    const Ref<RewardToolTipBox> box = GetInstance(anchor);
    if (!box) return;
    if (box->showing_) {
        box->CloseRewardBox();
    } else {
        box->Open(text, anchor);
    }
}

Ref<RewardToolTipBox> RewardToolTipBox::GetInstance(Node& anchor) {
    if (const Ref<RewardToolTipBox> box = anchor.GetInTree<RewardToolTipBox>()) return box;
    return PX::SceneLogic::Current() ? Instantiate<RewardToolTipBox>(Template, anchor) : nullptr;
}

void RewardToolTipBox::Open(std::string_view text, const Node& anchor) {
    Node& node = GetNode();
    // An anchor 120 wide and a box 100 wide give a scale of 1.2; an anchor of 300 is held at 1.5,
    // one of 30 at 0.5.
    node.SetLocalScale(std::clamp(anchor.Size().x / node.Size().x, MinScale, MaxScale));
    node.MoveToFront();
    node.SetActive(true);
    // A fade still running from an earlier close would go on to hide the reopened box.
    Tweens::Kill(*group_);
    group_->Alpha = 1;
    messageText_->Value = text;
    KeepOnScreen();

    showing_ = true;
    CallAfter(ShowSeconds, &RewardToolTipBox::CloseRewardBox);
}

void RewardToolTipBox::KeepOnScreen() {
    const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
    if (!canvas) return;
    Layout::Run(*bubble_);
    const Rect screen = PX::UI::UIExtensions::TransformBoundsTo(canvas->GetNode(), GetNode());
    const float halfWidth = bubble_->Size().x / 2;
    // Moves the bubble from 0 only as far as needed. With the screen from -40 to 300 and a bubble
    // 120 wide, x is 20; from -300 to 40 it is -20. The right edge wins if both cannot be met.
    const float x = std::min(std::max(0.0f, screen.Min.x + halfWidth), screen.Max.x - halfWidth);
    bubble_->SetAnchoredPosition({x, bubble_->AnchoredPosition().y});
}

void RewardToolTipBox::CloseRewardBox() {
    if (!IsLive()) return;
    // Drops the booked close, which could otherwise cut short a bubble reopened after a tap.
    CancelCalls();
    showing_ = false;
    Tweens::Fade(*group_, 0, FadeSeconds).OnComplete({this, &RewardToolTipBox::Hide});
}

void RewardToolTipBox::WhenDisabled() {
    CancelCalls();
    showing_ = false;
    // Clears the box's own active state, so the bubble does not return when its icon is shown
    // again.
    Hide();
}

void RewardToolTipBox::Modify(DrawContext& context) const {
    if (context.CanvasOrder) ++context.CanvasOrder->Order;
    context.Clip.reset();
    context.Grey = false;
}

}  // namespace Quondel
