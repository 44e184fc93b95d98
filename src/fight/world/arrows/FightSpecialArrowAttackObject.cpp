/*
 * Gives the basic arrow its special behaviours by overriding the hooks of its flight, hits and
 * contacts according to Kind. Arm turns the shot's parameters into a status effect, a pass count
 * or an orbit. Advance then moves the arrow, and AfterHit heals, plays the effect, damages an area
 * and decides whether the arrow goes on. A hit that ends the arrow goes through the base class's
 * Explode.
 */
#include "fight/world/arrows/FightSpecialArrowAttackObject.h"

#include "engine/physics/Physics.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

using enum EquiplItemAttId;

// Indexed by the number of the kind in AfterHit, so the order must follow EquiplItemAttId.
constexpr std::string_view HitEffects[SpecialArrowKinds] = {
    "Fight/Particle/ExplosionSpecial00", "Fight/Particle/ExplosionSpecial01", "Fight/Particle/ExplosionSpecial02",
    "Fight/Particle/ExplosionSpecial03", "Fight/Particle/ExplosionSpecial04", "Fight/Particle/ExplosionSpecial05",
    "Fight/Particle/ExplosionSpecial06", "Fight/Particle/ExplosionSpecial07", FightArrowAttackObject::PuffEffect,
    "Fight/Particle/ExplosionSpecial09", "Fight/Particle/ExplosionSpecial10", "Fight/Particle/ExplosionSpecial11",
};

/// The radius of an area of 100 %.
constexpr float FullAreaRadius = 1.5f;
/// Degrees a second for each unit of speed.
constexpr float WhirlPace = 8;

}  // namespace

void FightSpecialArrowAttackObject::Describe(Fields<FightSpecialArrowAttackObject>& fields) {
    fields.Inherit<FightArrowAttackObject>();
    fields.Add("Kind", &FightSpecialArrowAttackObject::Kind);
}

bool FightSpecialArrowAttackObject::HitsArea() const {
    return Kind == BombArrow || Kind == FreezeArrow;
}

bool FightSpecialArrowAttackObject::Pierces() const {
    return Kind == PiercingArrow || Kind == PoisonFangArrow;
}

void FightSpecialArrowAttackObject::Arm(const CreateBulletSetting& shot) {
    // Must come first, as Parameter reads this list. Wounding also needs Damage, which Fly has set
    // before OnFire calls Arm.
    Parameters.assign(shot.Params.begin(), shot.Params.end());
    switch (Kind) {
        case IceArrow: StatusEff = Slowing(StatusType::Slow, 0); break;
        // Starts at parameter 2, because AfterHit and DamageArea use 0 and 1 for the area.
        case FreezeArrow: StatusEff = Slowing(StatusType::Freeze, 2); break;
        case FireArrow: StatusEff = Wounding(StatusType::Fire); break;
        case ThunderArrow: StatusEff = Wounding(StatusType::Thunder); break;
        case PoisonFangArrow: StatusEff = Wounding(StatusType::Poison); break;
        case DrillArrow: passesLeft_ = Saturate<int>(Parameter(0)); break;
        case WhirlArrow:
            startAngle_ = shot.RotateAngle;
            lifeTime_ = Parameter(2);
            break;
        default: break;
    }
}

StatusEffect FightSpecialArrowAttackObject::NewStatus(StatusType type, float seconds) const {
    // The node's id keeps apart the effects of two arrows armed at the same tick. The sum is
    // unsigned so that it wraps, where a signed one would be undefined on overflow.
    const auto id = static_cast<unsigned>(TimeManager::Now().Ticks()) + static_cast<unsigned>(GetNode().Id());
    return {.Id = static_cast<int>(id), .Type = type, .Duration = seconds};
}

StatusEffect FightSpecialArrowAttackObject::Slowing(StatusType type, std::size_t firstParameter) const {
    StatusEffect status = NewStatus(type, Parameter(firstParameter));
    status.Percent = Parameter(firstParameter + 1);
    return status;
}

StatusEffect FightSpecialArrowAttackObject::Wounding(StatusType type) const {
    StatusEffect status = NewStatus(type, Parameter(0));
    // With Damage 300 and a parameter of 50, a tick deals 50 / 200 * 300 = 75, which makes 150 or
    // 50 % a second.
    status.TickDamage = Saturate<int>(Parameter(1) / 200 * static_cast<float>(Damage));  // two ticks a second
    return status;
}

void FightSpecialArrowAttackObject::Advance() {
    if (Kind != WhirlArrow) return FightArrowAttackObject::Advance();
    if (!FromChar) return Explode();

    // Unlike every other angle, this one runs clockwise.
    const float angle = startAngle_ + flightTime_ * speed_ * WhirlPace;
    restAngle_ = angle;
    GetNode().SetLocalRotation(-90 - angle);
    // Placed around the shooter's present position, so the orbit follows the hero. At speed 75 it
    // turns 75 * 8 = 600 degrees a second: from a start angle of 0 it is a quarter turn on after
    // 0.15 seconds, to the hero's right.
    GetNode().SetPosition(FromChar->CharPosition() + Vec3(Rotated({0, 1}, -angle) * Parameter(1), 0));
}

void FightSpecialArrowAttackObject::AfterHit() {
    if (Kind == HealingArrow && FromChar) FromChar->OnCharHealing(*this);

    const auto effect = FieldViewLogic->PlayEffect(HitEffects[ToNumber(Kind)], GetNode().Position());
    if (HitsArea()) {
        const float radius = Parameter(1) / 100 * FullAreaRadius;
        if (effect) effect->GetNode().SetLocalScale(radius);
        DamageArea(radius);
    }

    // With 2 passes left, the first two hits bring the count to 1 and 0, and the third ends the
    // arrow.
    if (passesLeft_ > 0) {
        --passesLeft_;
    } else if (!Pierces()) {
        Explode();
    }
}

// The monster that was hit takes this share on top, and one with several colliders takes it for each.
void FightSpecialArrowAttackObject::DamageArea(float radius) {
    // Overwrites the arrow's own Damage, which the victims below receive. It does not shrink hit
    // after hit, since area arrows explode right after this and Fly sets Damage anew.
    Damage = Saturate<int>(Parameter(0) / 100 * static_cast<float>(Damage));
    Physics::OverlapCircle(GetNode().Position(), radius, Layer(FightLayers::FieldView).Bit(), caught_);
    for (const Ref<Collider>& collider : caught_) {
        // An earlier victim's reaction may have removed a collider that is still in the list, so
        // each one is tested when its turn comes.
        const auto victim = collider ? collider->GetNode().Get<IFightCharacterLogic>() : nullptr;
        // Called directly, because OnCharAttackTo would lead back into AfterHit for each victim.
        if (victim) victim->OnCharAttackFrom(this, FromChar.Get());
    }
}

void FightSpecialArrowAttackObject::MeetWall(const Contact& contact) {
    if (!Pierces()) FightArrowAttackObject::MeetWall(contact);
}

void FightSpecialArrowAttackObject::MeetObstacle(MapObstacleSpriteObject& obstacle, const Contact& contact) {
    if (Kind == DrillArrow) {
        // The drill breaks the obstacle and flies on, without spending one of its passes.
        obstacle.OnFireSelfDestroy();
    } else if (Pierces()) {
        obstacle.OnFireCollisionFromChar(*this);
    } else {
        FightArrowAttackObject::MeetObstacle(obstacle, contact);
    }
}

}  // namespace Quondel
