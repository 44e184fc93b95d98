/*
 * Puts rewards and progress counts into the player's record. `OnProcAcquireIngameReward` is the
 * way in: it refuses what cannot be granted, then sends random rewards to `GrantDraws` and fixed
 * ones to `Store`. It marks the record dirty and queues the kind of change, while saving and
 * firing the events are left to the caller.
 */
#include "config/rewards/RewardUtil.h"
#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
namespace {

using enum EventNotifyType;

/// Answers the first prize. A draw that finds nothing leaves no trace.
std::optional<InGameRewardInfo> GrantDraws(NetClientLogic& logic, const InGameRewardInfo& reward) {
    std::optional<InGameRewardInfo> first;
    // Each valid prize is stored, not just the one answered: of three valid prizes all three are
    // added, one unit apiece, and the first is returned.
    for (const InGameRewardInfo& prize : NormalizeRandomRewardList(reward)) {
        if (!prize.IsValid()) continue;
        if (prize.IsGhost()) {
            logic.Accessor().OnUpdateGhostChar(prize.Identity, 1);
            logic.AddIngameRewardGhostRandomList(prize.Identity);
            logic.NeedEventUpdate(UpdateGhost);
        } else {
            logic.Accessor().OnExecuteAddUserEquipItem(prize.Identity, 1);
            logic.AddIngameRewardEquipItemRandomList(prize.Identity);
            logic.NeedEventUpdate(UpdateEquipItem);
        }
        if (!first) first = prize;
    }
    return first;
}

/// For a reward that can be granted and is not random. Answers the kind of change.
EventNotifyType Store(UserGameDbAccessor& db, const InGameRewardInfo& reward, bool purchasing) {
    const int id = reward.Identity;
    switch (reward.Reward) {
        using enum InGameRewardType;
        case Ghost: db.OnUpdateGhostChar(id, reward.Count); return UpdateGhost;
        case EquipItem: db.OnExecuteAddUserEquipItem(id, 1); return UpdateEquipItem;
        case HeroCostume: db.OnUpdateCostumeInfo(id, true, purchasing); return UpdateCostumeItem;
        case ActiveItem: db.OnUpdateActiveItem(id, reward.Count); return UpdateActiveItem;
        case CommonItem: db.OnUpdateCommonItem(id, reward.Count); return UpdateCommonItem;
        case FightInstantBuffTicket: {
            const auto buff = Workbook().FightModeConfigsManagement().GetFightInstantBuffConfig(id);
            // The last argument marks the buff as paid. `OnExecuteActivateFightInstantBuffs` reads
            // that mark back, so a later ad does not undo it. The buff's row must exist.
            db.OnUpdateFightInstantBuff(id, Require(buff).BuffTime, true);
            return UpdateItemPurchase;
        }
        // Whatever has no case above is booked as a possession, so a new reward type of another
        // kind needs its own case.
        default: db.AddUserPossessionOf(reward.AsPossession(), reward.Count, true); return UpdatePossessions;
    }
}

}  // namespace

// Empty means that nothing was granted; claim handlers rely on this to leave a claim open. For a
// random reward the answer is the first prize drawn, not the reward passed in.
std::optional<InGameRewardInfo> NetClientLogic::OnProcAcquireIngameReward(const InGameRewardInfo& reward,
                                                                          bool purchasing) {
    if (!HasGame() || !Rules::CanGrant(reward)) return std::nullopt;
    accessor_->SetDirty();
    if (reward.IsGhostRandomItem() || reward.IsRandomEquipItem()) return GrantDraws(*this, reward);

    NeedEventUpdate(Store(*accessor_, reward, purchasing));
    // `|=` keeps a mark that an earlier reward set, where a plain assignment would clear it on the
    // next reward of another kind.
    HasNewEquipItem |= reward.IsEquipItem();
    HasNewCostume |= reward.IsCostumeItem();
    return reward;
}

void NetClientLogic::OnExecuteAcquireIngameReward(const InGameRewardInfo& reward, Done done) {
    done(OnProcAcquireIngameReward(reward).has_value());
}

// Callers pass either an amount, such as 1 play, or a value reached, such as a hero level; both
// are handed on unchanged. A type without an achievement list is skipped.
void NetClientLogic::OnApplyAchievementStatus(AchievementType type, std::int64_t count) {
    if (!HasGame() || !Workbook().FightModeConfigsManagement().GetAchievementList(type)) return;
    accessor_->OnApplyUserAchievementCount(type, count);
    accessor_->SetDirty();
}

void NetClientLogic::OnExecuteGaugeEventStatus(EventQuestCondition condition, int count) {
    if (!HasGame()) return;
    accessor_->OnApplyUserEventGaugeStatus(condition, count);
    accessor_->SetDirty();
}

}  // namespace Quondel
