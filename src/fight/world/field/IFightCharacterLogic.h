#pragma once

#include <cstdint>

#include "base/Math.h"

namespace Quondel {

class FightAttackObject;
class FightFieldViewObject;

/// The hero or a monster, as attacks see it.
class IFightCharacterLogic {
public:
    virtual bool IsHeroChar() const = 0;
    virtual bool IsDead() const = 0;
    virtual std::int64_t CurrentHp() const = 0;
    virtual Vec3 CharPosition() const = 0;
    virtual Vec3 CharHeadPosition() const = 0;

    /// It is hit. Without an attack, by the attacker's body; the attacker is null once it has been destroyed.
    virtual void OnCharAttackFrom(FightAttackObject* attack, IFightCharacterLogic* attacker) = 0;

    // What its own attacks report

    virtual void OnCharAttackTo(FightAttackObject&, [[maybe_unused]] IFightCharacterLogic& victim) {}
    virtual void OnDestroyedBullet(FightAttackObject&) {}
    virtual void OnCharHealing(FightAttackObject&) {}
    /// One of them touched something that is no character.
    virtual void OnCollisionFieldObject(FightFieldViewObject&) {}

protected:
    virtual ~IFightCharacterLogic() = default;
};

}  // namespace Quondel
