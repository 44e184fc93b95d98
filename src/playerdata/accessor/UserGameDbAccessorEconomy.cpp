/*
 * Keeps the counts and times behind items, buffs, shop purchases, exchanges, passes, timed gifts
 * and mystery boxes, and fills the idle reward pile. Records are found by key and changed in
 * place, and many getters go through GetOrAdd, so a first read already adds a record. Some methods
 * mark the game themselves with SetDirty, which also moves the last active time. The idle pile is
 * worked out from that same time, so the order of the two matters.
 */
#include <algorithm>

#include "config/rewards/RewardUtil.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/NumberLists.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {
namespace {

// Groups count from 1 but DropLimit from 0, so group 1 is held to DropLimit[0]. A group outside
// the list has no room at all, which keeps its drops out of the pile.
bool HasRoom(const UserIdleRewardInfo& pile, const LobbyIdleRewardInfoConfig& settings, int group) {
    const bool hasLimit = group >= 1 && group <= std::ssize(settings.DropLimit);
    return hasLimit && pile.GetCurrentGroupCount(group) < settings.DropLimit[group - 1];
}

/// Draws until a drop's group has room. Null after a draw that finds nothing, and when no drop that a roll can reach
/// has any.
std::shared_ptr<const LobbyIdleRewardConfig> DrawIdleDrop(const UserIdleRewardInfo& pile, int heroLevel) {
    const FightModeConfigManagement& tables = Workbook().FightModeConfigsManagement();
    const LobbyIdleRewardInfoConfig& settings = *tables.LobbyIdleRewardInfo;

    float sum = 0;
    bool canDrop = false;
    // Before each addition, sum is where that drop's share of the roll begins, and a share that
    // begins at 100 or later is out of reach. With 70, 30 and 10, the third begins at 100 and
    // cannot set canDrop, even if its group alone has room.
    for (const auto& drop : tables.LobbyIdleRewardConfigs) {
        if (!drop->LevelRange.Contains(heroLevel)) continue;
        canDrop |= sum < 100 && drop->DropPercent > 0 && HasRoom(pile, settings, drop->Group);
        sum += drop->DropPercent;
    }
    // The pile does not change between draws, so without canDrop this could spin for good once the
    // reachable groups are full.
    while (canDrop) {
        const auto drop = tables.PickRandomIdleReward();
        if (!drop || HasRoom(pile, settings, drop->Group)) return drop;
    }
    return nullptr;
}

}  // namespace

bool UserGameDbAccessor::OnUpdateActiveItem(int number, int count) {
    // True does not mean that the full amount was held: taking 5 from a stock of 3 stops at 0,
    // deletes the record and still succeeds.
    if (!activeItems_.AddToStock(number, count)) return false;
    SetDirty();
    return true;
}

bool UserGameDbAccessor::OnUpdateCommonItem(int number, int count) {
    if (!commonItems_.AddToStock(number, count)) return false;
    SetDirty();
    return true;
}

std::shared_ptr<const UserFightInstantBuffInfo> UserGameDbAccessor::GetUserFightInstantBuffInfo(int id) {
    return buffs_.GetOrAdd(id);
}

// The end is counted from now and replaces the old one: 30 minutes granted while 10 are left end
// in 30 minutes, not 40.
void UserGameDbAccessor::OnUpdateFightInstantBuff(int id, int minutes, bool isBought) {
    *buffs_.GetOrAdd(id) = {id, TimeManager::Now().AddMinutes(minutes), isBought};
}

std::shared_ptr<UserGuaranteeInfo> UserGameDbAccessor::GetUserGhostGuaranteeStatus(int id) {
    return ghostGuarantees_.GetOrAdd(id);
}

std::shared_ptr<UserGuaranteeInfo> UserGameDbAccessor::GetUserEquipItemGuaranteeStatus(int id) {
    return weaponGuarantees_.GetOrAdd(id);
}

std::shared_ptr<const UserPackageInfo> UserGameDbAccessor::GetUserPackageInfo(int id) {
    return packages_.GetOrAdd(id);
}

bool UserGameDbAccessor::OnUpdateLevelPackageInfo(int id, int count) {
    const auto package = packages_.GetOrAdd(id);
    AddSaturating(package->Count, count);
    return package->Count >= count;
}

// Only looks up, so asking about a product that was never bought leaves no record behind.
int UserGameDbAccessor::GetDuplicateShopProduct(int product) const {
    const auto bought = products_.GetValue(product);
    return bought ? bought->Count : 0;
}

int UserGameDbAccessor::OnIncreaseDuplicateShopProduct(int product, int count) {
    const auto bought = products_.GetOrAdd(product);
    AddSaturating(bought->Count, count);
    return bought->Count;
}

void UserGameDbAccessor::SetDuplicateShopProduct(int product, int count) {
    products_.AddToStock(product, count);
}

void UserGameDbAccessor::OnInsertLogBuyNoneCashShopProduct(std::optional<std::string> productId,
                                                           const InGameRewardInfo& reward) {
    db_->LogBuyNoneCashShopProducts.push_back({TimeManager::Now(), std::move(productId), reward});
}

void UserGameDbAccessor::OnUpdateBuyTimeLimitItem(int product) {
    timedProducts_.GetOrAdd(product)->AcquireTime = TimeManager::Now();
    SetDirty();
}

std::shared_ptr<const UserExchangeItemData> UserGameDbAccessor::GetUserExchangeItemData(int group) {
    return exchanges_.GetOrAdd(group);
}

int UserGameDbAccessor::GetUserExchangeItemCount(int group, int index) {
    return exchanges_.GetOrAdd(group)->AcquireCount[index];
}

void UserGameDbAccessor::OnUpdateExchangeItemCount(int group, int index, int count) {
    exchanges_.GetOrAdd(group)->UpdateCount(index, count);
    SetDirty();
}

bool UserGameDbAccessor::OnUpdateUseIngameCoupon(int type) {
    // A type that is already in the list is refused before the game is marked.
    if (!AddOnce(db_->IngameUseCouponInfo, type)) return false;
    SetDirty();
    return true;
}

void UserGameDbAccessor::OnUpdateIdleReward() {
    // Must be read before SetDirty, which stamps LastActiveDate with the current time and would
    // leave nothing to reward.
    const TimeSpan away = TimeManager::Now() - db_->UserInfo.LastActiveDate;
    if (away <= TimeSpan::Zero()) return;
    SetDirty();

    const auto settings = Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo;
    const auto hero = FindHeroChar(ActiveCurrentHero());
    // The stamp has moved by now, so the time away is used up even when this returns without a
    // drop.
    if (!settings || settings->DropInterval <= 0 || !hero) return;

    UserIdleRewardInfo& pile = db_->UserIdleReward;
    // One step for each full DropInterval in seconds: 250 seconds at an interval of 60 give 4
    // steps, or 3 if MaxRewardsCount is 3. The loop checks the pile again because it may still
    // hold unclaimed drops.
    const int steps = std::min(Saturate<int>(away.TotalSeconds() / settings->DropInterval), settings->MaxRewardsCount);
    for (int step = 0; step < steps && pile.CurrentRewardCount() < settings->MaxRewardsCount; ++step) {
        const auto drop = DrawIdleDrop(pile, hero->Level);
        // Ends the whole run, not just this step; what was piled up before stays.
        if (!drop) return;
        const bool isGhostDraw = drop->Reward.IsGhostRandomItem();
        for (const auto& reward : isGhostDraw ? NormalizeRandomRewardList(drop->Reward) : std::vector{drop->Reward}) {
            if (reward.IsValid()) pile.AddReward(drop->Group, drop->Index, reward);
        }
    }
}

void UserGameDbAccessor::OnUpdateIdleRewardAdsGold() {
    db_->UserIdleReward.OnExecuteAdsGoldsReward();
    // Set directly, because SetDirty would move LastActiveDate and so swallow time that
    // OnUpdateIdleReward has yet to turn into drops.
    isDirty_ = true;
}

std::shared_ptr<const UserPassInfo> UserGameDbAccessor::GetUserPassStatus(int group) {
    return passes_.GetOrAdd(group);
}

bool UserGameDbAccessor::OnUpdatePassRewardInfo(bool paid, int group, int index) {
    return passes_.GetOrAdd(group)->OnUpdateRewardInfo(paid, index);
}

void UserGameDbAccessor::OnUpdateAttendanceRewardInfo(int group, int num) {
    db_->AttendanceReward.GetReward(group, num);
    SetRequireBackup();
}

void UserGameDbAccessor::OnUpdateDailyAdsRewardInfo(int id) {
    const float windowHours = Require(Workbook().FindDailyAdsRewardConfig(id)).LimitTime;
    const DateTime now = TimeManager::Now();
    const auto gift = dailyGifts_.GetOrAdd(id);
    // The first claim fixes the end of the window and later ones do not extend it. With a
    // LimitTime of 24, a claim at 10:00 opens a window in which one at 15:00 is added to the
    // count; from 10:00 the next day the count starts over.
    if (gift->RefreshTime <= now) *gift = {.Id = id, .RefreshTime = now.AddHours(windowHours)};
    AddSaturating(gift->Count, 1);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateMysteryBoxList(bool isNew) {
    const MysteryBoxConfigManagement& tables = Workbook().MysteryBoxConfigs();
    UserMysteryBoxInfo& board = db_->MysteryBoxInfo;
    // With 3 phases configured, a board in phase 2 goes on to 3, and one in phase 3 returns to 1.
    const bool startsOver = isNew || board.Phase >= Require(tables.SystemConfig).Phase;
    board.OnStart(startsOver ? 1 : board.Phase + 1, tables.GetMyteryBoxRandomList());
    SetDirty();
}

void UserGameDbAccessor::OnUpdateMysteryBoxAcquire(int position) {
    db_->MysteryBoxInfo.OnUpdateRecieve(position);
    SetDirty();
}

}  // namespace Quondel::inline NetDatastructure
