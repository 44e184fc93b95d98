/*
 * Holds one enemy bullet between its shot and its end, while a worker shared by the field moves
 * it. OnFire registers the bullet there, and OnUpdateFrame passes the frame on. Triggers with
 * arrows and the hero start the exchange of damage, and OnFireSelfDestroy ends the bullet.
 * isOnFire_ marks the time in which the worker knows it.
 */
#include "fight/world/barrage/FightBulletBarrageObject.h"

#include "engine/animation/SkeletonRenderer.h"
#include "fight/world/barrage/FightBulletBarrageWorkerLogic.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/scenery/FightFieldParticleObject.h"

namespace Quondel {
namespace {

constexpr float ScaleOfArt = 0.2f;

}  // namespace

void FightBulletBarrageObject::Describe(Fields<FightBulletBarrageObject>& fields) {
    fields.Add("Skeleton", &FightBulletBarrageObject::skeleton_).Optional();
    fields.Add("ParticlePath", &FightBulletBarrageObject::endEffect_);
}

void FightBulletBarrageObject::OnFire(const FightBarrageBulletInfo& info) {
    FromChar = info.FromChar;
    Damage = info.Damage;
    isBreakable_ = info.IsBreakable;
    isOnFire_ = true;

    GetNode().SetPosition(info.Path.Origin);
    GetNode().SetLocalRotation(info.Angle);
    GetNode().SetLocalScale(info.BulletScale * ScaleOfArt);
    // The skeleton is optional in Describe, so a bullet may have none.
    if (skeleton_) skeleton_->Play("idle");
    // Dereferences info.From, which therefore must be set even when the shooter is no character.
    FieldViewLogic->BulletBarrageWorkerContext().OnAddBulletFrom(*this, *info.From, info.Path, info.IsTraking);
}

void FightBulletBarrageObject::OnUpdateFrame(float deltaTime) {
    if (IsActiveLogic()) FieldViewLogic->BulletBarrageWorkerContext().OnUpdateBullet(*this, deltaTime);
}

void FightBulletBarrageObject::OnTriggerEnter(const Contact& contact) {
    if (!IsActiveLogic()) return;
    if (const auto arrow = Touched<FightAttackObject>(contact, InGameTagDef::Bullet)) {
        // The arrow answers by calling OnAttackFrom on this bullet and then explodes, so one
        // contact ends both.
        if (isBreakable_ && arrow->IsAvailableDamage() && arrow->IsFromHero()) arrow->OnAttackBy(*this);
    } else if (const auto hero = Touched<IFightCharacterLogic>(contact, InGameTagDef::Player)) {
        if (hero->IsHeroChar() && !hero->IsDead()) hero->OnCharAttackFrom(this, FromChar.Get());
    }
}

void FightBulletBarrageObject::OnFireSelfDestroy() {
    if (!IsActiveLogic()) return;
    // Has to come before Disarm, which clears FromChar.
    if (FromChar && !FromChar->IsDead()) FromChar->OnDestroyedBullet(*this);
    // Comes before LeaveField so that WhenRemoved finds isOnFire_ false and does not report the
    // bullet to the worker again.
    Disarm();
    FieldViewLogic->PlayEffect(endEffect_, GetNode().Position());
    LeaveField();
}

// It stops where it is, and is no longer anyone's.
void FightBulletBarrageObject::WhenRemoved() {
    if (isOnFire_ && FieldViewLogic) FieldViewLogic->BulletBarrageWorkerContext().OnRemoveBulletFrom(*this);
}

void FightBulletBarrageObject::Disarm() {
    if (!std::exchange(isOnFire_, false)) return;
    FieldViewLogic->BulletBarrageWorkerContext().OnRemoveBulletFrom(*this);
    FromChar = nullptr;
}

}  // namespace Quondel
