#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fight/world/field/FightFieldViewObject.h"
#include "fight/world/field/IFightCharacterLogic.h"
#include "fight/world/field/StatusEffect.h"

namespace Quondel {

/// An arrow or an enemy bullet. Whichever side a contact is reported to starts the exchange, and the attack is told of
/// every hit that it makes.
class FightAttackObject : public FightFieldViewObject {
public:
    Ref<IFightCharacterLogic> FromChar;
    std::int64_t Damage = 0;
    std::optional<StatusEffect> StatusEff;
    bool IsCritical = false;
    /// The hit kills outright.
    bool IsFatalCritical = false;
    bool IsMultipleBullet = false;
    /// What tunes a special arrow.
    std::vector<float> Parameters;

    FightViewObjectType ObjectType() const override { return FightViewObjectType::AttackObject; }

    /// Fired, and not yet ended.
    virtual bool IsActiveLogic() const = 0;
    virtual bool IsAvailableDamage() const { return true; }
    bool IsFromHero() const { return FromChar && FromChar->IsHeroChar(); }

    /// It has reached a character.
    virtual void OnCharAttackTo(IFightCharacterLogic& victim) = 0;
    /// It has met an attack that it can break.
    virtual void OnAttackBy(FightAttackObject&) {}
    /// That attack breaks it.
    virtual void OnAttackFrom(FightAttackObject&) {}
    /// It has touched something that is no character.
    virtual void OnCollisionFieldObject(FightFieldViewObject&) {}
};

}  // namespace Quondel
