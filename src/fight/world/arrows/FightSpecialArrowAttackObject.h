#pragma once

#include <vector>

#include "fight/world/arrows/EquiplItemAttId.h"
#include "fight/world/arrows/FightArrowAttackObject.h"

namespace Quondel {

/// Any of the twelve special arrows. Its template names the kind, and the weapon's parameters tune it:
///
///     bomb                    area damage in percent, area in percent
///     freeze                  the same two, then seconds, slowing in percent
///     ice                     seconds, slowing in percent
///     fire, thunder, poison   seconds, damage a second in percent
///     healing                 healing in percent of the hero's HP
///     drill                   monsters to pass through
///     twin                    arrows
///     whirl                   arrows, radius, seconds
class FightSpecialArrowAttackObject final : public FightArrowAttackObject {
public:
    static void Describe(Fields<FightSpecialArrowAttackObject>& fields);

    EquiplItemAttId Kind = EquiplItemAttId::SteelArrow;

private:
    void Arm(const CreateBulletSetting& shot) override;
    void Advance() override;
    void AfterHit() override;
    void MeetWall(const Contact& contact) override;
    void MeetObstacle(MapObstacleSpriteObject& obstacle, const Contact& contact) override;
    bool LeavesPuff() const override { return !HitsArea(); }

    bool HitsArea() const;
    bool Pierces() const;
    /// 0 beyond the end of the list.
    float Parameter(std::size_t index) const { return index < Parameters.size() ? Parameters[index] : 0; }
    StatusEffect NewStatus(StatusType type, float seconds) const;
    StatusEffect Slowing(StatusType type, std::size_t firstParameter) const;
    StatusEffect Wounding(StatusType type) const;
    void DamageArea(float radius);

    int passesLeft_ = 0;
    float startAngle_ = 0;
    std::vector<Ref<Collider>> caught_;
};

}  // namespace Quondel
