#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "fight/world/barrage/FightBarrageMover.h"
#include "fight/world/field/FightAttackObject.h"

namespace Quondel {

class SkeletonRenderer;

/// What a shooter tells a bullet.
struct FightBarrageBulletInfo {
    Ref<FightFieldViewObject> From;
    /// From, when it is a character.
    Ref<IFightCharacterLogic> FromChar;
    int Damage = 0;
    bool IsBreakable = false;
    float BulletScale = 1;
    /// Which way its picture points at first.
    float Angle = 0;
    /// Whether the origin of its path follows From.
    bool IsTraking = false;
    FightBarrageMoverController Path;
};

/// An enemy bullet. It ends by its life, on the hero or, when breakable, on an arrow; never by leaving the screen.
class FightBulletBarrageObject final : public FightAttackObject, public IContactListener {
public:
    static void Describe(Fields<FightBulletBarrageObject>& fields);

    FightViewObjectType ObjectType() const override { return FightViewObjectType::BulletBarrage; }

    void OnFire(const FightBarrageBulletInfo& info);
    bool IsBreakable() const { return isBreakable_; }

    bool IsActiveLogic() const override { return isOnFire_ && !IsRemoved(); }
    /// Its worker moves it, with all the others.
    bool IsSteppedByField() const override { return false; }
    void OnUpdateFrame(float deltaTime) override;
    void OnFireSelfDestroy() override;
    void OnCharAttackTo(IFightCharacterLogic&) override { OnFireSelfDestroy(); }
    void OnAttackFrom(FightAttackObject&) override { OnFireSelfDestroy(); }

private:
    friend class FightBulletBarrageWorkerLogic;

    void OnTriggerEnter(const Contact& contact) override;
    void WhenRemoved() override;
    void WhenFreed() override { Disarm(); }
    void Disarm();

    bool isOnFire_ = false;
    bool isBreakable_ = false;
    /// Its place in the worker's record of bullets in the air.
    std::size_t recordSlot_ = 0;

    Ref<SkeletonRenderer> skeleton_;
    std::string endEffect_;
};

}  // namespace Quondel
