#pragma once

#include "engine/physics/Collider.h"
#include "fight/world/arrows/CreateBulletSetting.h"
#include "fight/world/field/FightAttackObject.h"

namespace Quondel {

class Body;
class MapObstacleSpriteObject;
class SkeletonRenderer;

/// The hero's arrow. It flies straight in the fixed step, bounces off walls, and bounces off, breaks or sticks in
/// obstacles. A monster that it touches reports the hit.
class FightArrowAttackObject : public FightAttackObject, public IContactListener, public IFightFixedStepObject {
public:
    static void Describe(Fields<FightArrowAttackObject>& fields);

    /// Seconds of flight.
    static constexpr float DefaultLifeTime = 20;
    /// What an arrow leaves where it ends.
    static constexpr std::string_view PuffEffect = "Fight/Particle/BulletDefault";

    /// An arrow that is already flying is only moved.
    void OnFire(const CreateBulletSetting& shot);
    /// A unit vector.
    Vec2 Direction() const { return direction_; }

    bool IsActiveLogic() const override { return state_ != State::Idle && !IsRemoved() && IsActiveInHierarchy(); }
    /// In flight.
    bool IsAvailableDamage() const override { return state_ == State::Flying && IsActiveLogic(); }

    void OnFixedUpdate(float deltaTime) override;
    void OnFireSelfDestroy() override { Explode(); }
    void OnCharAttackTo(IFightCharacterLogic& victim) override;
    void OnAttackBy(FightAttackObject& bullet) override;
    void OnCollisionFieldObject(FightFieldViewObject& other) override;

protected:
    /// Takes what is particular to the kind of arrow from the shot.
    virtual void Arm(const CreateBulletSetting& shot);
    /// One step of flight.
    virtual void Advance();
    /// Follows the damage of every hit.
    virtual void AfterHit() { Explode(); }
    virtual void MeetWall(const Contact& contact);
    virtual void MeetObstacle(MapObstacleSpriteObject& obstacle, const Contact& contact);
    virtual bool LeavesPuff() const { return true; }

    void Explode();

    float speed_ = 75;
    /// 0 or less is no limit.
    float lifeTime_ = DefaultLifeTime;
    float flightTime_ = 0;
    /// The rotation that it takes when it sticks.
    float restAngle_ = 0;

private:
    enum class State { Idle, Flying, Stuck };

    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;
    void WhenFreed() override { Disarm(); }

    void Fly(const CreateBulletSetting& shot);
    void Step();
    void Meet(const Contact& contact);
    void Bounce(Vec2 normal);
    void StickIn(MapObstacleSpriteObject& obstacle);
    void Freeze();
    void Disarm();

    Ref<SkeletonRenderer> skeleton_;
    Ref<Body> body_;

    State state_ = State::Idle;
    int level_ = 1;
    Vec2 direction_{0, 1};
    Vec3 stepStart_;
    float stepSeconds_ = 0;
    /// The solid that it last dealt with and still touches, or 0; and for how long since.
    int contactId_ = 0;
    float contactTime_ = 0;
    Ref<MapObstacleSpriteObject> stuckIn_;
};

}  // namespace Quondel
