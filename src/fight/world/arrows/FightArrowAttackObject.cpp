/*
 * Takes one arrow from shot to end through the states Idle, Flying and Stuck. OnFire brings it to
 * Flying, the fixed step moves its body, and physics contacts lead through Meet to a bounce, a
 * stop or an explosion. Hits on characters come in through OnCharAttackTo. Endings meet in
 * Explode, which disarms the arrow before it tells the shooter and leaves the field, so that the
 * object can be fired again.
 */
#include "fight/world/arrows/FightArrowAttackObject.h"

#include "base/Format.h"
#include "engine/EngineTime.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/Body.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "fight/world/scenery/MapWallObject.h"

namespace Quondel {
namespace {

/// In engine time.
constexpr float StuckSeconds = 0.5f;
/// A contact that lasts is dealt with again after this long.
constexpr float RepeatContactSeconds = 0.1f;

}  // namespace

void FightArrowAttackObject::Describe(Fields<FightArrowAttackObject>& fields) {
    fields.Add("Animation", &FightArrowAttackObject::skeleton_);
    fields.Add("Rigidbody", &FightArrowAttackObject::body_);
}

void FightArrowAttackObject::OnFire(const CreateBulletSetting& shot) {
    FromChar = shot.From;
    stepStart_ = shot.Position;
    GetNode().SetPosition(shot.Position);
    GetNode().SetLocalScale(1);
    // An arrow may be fired again while Stuck, so Disarm first takes it off its obstacle and
    // cancels the pending Explode. One in flight skips this and keeps its damage, speed, direction
    // and flight time.
    if (state_ != State::Flying) {
        Disarm();
        Fly(shot);
    }
    Arm(shot);
}

void FightArrowAttackObject::Fly(const CreateBulletSetting& shot) {
    Damage = shot.Damage;
    IsCritical = shot.IsCritical;
    IsFatalCritical = shot.IsFatalCritical;
    IsMultipleBullet = shot.IsMultipleBullet;
    speed_ = shot.Speed;
    restAngle_ = shot.EulerAngles.z;
    direction_ = Rotated({0, 1}, restAngle_);
    GetNode().SetRotation(restAngle_);

    state_ = State::Flying;
    flightTime_ = 0;
    contactId_ = 0;
    contactTime_ = 0;
    body_->SetEnabled(true);
    skeleton_->Play("idle");
}

void FightArrowAttackObject::Arm(const CreateBulletSetting& shot) {
    if (std::exchange(level_, shot.BulletLevel) != shot.BulletLevel) skeleton_->SetSkin(Format("{0:D3}", level_));
}

// Flight

void FightArrowAttackObject::OnFixedUpdate(float deltaTime) {
    if (!IsAvailableDamage()) return;
    flightTime_ += deltaTime;
    // Kept for Bounce, which calls Step from a contact callback, where no step length is passed.
    stepSeconds_ = deltaTime;
    if (lifeTime_ > 0 && flightTime_ >= lifeTime_) return Explode();
    Step();
}

void FightArrowAttackObject::Step() {
    stepStart_ = GetNode().Position();
    Advance();
}

void FightArrowAttackObject::Advance() {
    // Turns the direction back into an angle from straight up, anticlockwise positive: (1, 0)
    // gives atan2(1, 0) = 90 and so -90.
    GetNode().SetRotation(-Degrees(std::atan2(direction_.x, direction_.y)));
    body_->MoveTo(Vec2(stepStart_) + direction_ * speed_ * stepSeconds_);
}

// Walls and obstacles

void FightArrowAttackObject::OnCollisionEnter(const Contact& contact) {
    // Even while it touches another solid: by the time that contact ended, a fast arrow would be through this one.
    if (IsAvailableDamage()) Meet(contact);
}

void FightArrowAttackObject::OnCollisionStay(const Contact& contact) {
    if (!IsAvailableDamage()) return;
    if (contactId_ != 0) contactTime_ += EngineTime::FixedDelta;
    // Once the solid last dealt with is gone, contactId_ is 0 and another that still touches is
    // dealt with at once. Otherwise more than RepeatContactSeconds must pass.
    if (contactId_ == 0 || contactTime_ > RepeatContactSeconds) Meet(contact);
}

void FightArrowAttackObject::OnCollisionExit(const Contact& contact) {
    if (contact.OtherId == contactId_) contactId_ = 0;
}

void FightArrowAttackObject::OnTriggerEnter(const Contact& contact) {
    if (IsAvailableDamage() && Touches(contact, InGameTagDef::RemoveArea)) Explode();
}

void FightArrowAttackObject::Meet(const Contact& contact) {
    if (Touches(contact, InGameTagDef::Map)) {
        MeetWall(contact);
    } else if (const auto obstacle = Touched<MapObstacleSpriteObject>(contact, InGameTagDef::MapObstacle)) {
        MeetObstacle(*obstacle, contact);
    } else {
        return;
    }
    // Reached only for solids that were dealt with, so touching anything else does not restart the
    // wait.
    contactId_ = contact.OtherId;
    contactTime_ = 0;
}

void FightArrowAttackObject::MeetWall(const Contact& contact) {
    if (contact.Other->GetNode().Get<MapWallObject>()) {
        Bounce(contact.Normal);
    } else {
        Freeze();
    }
}

void FightArrowAttackObject::MeetObstacle(MapObstacleSpriteObject& obstacle, const Contact& contact) {
    // The obstacle hears of the hit before the arrow's fate is chosen. With both flags set,
    // reflection wins over explosion.
    obstacle.OnFireCollisionFromChar(*this);
    if (obstacle.UsingReflection) {
        Bounce(contact.Normal);
    } else if (obstacle.UsingExplosion) {
        Explode();
    } else {
        StickIn(obstacle);
    }
}

void FightArrowAttackObject::Bounce(Vec2 normal) {
    // One that is already leaving would be turned back into the surface.
    if (glm::dot(direction_, normal) >= 0) return;
    // Direction (0.6, 0.8) against normal (-1, 0) becomes (-0.6, 0.8). Advance multiplies by
    // direction_, so a length that drifted from 1 over many bounces would change the speed.
    direction_ = Normalized(glm::reflect(direction_, normal));
    Step();
}

void FightArrowAttackObject::StickIn(MapObstacleSpriteObject& obstacle) {
    // Back to where the last step began, as the body may already have moved into the obstacle.
    GetNode().SetPosition(stepStart_);
    Freeze();
    stuckIn_ = obstacle;
    obstacle.AttachedArrowList.push_back(this);
    CallAfter(StuckSeconds, &FightArrowAttackObject::Explode);
}

void FightArrowAttackObject::Freeze() {
    // Makes IsAvailableDamage false, which ends steps and contacts, while IsActiveLogic can stay
    // true so that Explode still works.
    state_ = State::Stuck;
    body_->SetEnabled(false);
    GetNode().SetRotation(restAngle_);
    skeleton_->Play("damage", SkeletonRenderer::Repeat::Once);
    if (FromChar) FromChar->OnDestroyedBullet(*this);
}

// Hits

void FightArrowAttackObject::OnCharAttackTo(IFightCharacterLogic& victim) {
    if (!IsActiveLogic()) return;
    victim.OnCharAttackFrom(this, FromChar.Get());
    if (FromChar) FromChar->OnCharAttackTo(*this, victim);
    // Either call above may have ended the arrow, and AfterHit must not run on one that is already
    // Idle.
    if (IsActiveLogic()) AfterHit();
}

void FightArrowAttackObject::OnAttackBy(FightAttackObject& bullet) {
    if (!IsActiveLogic()) return;
    bullet.OnAttackFrom(*this);
    Explode();
}

void FightArrowAttackObject::OnCollisionFieldObject(FightFieldViewObject& other) {
    if (!IsAvailableDamage()) return;
    if (FromChar) FromChar->OnCollisionFieldObject(other);
    Explode();
}

// The end

void FightArrowAttackObject::Explode() {
    if (!IsActiveLogic()) return;
    // The state is Idle from here on, so if the shooter's callback leads back into Explode, the
    // check above returns.
    Disarm();
    if (const auto shooter = std::exchange(FromChar, nullptr)) shooter->OnDestroyedBullet(*this);
    if (LeavesPuff()) FieldViewLogic->PlayEffect(PuffEffect, GetNode().Position());
    SetActive(false);
    LeaveField();
}

// Neither the obstacle nor the timer may reach into its next life.
void FightArrowAttackObject::Disarm() {
    // Only a Stuck arrow can have an obstacle or a timer to let go of. One that MeetWall froze has
    // no obstacle, hence the test of stuckIn_.
    if (std::exchange(state_, State::Idle) != State::Stuck) return;
    if (stuckIn_) std::erase(stuckIn_->AttachedArrowList, Ref<FightAttackObject>(this));
    stuckIn_ = nullptr;
    CancelCall(&FightArrowAttackObject::Explode);
}

}  // namespace Quondel
