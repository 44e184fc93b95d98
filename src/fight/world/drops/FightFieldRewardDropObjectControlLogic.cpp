/*
 * Drives coins taken from a factory through two kinds of jump: a drop to a scattered landing
 * place, and a flight to the target that ends by handing the coin back. Both go through the coin's
 * Jump, which clears what the coin was doing before it starts the new tween. The control logic
 * picks the places and random durations, and can start the flights at once or after a delay.
 */
#include "fight/world/drops/FightFieldRewardDropObjectControlLogic.h"

#include "base/Random.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioFx.h"

namespace Quondel {
namespace {

constexpr float DropHeight = 0.8f;
/// The flight sags.
constexpr float FlightHeight = -1.5f;
constexpr int JingleCount = 5;
constexpr float LongestJinglePause = 0.2f;

float Within(Vec2 range) {
    return Random::Current().Float(range.x, range.y);
}

}  // namespace

void FightFieldRewardDropObject::Describe(Fields<FightFieldRewardDropObject>& fields) {
    fields.Add("IconRenderer", &FightFieldRewardDropObject::icon_);
    fields.Add("ShadowRenderer", &FightFieldRewardDropObject::shadow_);
}

// Jump has switched the shadow off, so it stays hidden during the fall and the end of the tween
// brings it back.
void FightFieldRewardDropObject::OnFireDrop(Vec3 landing, float seconds, std::string_view sortingLayer) {
    Jump(landing, DropHeight, seconds, sortingLayer, {this, [this] { shadow_->SetEnabled(true); }});
}

void FightFieldRewardDropObject::OnFireAciqureAction(Vec3 target, float seconds, std::string_view sortingLayer,
                                                     Action onArrival) {
    Jump(target, FlightHeight, seconds, sortingLayer, std::move(onArrival));
}

void FightFieldRewardDropObject::DoCleanup() {
    Tweens::Kill(GetNode());
    icon_->SetEnabled(false);
    shadow_->SetEnabled(false);
}

void FightFieldRewardDropObject::Jump(Vec3 to, float height, float seconds, std::string_view sortingLayer,
                                      Action onEnd) {
    // A coin may be sent off while it is still falling, so the earlier tween must go first. This
    // also hides the icon, which is why it is enabled again below.
    DoCleanup();
    icon_->SortingLayer = sortingLayer;
    icon_->SetEnabled(true);
    Tweens::Jump(GetNode(), to, height, 1, seconds).SetEase(Ease::InOutSine).OnComplete(std::move(onEnd));
}

void FightFieldRewardDropObjectControlLogic::Describe(Fields<FightFieldRewardDropObjectControlLogic>& fields) {
    using Self = FightFieldRewardDropObjectControlLogic;
    fields.Add("DropPrefab", &Self::prefab_);
    fields.Add("TargetUIView", &Self::target_);
    fields.Add("AcquireAudioClip", &Self::arrivalSound_);
    fields.Add("IdleSortingLayerName", &Self::lyingLayer_);
    fields.Add("FireSortingLayerName", &Self::flyingLayer_);
    fields.Add("DropPosRange", &Self::scatter_);
    fields.Add("DropDurationRange", &Self::dropSeconds_);
    fields.Add("AcquireDurationRange", &Self::flightSeconds_);
}

void FightFieldRewardDropObjectControlLogic::OnFireDrop(Vec3 position, int count) {
    for (int i = 0; i < count; ++i) {
        const float seconds = Within(dropSeconds_);
        // Spreads the landings over a rectangle centred on the position: a scatter_ of (2, 1)
        // gives x from -2 to 2 and y from -1 to 1, with z unchanged.
        const Vec3 offset{Within({-scatter_.x, scatter_.x}), Within({-scatter_.y, scatter_.y}), 0};
        TakeCoin(position).OnFireDrop(position + offset, seconds, lyingLayer_);
    }
}

void FightFieldRewardDropObjectControlLogic::OnFireDropWithAcquire(Vec3 position, int count) {
    for (int i = 0; i < count; ++i) Acquire(TakeCoin(position));
}

void FightFieldRewardDropObjectControlLogic::OnFireAcquireAction() {
    if (arrivalSound_) StartRoutine(Jingle());
    coins_.ForEach([this](FightFieldRewardDropObject& coin) { Acquire(coin); });
}

void FightFieldRewardDropObjectControlLogic::DoCleanup() {
    // The tweens are killed before the factory is cleaned up, since a flight that completes calls
    // back into coins_.
    coins_.ForEach([](FightFieldRewardDropObject& coin) { coin.DoCleanup(); });
    coins_.DoCleanup();
}

FightFieldRewardDropObject& FightFieldRewardDropObjectControlLogic::TakeCoin(Vec3 position) {
    FightFieldRewardDropObject& coin = *coins_.Pop();
    // The jump starts from wherever the node is, so a coin has to be placed before it is told to
    // move.
    coin.GetNode().SetPosition(position);
    return coin;
}

void FightFieldRewardDropObjectControlLogic::Acquire(FightFieldRewardDropObject& coin) {
    const Action putAway = {this, [this, &coin] { coins_.OnFree(coin); }};
    // The target's position is read once, at launch, so a coin does not follow a target that moves
    // later. Each coin draws its own duration, which spreads out the arrivals.
    coin.OnFireAciqureAction(target_->Position(), Within(flightSeconds_), flyingLayer_, putAway);
}

Routine FightFieldRewardDropObjectControlLogic::AcquireAfter(float delay) {
    co_await WaitSeconds(delay);
    // The coins are gathered only after the wait, so those dropped during the delay fly too.
    OnFireAcquireAction();
}

// Runs on its own clock, not on the arrivals: five sounds with up to 0.2 seconds between them, so
// the last starts at most about 0.8 seconds after the first, however many coins fly.
Routine FightFieldRewardDropObjectControlLogic::Jingle() {
    for (int i = 0; i < JingleCount; ++i) {
        AudioFx::Instance()->Play(arrivalSound_);
        co_await WaitSeconds(Random::Current().Float(0, LongestJinglePause));
    }
}

}  // namespace Quondel
