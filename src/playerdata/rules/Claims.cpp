#include <algorithm>

#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
namespace {

using enum EventNotifyType;

/// The last calendar starts over when it ends. X is the group, Y the day.
Int2 NextAttendanceDay(const UserAttendanceRewardInfo& last) {
    const FightModeConfigManagement& tables = Workbook().FightModeConfigsManagement();
    if (!tables.IsLastAttendanceReward(last.Group, last.RewardNum)) {
        return {last.Group, SaturatingAdd(last.RewardNum, 1)};
    }
    return {tables.GetAttendanceRewardByGroup(last.Group + 1) ? last.Group + 1 : last.Group, 1};
}

bool IsIndexOf(int index, const std::vector<int>& list) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

void NetClientLogic::OnExecuteGetAchievementReward(AchievementType type, int rewardIndex, Done done) {
    const auto* steps = HasGame() ? Workbook().FightModeConfigsManagement().GetAchievementList(type) : nullptr;
    const auto step = steps ? steps->Get(rewardIndex) : nullptr;
    if (!step || GetUserAchievementStatus(type)->Count < step->ConditionParm()) return done(false);
    if (!OnProcAcquireIngameReward(step->Reward)) return done(false);
    OnExecuteGaugeEventStatus(EventQuestCondition::ClearAchievement, 1);
    accessor_->OnUpdateUserAchievementReward(type, step->Index);
    Rules::Commit(*this, {UpdatePossessions, UpdateGhost});
    done(true);
}

void NetClientLogic::OnExecuteGaugeEventRewards(int eventIndex, int group, Delegate<void(bool, const Rewards&)> done) {
    const auto event = Workbook().EventQuestConfigManagement().FindEventConfig(eventIndex);
    const auto step = event ? event->GaugeEventRewardConfigs.Get(group) : nullptr;
    const auto gauge = step ? GetUserGaugeEventInfo(eventIndex) : nullptr;
    if (!gauge || gauge->CurrentPoint < step->RequirePoint) return done(false, {});
    if (!accessor_->OnUpdateUserGaugeEventRewardStatus(eventIndex, group)) return done(false, {});

    Rewards shown;
    for (const InGameRewardInfo& reward : step->Rewards) Rules::GrantAndShow(*this, reward, shown);
    Rules::Commit(*this, {UpdatePossessions});
    done(true, shown);
}

void NetClientLogic::OnExecuteGaugeEventQuests(int eventIndex, int group, int questId, Done done) {
    const auto event = HasGame() ? Workbook().EventQuestConfigManagement().FindEventConfig(eventIndex) : nullptr;
    const auto quest =
        event ? FindRow(event->GaugeEventQuestConfigs.Get(group), &EventQuestConfig::Id, questId) : nullptr;
    if (!quest || !accessor_->OnUpdateUserGaugeEventQuestStatus(eventIndex, questId, quest->AcquirePoint)) {
        return done(false);
    }
    Rules::GrantAll(*this, quest->Rewards);
    Rules::Commit(*this, {UpdatePossessions});
    done(true);
}

void NetClientLogic::TryGetStageClearPassReward(bool paid, const PassRewardConfig& step, Done done) {
    const auto pass = GetUserPassInfo(step.Group);
    if (!pass || pass->CheckRewardReceiveStatus(paid, step.Index)) return done(false);
    if (!OnProcAcquireIngameReward(paid ? step.PaidReward : step.FreeReward)) return done(false);
    accessor_->OnUpdatePassRewardInfo(paid, step.Group, step.Index);
    OnFireEventNow(UpdatePossessions);
    done(true);
}

void NetClientLogic::OnExecuteGetAttendanceReward(Delegate<void(bool, int, int, const Rewards&)> done) {
    const auto last = AttendanceRewardInfo();
    if (!last || !TimeManager::IsOneDayPasses(last->RewardTime)) return done(false, -1, -1, {});
    const auto [group, day] = NextAttendanceDay(*last);
    const auto row = Workbook().FightModeConfigsManagement().GetAttendanceReward(group, day);
    if (!row) return done(false, -1, -1, {});

    Rewards shown;
    Rules::GrantAndShow(*this, row->Reward(GetUserHigiestHeroLevel()), shown);
    accessor_->OnUpdateAttendanceRewardInfo(group, day);
    OnFireEventNotify();
    SaveUserIngameData(true);
    done(true, group, day, shown);
}

void NetClientLogic::TryGetUserIdleReward(Done done) {
    if (!HasGame()) return done(false);
    Rules::GrantAll(*this, GetIdleRewardStatus()->CurrentRewards());
    accessor_->ClearUserIdleReward();
    isIdleAdsDrawn_ = false;
    Rules::Commit(*this, {UpdatePossessions, UpdateGhost});
    done(true);
}

void NetClientLogic::TryGetUserGhostCaptureReward(int tier, Delegate<void(bool, const Rewards&)> done) {
    const auto gauge = GetUserGhostCaptureRewardInfo();
    const auto tiers = Workbook().GhostCaptureRewardInfoConfig();
    if (!gauge || !tiers || !IsIndexOf(tier, tiers->RewardGroup) || !IsIndexOf(tier, tiers->NeedGaugeCount)) {
        return done(false, {});
    }
    const int group = tiers->RewardGroup[tier];
    const auto row = Workbook().FindGhostCaptureRewardConfig(group, GetUserHigiestHeroLevel());
    if (!row || gauge->CaptureCount < tiers->NeedGaugeCount[tier] || gauge->IsRewardTaken(group)) {
        return done(false, {});
    }

    Rewards shown;
    for (const InGameRewardInfo& reward : row->Rewards) {
        // Only draws from a table show their prizes; a draw within a grade shows as itself.
        if (reward.Reward == InGameRewardType::RandomEquipItem || reward.Reward == InGameRewardType::GhostRandomAll) {
            Rules::GrantAndShow(*this, reward, shown);
        } else if (OnProcAcquireIngameReward(reward)) {
            shown.push_back(reward);
        }
    }
    accessor_->OnUpdateGhostCaptureRewardInfo(group);
    Rules::Commit(*this, {UpdatePossessions, UpdateGhost});
    done(true, shown);
}

std::vector<int> NetClientLogic::TryGetMysteryBoxList() {
    const auto board = MysteryBoxInfo();
    if (!board) return {};
    if (!board->IsAvailableAcquire()) {
        accessor_->OnUpdateMysteryBoxList(board->Phase <= 0);
        SaveUserIngameData(false);
    }
    return board->BoxList;
}

void NetClientLogic::OnExecuteMysteryBoxGetReward(int position, Delegate<void(const Rewards&, bool)> done) {
    const MysteryBoxConfigManagement& tables = Workbook().MysteryBoxConfigs();
    const auto board = MysteryBoxInfo();
    const auto box =
        board && IsIndexOf(position, board->BoxList) ? tables.FindBoxConfig(board->BoxList[position]) : nullptr;
    if (!box) return done({}, false);
    const int price = box->GetPirce(board->Phase);
    const auto keys = GetUserCommonItemInfo(Require(tables.SystemConfig).Item);
    if (price < 0 || !keys || keys->Count < price) return done({}, false);
    const Rewards rewards = tables.GetBoxReward(box->Type, GetUserHigiestHeroLevel());
    if (rewards.empty()) return done({}, false);

    OnUseUserCommonItem(keys->ItemNumber, -price);
    Rules::GrantAll(*this, rewards);
    Accessor().OnUpdateMysteryBoxAcquire(position);
    SaveUserIngameData(false);
    done(rewards, !board->IsAvailableAcquire());
}

void NetClientLogic::OnExecuteClearTutorial(TutorialDefFlags flag, Done done) {
    if (!HasGame() || IsClearTutorial(flag)) return done(false);
    accessor_->OnUpdateClearTutorial(flag);
    SaveUserIngameData(true);
    done(true);
}

}  // namespace Quondel
