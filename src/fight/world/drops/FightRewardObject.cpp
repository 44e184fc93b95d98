/*
 * Shows the count of a reward, and takes the prize off the field when an active arrow of the
 * hero's touches it.
 */
#include "fight/world/drops/FightRewardObject.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "fight/world/field/FightAttackObject.h"
#include "fight/world/field/FightLayers.h"

namespace Quondel {

void FightRewardObject::Describe(Fields<FightRewardObject>& fields) {
    fields.Add("ValueText", &FightRewardObject::valueText_);
    fields.Add("Reward", &FightRewardObject::kind_);
    fields.Add("Count", &FightRewardObject::count_);
}

void FightRewardObject::TryInit(const InGameRewardInfo& reward) {
    // Returning here keeps the earlier reward and its text.
    if (!reward.IsValid()) return;
    reward_ = reward;
    valueText_->Value = Format("{0:N0}", reward.Count);
}

void FightRewardObject::OnTriggerEnter(const Contact& contact) {
    const auto arrow = Touched<FightAttackObject>(contact, InGameTagDef::Bullet);
    if (!IsActiveLogic() || IsRemoved() || !arrow || !arrow->IsActiveLogic() || !arrow->IsFromHero()) return;
    // Marked before the arrow is told, so that a further contact fails the IsRemoved check above
    // and the prize is hit once.
    SetRemoved();
    arrow->OnCollisionFieldObject(*this);
    LeaveField();
}

}  // namespace Quondel
