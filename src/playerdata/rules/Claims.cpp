/*
 * Decides which rewards the player may claim and pays them out. The const offer methods look up
 * the config row and the player's record, then answer with a payout or the key of a refusal. The
 * methods that take a claim ask for the offer again, grant the rewards, write to the record
 * through the accessor, and answer through the done callback. Whether the record is written before
 * or after the grant differs from claim to claim, and decides what a failed step leaves behind.
 * The mystery box methods share one board record, whose phase sets the prices.
 */
#include <algorithm>
#include <optional>
#include <span>

#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
namespace {

using enum EventNotifyType;

/// The last calendar starts over when it ends. X is the group, Y the day.
Int2 NextAttendanceDay(const UserAttendanceRewardInfo& last) {
    const FightModeConfigManagement& tables = Workbook().FightModeConfigsManagement();
    // Within a calendar only the day moves on, so {2, 4} is followed by {2, 5}.
    if (!tables.IsLastAttendanceReward(last.Group, last.RewardNum)) {
        return {last.Group, SaturatingAdd(last.RewardNum, 1)};
    }
    // After the last day of group 2 the answer is {3, 1} if the tables find a group 3, and {2, 1}
    // if they do not.
    return {tables.GetAttendanceRewardByGroup(last.Group + 1) ? last.Group + 1 : last.Group, 1};
}

bool IsIndexOf(int index, const std::vector<int>& list) {
    // std::ssize is signed, so both sides compare as signed numbers. A list of 3 accepts 0 to 2,
    // and an empty list accepts nothing.
    return index >= 0 && index < std::ssize(list);
}

/// A box of the board that is still shut: its price in this phase, -1 for none, and the keys held.
struct ShutBox {
    int Price = -1;
    int Keys = 0;
};

/// Nothing for a box that is open or beyond the board, or for a player without a record of the keys. The record of a
/// key item that the workbook lacks is left out of play, as every unknown record is, so that it marks no box.
std::optional<ShutBox> FindShutBox(const NetClientLogic& logic, int position) {
    const MysteryBoxConfigManagement& tables = Workbook().MysteryBoxConfigs();
    const auto board = logic.MysteryBoxInfo();
    // The order matters: IsAcquired is asked last, once the position is known to lie within
    // BoxList.
    if (!board || !tables.SystemConfig || !IsIndexOf(position, board->BoxList) || board->IsAcquired(position)) {
        return std::nullopt;
    }
    const auto keys = logic.GetUserCommonItemInfo(tables.SystemConfig->Item);
    if (!keys) return std::nullopt;
    return ShutBox{tables.GetBoxPrice(board->BoxList[position], board->Phase), keys->Count};
}

/// Why a claim cannot be taken: it was taken already, or what it waits for is not reached yet.
std::optional<TextKey> ClaimRefusal(bool isTaken, bool isReached) {
    // Taken is tested first, so a claim that is both taken and short of its goal is refused as
    // Taken.
    if (isTaken) return NetClientLogic::Taken;
    if (!isReached) return NetClientLogic::NotYet;
    return std::nullopt;
}

/// A claim that is reached and not yet taken. The payout is copied only into an offer that can be taken.
Offer ClaimOf(bool isTaken, bool isReached, std::span<const InGameRewardInfo> payout) {
    if (const auto refusal = ClaimRefusal(isTaken, isReached)) return Offer::Refused(*refusal);
    return {.Payout = {payout.begin(), payout.end()}};
}

std::shared_ptr<const AchievementConfig> AchievementStep(AchievementType type, int rewardIndex) {
    // An unknown type and an unknown index both end in null, so callers need a single test.
    const auto* steps = Workbook().FightModeConfigsManagement().GetAchievementList(type);
    return steps ? steps->Get(rewardIndex) : nullptr;
}

std::shared_ptr<const EventRewardConfig> GaugeStep(int eventIndex, int group) {
    const auto event = Workbook().EventQuestConfigManagement().FindEventConfig(eventIndex);
    return event ? event->GaugeEventRewardConfigs.Get(group) : nullptr;
}

}  // namespace

Offer NetClientLogic::AchievementRewardOffer(AchievementType type, int rewardIndex) const {
    // Each lookup runs only if the one before it succeeded, so the one test of status below also
    // covers a player without a game and an unknown step.
    const auto step = HasGame() ? AchievementStep(type, rewardIndex) : nullptr;
    const auto status = step ? GetUserAchievementStatus(type) : nullptr;
    if (!status) return Offer::Refused("error/default"_key);
    // The record holds a single index for the whole type, not a mark for each step: with
    // RewardIndex at 3, steps 1 to 3 count as taken and step 4 does not.
    return ClaimOf(status->RewardIndex >= step->Index, status->Count >= step->ConditionParm(),
                   std::span(&step->Reward, 1));
}

Offer NetClientLogic::GaugeEventRewardOffer(int eventIndex, int group) const {
    if (const auto refusal = GaugeEventRewardRefusal(eventIndex, group)) return Offer::Refused(*refusal);
    // GaugeStep can be dereferenced without a test because the refusal above has already found the
    // same step.
    return {.Payout = GaugeStep(eventIndex, group)->Rewards};
}

// Gives the reason alone, so that asking for it does not copy the step's rewards.
std::optional<TextKey> NetClientLogic::GaugeEventRewardRefusal(int eventIndex, int group) const {
    const auto step = HasGame() ? GaugeStep(eventIndex, group) : nullptr;
    const auto gauge = step ? GetUserGaugeEventInfo(eventIndex) : nullptr;
    if (!gauge) return "error/default"_key;
    return ClaimRefusal(gauge->IsRewardTaken(step->Index), gauge->CurrentPoint >= step->RequirePoint);
}

Offer NetClientLogic::GaugeEventQuestOffer(int eventIndex, const EventQuestConfig& quest) const {
    if (const auto refusal = GaugeEventQuestRefusal(eventIndex, quest)) return Offer::Refused(*refusal);
    return {.Payout = quest.Rewards};
}

std::optional<TextKey> NetClientLogic::GaugeEventQuestRefusal(int eventIndex, const EventQuestConfig& quest) const {
    const auto record = HasGame() ? GetUserGaugeEventInfo(eventIndex) : nullptr;
    // A player without a record of the event is told NotYet, whereas GaugeEventRewardRefusal
    // answers the same case with an error.
    if (!record) return NotYet;
    // The quest's own mark tells whether it was taken; the Y of its condition's status is the
    // progress held against ConditionAmount.
    return ClaimRefusal(record->IsCompleteQuest(quest.Id),
                        record->GetQuestStatus(quest.Condition).Y >= quest.ConditionAmount);
}

Offer NetClientLogic::GhostCaptureRewardOffer(int tier) const {
    const auto gauge = GetUserGhostCaptureRewardInfo();
    const auto tiers = Workbook().GhostCaptureRewardInfoConfig();
    // RewardGroup and NeedGaugeCount are read side by side with the same index, so the tier must
    // lie in both. With 5 groups and 4 counts, tier 4 is refused.
    if (!gauge || !tiers || !IsIndexOf(tier, tiers->RewardGroup) || !IsIndexOf(tier, tiers->NeedGaugeCount)) {
        return Offer::Refused("error/default"_key);
    }
    const int group = tiers->RewardGroup[tier];
    // The group picks the prize together with the player's highest hero level, so the same tier
    // can pay differently as heroes grow.
    const auto row = Workbook().FindGhostCaptureRewardConfig(group, GetUserHigiestHeroLevel());
    if (!row) return Offer::Refused("error/default"_key);
    return ClaimOf(gauge->IsRewardTaken(group), gauge->CaptureCount >= tiers->NeedGaugeCount[tier], row->Rewards);
}

Offer NetClientLogic::PassRewardOffer(bool paid, const PassRewardConfig& step) const {
    const auto pass = GetUserPassInfo(step.Group);
    if (!pass) return Offer::Refused("error/default"_key);
    // The paid flag selects both the mark that is checked and the reward that is offered, so the
    // two sides of a step are claimed separately.
    return ClaimOf(pass->CheckRewardReceiveStatus(paid, step.Index), GetPassRewardAvailable(step.Index, step.Group),
                   std::span(paid ? &step.PaidReward : &step.FreeReward, 1));
}

Offer NetClientLogic::AttendanceRewardOffer() const {
    const auto last = AttendanceRewardInfo();
    if (!last) return Offer::Refused("error/default"_key);
    // The day is checked before the next row is looked up, so a second visit on the same day is
    // answered with Taken.
    if (!TimeManager::IsOneDayPasses(last->RewardTime)) return Offer::Refused(Taken);
    const auto [group, day] = NextAttendanceDay(*last);
    const auto row = Workbook().FightModeConfigsManagement().GetAttendanceReward(group, day);
    if (!row) return Offer::Refused("error/default"_key);
    // The payout holds exactly one reward, which OnExecuteGetAttendanceReward relies on when it
    // takes the front.
    return {.Payout = {row->Reward(GetUserHigiestHeroLevel())}};
}

Offer NetClientLogic::IdleRewardOffer() const {
    const auto pile = GetIdleRewardStatus();
    if (!pile) return Offer::Refused("error/default"_key);
    std::vector<InGameRewardInfo> payout = pile->CurrentRewards();
    // An empty pile is refused here, so an offer that can be taken has at least one reward in it.
    if (payout.empty()) return Offer::Refused(NotYet);
    return {.Payout = std::move(payout)};
}

Offer NetClientLogic::MysteryBoxOffer(int position) const {
    const MysteryBoxConfigManagement& tables = Workbook().MysteryBoxConfigs();
    const auto board = MysteryBoxInfo();
    const auto box =
        board && IsIndexOf(position, board->BoxList) ? tables.FindBoxConfig(board->BoxList[position]) : nullptr;
    // A box has no price in a phase that it is not sold in; one of 0 keys is free.
    const int price = box ? box->GetPirce(board->Phase) : -1;
    if (price < 0 || !tables.SystemConfig) return Offer::Refused("error/default"_key);
    // An open box has paid out; opening it again would take its keys twice.
    if (board->IsAcquired(position)) return Offer::Refused(Taken);
    const int keyItem = tables.SystemConfig->Item;
    // The price goes into the offer before the keys are checked, so an offer refused for want of
    // keys still tells what the box costs.
    Offer offer{.Price = InGamePriceInfo{InGamePriceType::CommonItem, keyItem, price}};
    // The keys' record, which a workbook without the key leaves out; without it not even a free box is offered.
    if (!GetUserCommonItemInfo(keyItem) || !IsUserAvailablePrice(*offer.Price)) offer.Refusal = Rules::NotEnough;
    return offer;
}

bool NetClientLogic::IsMysteryBoxSoldForKeys(int position) const {
    const Offer offer = MysteryBoxOffer(position);
    // Tests the price and not the offer itself, so a box that the player cannot pay for yet still
    // counts as sold for keys. A free box, with a count of 0, does not.
    return offer.Price && offer.Price->Count > 0 && GetUserCommonItemInfo(offer.Price->Identity);
}

bool NetClientLogic::IsMysteryBoxMarked(int position) const {
    const auto box = FindShutBox(*this, position);
    return box && box->Keys >= box->Price;
}

bool NetClientLogic::IsMysteryBoxAffordable(int position) const {
    const auto box = FindShutBox(*this, position);
    // Without the test for -1, a box that has no price would pass even with no keys, since 0 >=
    // -1. IsMysteryBoxMarked leaves that test out and answers true for such a box.
    return box && box->Price != -1 && box->Keys >= box->Price;
}

void NetClientLogic::OnExecuteGetAchievementReward(AchievementType type, int rewardIndex, Done done) {
    const auto step = AchievementRewardOffer(type, rewardIndex) ? AchievementStep(type, rewardIndex) : nullptr;
    // The grant comes before the mark, so a reward that could not be given leaves the step
    // unclaimed.
    if (!step || !OnProcAcquireIngameReward(step->Reward)) return done(false);
    // Taking the reward is itself progress, counted as 1 towards event quests that wait for
    // ClearAchievement.
    OnExecuteGaugeEventStatus(EventQuestCondition::ClearAchievement, 1);
    accessor_->OnUpdateUserAchievementReward(type, step->Index);
    Rules::Commit(*this, {UpdatePossessions, UpdateGhost});
    done(true);
}

void NetClientLogic::OnExecuteGaugeEventRewards(int eventIndex, int group, Delegate<void(bool, const Rewards&)> done) {
    const auto step = GaugeEventRewardOffer(eventIndex, group) ? GaugeStep(eventIndex, group) : nullptr;
    // Here the mark comes before the grant: if the accessor does not accept the update, nothing
    // has been paid out yet.
    if (!step || !accessor_->OnUpdateUserGaugeEventRewardStatus(eventIndex, group)) return done(false, {});

    Rewards shown;
    for (const InGameRewardInfo& reward : step->Rewards) Rules::GrantAndShow(*this, reward, shown);
    Rules::Commit(*this, {UpdatePossessions});
    done(true, shown);
}

void NetClientLogic::OnExecuteGaugeEventQuests(int eventIndex, int group, int questId, Done done) {
    const auto event = HasGame() ? Workbook().EventQuestConfigManagement().FindEventConfig(eventIndex) : nullptr;
    const auto quest =
        event ? FindRow(event->GaugeEventQuestConfigs.Get(group), &EventQuestConfig::Id, questId) : nullptr;
    // The tests run from left to right, so the record is changed, and AcquirePoint handed over,
    // only for a quest that exists and whose offer can be taken.
    if (!quest || !GaugeEventQuestOffer(eventIndex, *quest) ||
        !accessor_->OnUpdateUserGaugeEventQuestStatus(eventIndex, questId, quest->AcquirePoint)) {
        return done(false);
    }
    Rules::GrantAll(*this, quest->Rewards);
    Rules::Commit(*this, {UpdatePossessions});
    done(true);
}

void NetClientLogic::TryGetStageClearPassReward(bool paid, const PassRewardConfig& step, Done done) {
    // A grant that fails returns before the pass record is touched, so the step can be claimed
    // again.
    if (!PassRewardOffer(paid, step) || !OnProcAcquireIngameReward(paid ? step.PaidReward : step.FreeReward))
        return done(false);
    accessor_->OnUpdatePassRewardInfo(paid, step.Group, step.Index);
    OnFireEventNow(UpdatePossessions);
    done(true);
}

void NetClientLogic::OnExecuteGetAttendanceReward(Delegate<void(bool, int, int, const Rewards&)> done) {
    const Offer offer = AttendanceRewardOffer();
    if (!offer) return done(false, -1, -1, {});
    // Must be worked out before the record is updated below. Read afterwards, it would name the
    // day after the one just paid.
    const auto [group, day] = NextAttendanceDay(*AttendanceRewardInfo());

    Rewards shown;
    Rules::GrantAndShow(*this, offer.Payout.front(), shown);
    accessor_->OnUpdateAttendanceRewardInfo(group, day);
    OnFireEventNotify();
    SaveUserIngameData(true);
    done(true, group, day, shown);
}

void NetClientLogic::TryGetUserIdleReward(Done done) {
    if (!HasGame()) return done(false);
    // The refusal is not looked at. A pile with nothing in it grants nothing, but is still cleared
    // and answered with true; only a player without a game gets false.
    Rules::GrantAll(*this, IdleRewardOffer().Payout);
    accessor_->ClearUserIdleReward();
    isIdleAdsDrawn_ = false;
    Rules::Commit(*this, {UpdatePossessions, UpdateGhost});
    done(true);
}

void NetClientLogic::TryGetUserGhostCaptureReward(int tier, Delegate<void(bool, const Rewards&)> done) {
    const Offer offer = GhostCaptureRewardOffer(tier);
    if (!offer) return done(false, {});

    Rewards shown;
    for (const InGameRewardInfo& reward : offer.Payout) {
        // Only draws from a table show their prizes; a draw within a grade shows as itself.
        if (reward.Reward == InGameRewardType::RandomEquipItem || reward.Reward == InGameRewardType::GhostRandomAll) {
            Rules::GrantAndShow(*this, reward, shown);
        } else if (OnProcAcquireIngameReward(reward)) {
            shown.push_back(reward);
        }
    }
    // The mark is kept by group number, not by tier, to match what GhostCaptureRewardOffer reads.
    // The index is valid because the offer has checked it.
    accessor_->OnUpdateGhostCaptureRewardInfo(Workbook().GhostCaptureRewardInfoConfig()->RewardGroup[tier]);
    Rules::Commit(*this, {UpdatePossessions, UpdateGhost});
    done(true, shown);
}

std::vector<int> NetClientLogic::TryGetMysteryBoxList() {
    const auto board = MysteryBoxInfo();
    if (!board) return {};
    // The list is updated only when the board has nothing left to acquire, so asking again before
    // that neither changes the boxes nor saves. The flag passed is true while Phase is 0 or less.
    if (!board->IsAvailableAcquire()) {
        accessor_->OnUpdateMysteryBoxList(board->Phase <= 0);
        SaveUserIngameData(false);
    }
    return board->BoxList;
}

void NetClientLogic::OnExecuteMysteryBoxGetReward(int position, Delegate<void(const Rewards&, bool)> done) {
    const MysteryBoxConfigManagement& tables = Workbook().MysteryBoxConfigs();
    const Offer offer = MysteryBoxOffer(position);
    if (!offer) return done({}, false);
    // The offer has already established that the board, the position, the box's row and the price
    // exist, so they are used below without tests.
    const auto board = MysteryBoxInfo();
    const auto box = tables.FindBoxConfig(board->BoxList[position]);
    const Rewards rewards = tables.GetBoxReward(box->Type, GetUserHigiestHeroLevel());
    // A box that the tables fill with nothing keeps the player's keys, and stays shut.
    if (rewards.empty()) return done({}, false);

    // The count is a change to the stock, so a price of 3 passes -3. The prizes were worked out
    // above, before any key is spent.
    OnUseUserCommonItem(offer.Price->Identity, -offer.Price->Count);
    Rules::GrantAll(*this, rewards);
    Accessor().OnUpdateMysteryBoxAcquire(position);
    SaveUserIngameData(false);
    // Asked after the box is marked, so the second value is true when this was the last box to
    // acquire.
    done(rewards, !board->IsAvailableAcquire());
}

void NetClientLogic::OnExecuteClearTutorial(TutorialDefFlags flag, Done done) {
    // A tutorial that was cleared before answers false and causes no save.
    if (!HasGame() || IsClearTutorial(flag)) return done(false);
    accessor_->OnUpdateClearTutorial(flag);
    SaveUserIngameData(true);
    done(true);
}

}  // namespace Quondel
