#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "engine/physics/Collider.h"
#include "fight/world/barrage/MonsterCharFightBulletBarrageLogic.h"
#include "fight/world/field/IFieldTweenMotionObject.h"
#include "fight/world/field/IFightCharacterLogic.h"
#include "fight/world/field/StatusEffect.h"
#include "fight/world/hud/IFightUIViewLogic.h"
#include "fight/world/monsters/FightMonsterCharInfo.h"
#include "fight/world/monsters/FightMonsterCharView.h"

namespace Quondel {

class FightMonsterCharCollisionObject;

/// A monster: plays its motion, fires the barrages that the motion's steps trigger, and takes hits and status effects.
/// At 0 HP it only waits; its runner settles the kill and calls OnFireExplosion. It also works without a hero, a record
/// or a display, and stands in a portrait without a field.
class FightMonsterCharObject final : public FightFieldViewObject,
                                     public IFightCharacterLogic,
                                     public IFieldTweenMotionObject,
                                     public IContactListener {
public:
    static void Describe(Fields<FightMonsterCharObject>& fields);

    Ref<FightMonsterCharView> CharView;
    /// Null between lives.
    std::shared_ptr<FightMonsterCharInfo> FightInfo;

    // Both lose their handlers at the end of a life.

    Event<FightMonsterCharObject&> OnOnTimeOverEvent;
    Event<FightMonsterCharObject&> OnEndLineReachedEvent;

    /// Places and starts it. The display and the record may be null.
    void InitChar(Ref<IFightUIViewLogic> display, const FightMonsterBuilderConfig& config,
                  std::shared_ptr<FightMonsterCharInfo> info);
    /// Ends its life, with the field's effect.
    void OnFireExplosion();
    void OnExternalChangeHP(std::int64_t hp);

    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }
    /// Active, and not dead.
    bool IsFighting() const { return IsActiveLogic() && !IsDead(); }
    int UniqueNumber() const { return FightInfo ? FightInfo->UniqNumber : 0; }
    bool IsTimeLimite() const { return FightInfo && FightInfo->IsLimiteTime(); }
    bool IsTimeOver() const { return FightInfo && FightInfo->IsTimeOver(); }

    /// A monster that has parts is hit only through them.
    const std::vector<Ref<FightMonsterCharCollisionObject>>& CollisionObjects() const { return parts_; }
    void SetActiveMainCollider(bool enabled);
    bool IsActiveMainCollider() const;

    void OnUpdateBulletBarrage(const Rows<MonsterFightBulletBarrageShotTriggerConfig>& triggers,
                               const Rows<FightBulletBarrageShotConfig>& shots);
    /// Fires built patterns now, whatever the motion does.
    void OnFireFightBulletBarrage(const Rows<FightBulletBarrageShotConfig>& shots, Action onEnd = nullptr);
    /// Stops firing, and forgets the triggers.
    void OnFireCleanupFightBulletBarrage();

    void SetViewSortingLayer(int order) { CharView->SetViewSortingLayer(order); }
    void SetViewSortingLayer(std::string_view layer, int order) { CharView->SetViewSortingLayer(layer, order); }
    void OnFireDamageColorAnimation(int flashes) { CharView->OnFireDamageColorAnimation(flashes); }

    FightViewObjectType ObjectType() const override { return FightViewObjectType::MonsterChar; }
    void OnUpdateFrame(float deltaTime) override;
    void SetGamePaused(bool paused) override;

    bool IsHeroChar() const override { return false; }
    bool IsDead() const override { return FightInfo && FightInfo->IsDead(); }
    std::int64_t CurrentHp() const override { return FightInfo ? FightInfo->CurrentHp : 0; }
    Vec3 CharPosition() const override { return GetNode().Position(); }
    Vec3 CharHeadPosition() const override { return CharView->HeadPosition(); }
    void OnCharAttackFrom(FightAttackObject* attack, IFightCharacterLogic* attacker) override;

    Tween ExecTweenMotion(const std::shared_ptr<TransformTweenSequenceConfig>& motion) override;
    void OnFireCancelCurrentMotion() override;
    void SetAniamtion(std::string_view name, bool loop, float timeScale) override;
    bool IsHasAnmation(std::string_view name) const override { return CharView->IsHasAnmation(name); }
    std::vector<std::string> GetAnimationNamesWithClone() const override;

private:
    struct Affliction : StatusEffect {
        /// Replaced or run out. It stays until the next refresh, and may tick once more.
        bool IsLeaving = false;
    };

    void WhenDisabled() override { OnFireCancelCurrentMotion(); }
    void WhenFreed() override { Dismantle(); }
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;

    void BuildParts(const Rows<FightMonsterCollisionObjectConfig>& configs);
    void Dismantle();
    void CountDownTime(float deltaTime);
    void TakeDamage(std::int64_t damage, bool critical);

    void AddStatus(StatusEffect effect);
    void RemoveStatus(Affliction& affliction);
    void UpdateStatus(float deltaTime);
    void RefreshStatus();
    void SetSlowed(float timeScale);

    void OnMotionReport(TweenMotionActionType report, const TransformTweenAction& action, const std::string& stepName);
    void FireTrigger(TweenMotionActionType report, std::string_view stepName);
    void SetHeldByBarrage(bool held);

    MonsterCharFightBulletBarrageLogic barrages_{*this};
    std::vector<Ref<FightMonsterCharCollisionObject>> parts_;
    std::vector<Affliction> afflictions_;
    float nextTickTime_ = 0;
    float nextRefreshTime_ = 0;
    Tween motion_;
    /// The view's, before any motion mirrored it.
    std::optional<Vec3> restViewScale_;
    bool isActive_ = false;
    bool isHeldByBarrage_ = false;
};

}  // namespace Quondel
