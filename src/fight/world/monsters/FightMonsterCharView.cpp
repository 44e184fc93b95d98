/*
 * Shows one monster life at a time: its skeleton, HP widgets, damage numbers and hit flash.
 * OnCreateView first runs OnDestroyView, so a life starts from the same reset that ends one. In
 * between, OnDamage feeds the widgets and starts a flash, which EachFrame counts down. The tint
 * and the time scale are stored apart from what the skeleton shows at the moment, so that a flash
 * or a pause can end by restoring them. The display and the record are set together and cleared
 * together, so a test of one also covers the other.
 */
#include "fight/world/monsters/FightMonsterCharView.h"

#include "engine/animation/SkeletonRenderer.h"
#include "fight/world/hud/FightBossStatusUI.h"
#include "fight/world/hud/FightCharStatusUI.h"
#include "fight/world/hud/IFightUIViewLogic.h"
#include "fight/world/monsters/FightMonsterCharInfo.h"

namespace Quondel {
namespace {

constexpr int FlashesOfAHit = 4;
constexpr int FramesOfAFlash = 3;
constexpr Color FlashRed{0.8f, 0, 0, 1};
/// Brings the numbers of the boss mode's tall monsters down into view.
constexpr float BossModeNumberDivisor = 3;

}  // namespace

void FightMonsterCharView::Describe(Fields<FightMonsterCharView>& fields) {
    fields.Add("Animation", &FightMonsterCharView::Animation);
    fields.Add("EnergyBarPoint", &FightMonsterCharView::barPoint_);
    fields.Add("FlashStrength", &FightMonsterCharView::flashStrength_);
}

void FightMonsterCharView::WhenCreated() {
    Animation->FlipX = true;
}

void FightMonsterCharView::OnCreateView(Ref<IFightUIViewLogic> display,
                                        std::shared_ptr<const FightMonsterCharInfo> info) {
    // Hands back a widget still held from an earlier life before the fields below are overwritten,
    // and leaves them null if the display or record is missing.
    OnDestroyView();
    SetAniamtion(IdleAnimation, true, 1);
    if (!display || !info) return;
    display_ = display;
    info_ = std::move(info);

    if (info_->IsVisibleStatus) {
        status_ = display->OnCreateCharStatueUI();
    } else if (info_->Type == MonsterType::Boss) {
        bossStatus_ = display->GetBossStatusUI();
    }
    if (status_) {
        status_->TryInit(barPoint_);
        status_->OnPrepareHP(info_->CurrentHp);
        if (info_->IsLimiteTime()) status_->OnPrepareTimer(info_->LimitTime);
        status_->OnStartup();
    }
    if (bossStatus_) {
        bossStatus_->OnPrepare(info_->MaxHp);
        bossStatus_->OnStartup();
    }
}

void FightMonsterCharView::OnDestroyView() {
    if (status_) status_->SetActive(false);
    // Must run before display_ is cleared, or the widget could not be returned. The boss bar is
    // merely let go, as it was not created for this monster.
    if (status_ && display_) display_->OnFreeCharStatusUI(status_);
    status_ = nullptr;
    bossStatus_ = nullptr;
    display_ = nullptr;
    info_ = nullptr;
    // Ends a flash that was cut short, so that it cannot go on into the next life.
    flashFramesLeft_ = 0;
    SetAnimaitonColor(0, Color::White());
    SetPaused(false);
}

void FightMonsterCharView::OnDamage(std::int64_t damage, bool critical) {
    OnFireDamageColorAnimation(FlashesOfAHit);
    if (!display_) return;
    Vec3 position = HeadPosition();
    // Only the copied position changes, so a head at y = 6 puts the number at y = 2 while the bar
    // point stays put.
    if (info_->FightMode == FightPlayMode::FightBoss) position.y /= BossModeNumberDivisor;
    display_->OnFireDamageValue(damage, position, critical);
    if (status_) status_->SetCurrentHP(info_->CurrentHp);
    if (bossStatus_) bossStatus_->SetCurrentHP(info_->CurrentHp);
}

void FightMonsterCharView::OnUpdateLeftTime() {
    if (status_) status_->SetLeftTime(info_->LeftTime);
}

void FightMonsterCharView::SetTargetUIViewScale(Node& target) {
    if (status_) status_->SetTargetScale(target);
}

// Flash and tint

void FightMonsterCharView::OnFireDamageColorAnimation(int flashes) {
    // A new hit restarts the count instead of adding to it. Showing the tint at once also clears a
    // half-done flash when the count is 0, since EachFrame then does nothing.
    flashFramesLeft_ = flashes * FramesOfAFlash;
    ShowFill(tintPhase_, tint_);
}

void FightMonsterCharView::EachFrame() {
    if (flashFramesLeft_ <= 0) return;
    // Four flashes make 12 frames. The first step leaves 11, and 11 % 3 = 2 gives white, 10 gives
    // red, 9 the tint. The last step reaches 0, so a flash always ends on the tint.
    switch (--flashFramesLeft_ % FramesOfAFlash) {
        case 2: return ShowFill(flashStrength_, Color::White());
        case 1: return ShowFill(flashStrength_, FlashRed);
        default: return ShowFill(tintPhase_, tint_);
    }
}

void FightMonsterCharView::SetAnimaitonColor(float phase, Color color) {
    tintPhase_ = phase;
    tint_ = color;
    ShowFill(phase, color);
}

void FightMonsterCharView::ShowFill(float phase, Color color) {
    Animation->FillPhase = phase;
    Animation->FillColor = color;
}

// The skeleton

void FightMonsterCharView::SetAniamtion(std::string_view name, bool loop, float timeScale) {
    if (!IsHasAnmation(name)) return;
    Animation->Play(name, loop ? SkeletonRenderer::Repeat::Loop : SkeletonRenderer::Repeat::Once);
    SetAnimaitonScale(timeScale);
}

bool FightMonsterCharView::IsHasAnmation(std::string_view name) const {
    return Animation && Animation->HasAnimation(name);
}

std::vector<std::string> FightMonsterCharView::GetAnimationNamesWithClone() const {
    return Animation->AnimationNames();
}

void FightMonsterCharView::SetAnimaitonScale(float timeScale) {
    timeScale_ = timeScale;
    // Goes through SetPaused so that a scale set during a pause is stored while the skeleton stays
    // still.
    SetPaused(isPaused_);
}

void FightMonsterCharView::SetPaused(bool paused) {
    isPaused_ = paused;
    Animation->TimeScale = paused ? 0 : timeScale_;
}

void FightMonsterCharView::Mirror() {
    const Vec3 scale = GetNode().LocalScale();
    // A second call undoes the first: x goes from 2 to -2 and back to 2.
    GetNode().SetLocalScale({-scale.x, scale.y, 1});
}

void FightMonsterCharView::SetViewSortingLayer(int order) {
    Animation->SortingOrder = order;
    SortParticles("Particle/Front", order, 1);
    SortParticles("Particle/Back", order, -1);
}

void FightMonsterCharView::SetViewSortingLayer(std::string_view layer, int order) {
    Animation->SortingLayer = layer;
    SetViewSortingLayer(order);
}

void FightMonsterCharView::SortParticles(std::string_view path, int order, int step) {
    const Ref<Node> group = GetNode().Find(path);
    if (!group) return;
    for (Node& child : group->Children()) {
        // The order moves on only for children that have a renderer. From order 10 the front ones
        // get 11, 12 and so on, the back ones 9, 8 and so on.
        if (const auto particles = child.Get<Renderer>()) particles->SortingOrder = order += step;
    }
}

}  // namespace Quondel
