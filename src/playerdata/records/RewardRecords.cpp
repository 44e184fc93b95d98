/*
 * Records which rewards a player has collected or has waiting: passes, idle rewards, achievements,
 * attendance and mystery boxes. The methods only change these records and report on them; none of
 * them pays anything into the purse. Idle rewards come in through AddReward, can have their gold
 * doubled once, and are read back as one list by CurrentRewards. Counts are added with saturation,
 * so that a long-running total stops at its limit instead of wrapping.
 */
#include "playerdata/records/RewardRecords.h"

#include <algorithm>
#include <utility>

#include "playerdata/records/NumberLists.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {

bool UserPassInfo::CheckRewardReceiveStatus(bool paid, int index) const {
    return (paid ? PaidRewardList : FreeRewardList).Get(index);
}

bool UserPassInfo::OnUpdateRewardInfo(bool paid, int index) {
    // The exchange marks the reward and hands back the old mark, so the answer is true for the
    // first claim of an index and false for a repeated one.
    return !std::exchange((paid ? PaidRewardList : FreeRewardList)[index], true);
}

// Assigning a fresh record keeps the group and puts both reward lists back to their initial state.
void UserPassInfo::OnUpdateClearPassInfo() {
    *this = {Group};
}

void UserPassInfo::OnUpdatePassInfo() {
    const FightModeConfigManagement& configs = Workbook().FightModeConfigsManagement();
    const auto current = configs.GetPassConfig(Group);
    // Moves on only when the pass has ended, its end time included, and the next group is
    // configured; otherwise the marks stay. One call advances one group at most: from an ended
    // group 3 to group 4, with no reward marked, even if 4 has ended too.
    if (current && current->EndTime <= TimeManager::Now() && configs.GetPassConfig(Group + 1)) *this = {Group + 1};
}

void UserPassInfo::Describe(Fields<UserPassInfo>& fields) {
    fields.Add("group", &UserPassInfo::Group);
    fields.Add("paidrewardlist", &UserPassInfo::PaidRewardList);
    fields.Add("freerewardlist", &UserPassInfo::FreeRewardList);
}

int UserIdleRewardInfo::CurrentRewardCount() const {
    int total = 0;
    // AddReward counts each reward under one group, so the groups add up to the number of rewards,
    // not to their amounts.
    for (const auto& [group, count] : GroupCount) AddSaturating(total, count);
    return total;
}

std::vector<InGameRewardInfo> UserIdleRewardInfo::CurrentRewards() const {
    using enum InGameRewardType;
    // These three rows are present even with a count of 0, and come first.
    std::vector<InGameRewardInfo> rewards{{Gold, 0, GoldCount}, {Jewel, 0, JewelCount}, {Skein, 0, SkeinCount}};
    for (const InGameRewardInfo& drop : GhostRewards) {
        const auto same = std::ranges::find_if(rewards, [&](const InGameRewardInfo& reward) {
            return reward.Reward == drop.Reward && reward.Identity == drop.Identity;
        });
        // A weapon reward grants one copy whatever its count.
        if (same == rewards.end() || drop.IsEquipItem()) {
            // Two drops of 3 and 2 with the same type and identity become one row of 5, while two
            // equal weapons stay two rows.
            rewards.push_back(drop);
        } else {
            AddSaturating(same->Count, drop.Count);
        }
    }
    return rewards;
}

void UserIdleRewardInfo::AddReward(int group, int index, const InGameRewardInfo& reward) {
    AddSaturating(GroupCount[group], 1);
    AddSaturating(IndexCount[index], 1);
    // The three currencies go into running totals; any other reward is kept whole, in order of
    // arrival, and merged only when CurrentRewards is asked.
    switch (reward.Reward) {
        case InGameRewardType::Gold: return AddSaturating(GoldCount, reward.Count);
        case InGameRewardType::Jewel: return AddSaturating(JewelCount, reward.Count);
        case InGameRewardType::Skein: return AddSaturating(SkeinCount, reward.Count);
        default: return GhostRewards.push_back(reward);
    }
}

void UserIdleRewardInfo::OnExecuteAdsGoldsReward() {
    // The flag is raised before the gold is doubled, so 500 becomes 1000 once and a second call
    // changes nothing. Gold added afterwards is not doubled.
    if (!std::exchange(AdShowed, true)) AddSaturating(GoldCount, GoldCount);
}

void UserIdleRewardInfo::Describe(Fields<UserIdleRewardInfo>& fields) {
    fields.Add("group", &UserIdleRewardInfo::GroupCount);
    // The capital letter is part of the stored key.
    fields.Add("Index", &UserIdleRewardInfo::IndexCount);
    fields.Add("ghosts", &UserIdleRewardInfo::GhostRewards);
    fields.Add("golds", &UserIdleRewardInfo::GoldCount);
    fields.Add("jewels", &UserIdleRewardInfo::JewelCount);
    fields.Add("skein", &UserIdleRewardInfo::SkeinCount);
    fields.Add("ads", &UserIdleRewardInfo::AdShowed);
}

// Depending on the type, the count is added to the total, replaces it unless lower, or is taken as
// a stage reached. False means that the report was refused and Count is unchanged.
bool UserAchievementStatus::ApplyAchievementCount(std::int64_t count) {
    using enum AchievementType;
    switch (static_cast<AchievementType>(AchievementCondition)) {
        case NormalStagePlay:
        case KillMonster:
        case CompleteCollection:
        case CollectGhost:
        case CollectGold:
        case UseJewel:
        case ChallengeStagePlay:
        case CollectHammer:
        case AcquireWeapon:
        case PlayStoryMode:
        case PlayBossMode: AddSaturating(Count, count); return true;
        case HasLegendaryWeapon:
        case HasEpicWeapon:
        case AchieveDamage:
        case AchieveCharLevel:
        case AchieveCharGrade:
            // An equal value is accepted: with Count at 40, a report of 35 is refused and one of
            // 40 is not.
            if (count < Count) return false;
            Count = count;
            return true;
        case StageClear:
            // The stage that was reported is the one reached; those before it are cleared.
            if (count <= Count) return false;
            // With Count at 4, reaching stage 6 stores 5. Reaching stage 5 leaves 4 and still
            // answers true, while stage 4 is refused.
            Count = count - 1;
            return true;
        // A type without a rule here is accepted, but its count is left alone.
        default: return true;
    }
}

bool UserAchievementStatus::OnUpdateRewardIndex(int index) {
    // The index never goes back; setting the same one again is accepted.
    if (index < RewardIndex) return false;
    RewardIndex = index;
    return true;
}

void UserAchievementStatus::Describe(Fields<UserAchievementStatus>& fields) {
    fields.Add("type", &UserAchievementStatus::AchievementCondition);
    fields.Add("count", &UserAchievementStatus::Count);
    fields.Add("reward", &UserAchievementStatus::RewardIndex);
}

// Replaces the whole record, so only the latest attendance reward is remembered.
void UserAttendanceRewardInfo::GetReward(int group, int num) {
    *this = {TimeManager::Now(), group, num};
}

void UserAttendanceRewardInfo::Describe(Fields<UserAttendanceRewardInfo>& fields) {
    fields.Add("time", &UserAttendanceRewardInfo::RewardTime);
    fields.Add("group", &UserAttendanceRewardInfo::Group);
    fields.Add("num", &UserAttendanceRewardInfo::RewardNum);
}

bool UserMysteryBoxInfo::IsAcquired(int position) const {
    return Holds(Acquire, position);
}

void UserMysteryBoxInfo::OnUpdateRecieve(int position) {
    // With three boxes, positions 0 to 2 are recorded and others ignored; while BoxList is empty,
    // nothing is.
    if (position >= 0 && position < std::ssize(BoxList)) AddOnce(Acquire, position);
}

void UserMysteryBoxInfo::Describe(Fields<UserMysteryBoxInfo>& fields) {
    fields.Add("phase", &UserMysteryBoxInfo::Phase);
    fields.Add("box", &UserMysteryBoxInfo::BoxList);
    // Holds positions in BoxList, so reordering the stored boxes would change which ones count as
    // acquired.
    fields.Add("acquire", &UserMysteryBoxInfo::Acquire);
}

}  // namespace Quondel::inline NetDatastructure
