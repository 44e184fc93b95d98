#pragma once

#include <memory>
#include <string>

#include "framework/containers/InHierarchyPrefabFactory.h"

namespace Quondel {

class AudioClip;
class Renderer;

/// One coin. It always jumps from where it is.
class FightFieldRewardDropObject final : public Component {
public:
    static void Describe(Fields<FightFieldRewardDropObject>& fields);

    /// Casts its shadow once it lies.
    void OnFireDrop(Vec3 landing, float seconds, std::string_view sortingLayer);
    void OnFireAciqureAction(Vec3 target, float seconds, std::string_view sortingLayer, Action onArrival);
    void DoCleanup();

private:
    void Jump(Vec3 to, float height, float seconds, std::string_view sortingLayer, Action onEnd);

    Ref<Renderer> icon_;
    Ref<Renderer> shadow_;
};

/// Spills coins onto the field and flies them to the display. It is only for show: the mode counts the gold.
class FightFieldRewardDropObjectControlLogic final : public Component {
public:
    static void Describe(Fields<FightFieldRewardDropObjectControlLogic>& fields);

    /// They lie until they are acquired.
    void OnFireDrop(Vec3 position, int count);
    /// They fly off at once.
    void OnFireDropWithAcquire(Vec3 position, int count);
    /// Flies every coin to the display.
    void OnFireAcquireAction();
    void OnFireDelayAcquireAction(float delay) { StartRoutine(AcquireAfter(delay)); }
    void DoCleanup();

    /// Lying or flying.
    int CoinCount() const { return coins_.LiveCount(); }

private:
    void WhenCreated() override { coins_.TryInit(prefab_); }

    FightFieldRewardDropObject& TakeCoin(Vec3 position);
    void Acquire(FightFieldRewardDropObject& coin);
    Routine AcquireAfter(float delay);
    Routine Jingle();

    Ref<FightFieldRewardDropObject> prefab_;
    Ref<Node> target_;
    std::shared_ptr<AudioClip> arrivalSound_;
    std::string lyingLayer_;
    std::string flyingLayer_;
    Vec2 scatter_;
    // Each the least and the most.
    Vec2 dropSeconds_;
    Vec2 flightSeconds_;

    InHierarchyPrefabFactory<FightFieldRewardDropObject> coins_;
};

}  // namespace Quondel
