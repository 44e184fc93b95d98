#pragma once

#include "config/rewards/InGameRewardInfo.h"
#include "engine/physics/Collider.h"
#include "fight/world/field/FightFieldViewObject.h"

namespace Quondel {

class Text;

/// A prize of the bonus stage, which vanishes at the first of the hero's arrows.
class FightRewardObject final : public FightFieldViewObject, public IContactListener {
public:
    static void Describe(Fields<FightRewardObject>& fields);

    FightViewObjectType ObjectType() const override { return FightViewObjectType::RewardObjct; }

    /// Ignores a reward that is not valid.
    void TryInit(const InGameRewardInfo& reward);
    const InGameRewardInfo& Reward() const { return reward_; }
    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }
    void SetActiveLogic(bool active) { isActive_ = active; }

private:
    void WhenCreated() override { TryInit({.Reward = kind_, .Count = count_}); }
    void OnTriggerEnter(const Contact& contact) override;

    Ref<Text> valueText_;
    InGameRewardType kind_ = InGameRewardType::None;
    int count_ = 0;

    InGameRewardInfo reward_;
    bool isActive_ = false;
};

}  // namespace Quondel
