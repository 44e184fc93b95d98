/*
 * Answers questions about the player's saved game for the rest of the client, reading records
 * through accessor_ only after a HasGame or IsAvailable check. Share hands out single records and
 * CopyOf builds lists, while lookups by number go to the accessor directly. Records of checked
 * types pass through Known, so one that the workbook cannot explain looks the same to callers as
 * one the player does not have. The later methods combine these answers with workbook configs to
 * decide on level-ups, pass rewards and shop notices.
 */
#include <algorithm>

#include "playerdata/NetClientLogic.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/KnownRecords.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {

// The member pointer picks which record of the set is shared, so a getter for a single record
// needs only to name its field. Callers must expect null when there is no game.
template <class Record>
std::shared_ptr<const Record> NetClientLogic::Share(Record PlayerGameDbSet::*record) const {
    return HasGame() ? accessor_->Share(record) : nullptr;
}

namespace {

/// A record that names what the workbook lacks is left out of every answer.
template <class Record>
std::shared_ptr<const Record> Known(std::shared_ptr<Record> record) {
    // Types that do not meet Checked skip the test at compile time, so they need no IsKnown of
    // their own. A null record comes back as null, which lets lookups be wrapped without a check
    // first.
    if constexpr (Checked<Record>) {
        if (record && !IsKnown(*record)) return nullptr;
    }
    return record;
}

/// The hero's own costume, which it wears in place of one that is left out; 0 when the workbook names none.
int DefaultCostumeOf(int hero) {
    const auto costume = Workbook().GameItemDirector().FindDefaultCostumeConfig(hero);
    return costume ? costume->Index : 0;
}

}  // namespace

// The returned list is new, but its entries point to the same records as the save. Adding to or
// removing from the save later does not alter the list, while a change inside a record shows
// through it.
template <class Record>
Rows<const Record> NetClientLogic::CopyOf(Rows<Record> PlayerGameDbSet::*list) const {
    if (!HasGame()) return {};
    const Rows<Record>& rows = accessor_->Dbset().*list;
    Rows<const Record> copy;
    copy.reserve(rows.size());
    for (const auto& record : rows) {
        if (Known(record)) copy.push_back(record);
    }
    return copy;
}

std::shared_ptr<const PlayerInfo> NetClientLogic::UserPlayerInfo() const {
    return Share(&PlayerGameDbSet::UserInfo);
}

std::string NetClientLogic::UserBackendID() const {
    return HasGame() ? UserPlayerInfo()->UserBackend.UserID : "";
}

std::optional<DateTime> NetClientLogic::NextDayWhileClockIsBehind() const {
    if (!HasGame()) return std::nullopt;
    // The last login is the latest day that began, and the next one begins the day after it.
    const DateTime latest = accessor_->Dbset().UserInfo.LastLoginDate.Date();
    // Only dates are compared, so an earlier hour on the login day does not count as behind. If
    // the last login was on the 10th and the clock says the 9th, the answer is the 11th; if it
    // says the 10th, there is none.
    if (TimeManager::Now().Date() >= latest) return std::nullopt;
    return latest.AddDays(1);
}

bool NetClientLogic::IsClearTutorial(TutorialDefFlags flag) const {
    return HasGame() && accessor_->Dbset().UserGameInfo.IsClearTutorial(flag);
}

bool NetClientLogic::IsUserSimpleBooleanTrue(SimpleBooleanFlags flag) const {
    return HasGame() && accessor_->Dbset().UserGameInfo.IsSimpleBooleanTrue(flag);
}

// This is the one non-const method here. Without a game the call does nothing and the caller is
// not told, so the value is not kept for later.
void NetClientLogic::OnUserUpdateSimpleBoolean(SimpleBooleanFlags flag, bool value) {
    if (HasGame()) accessor_->OnUpdateSimpleBoolean(flag, value);
}

std::shared_ptr<const UserFightNormalInfo> NetClientLogic::FightNormalInfo() const {
    return Share(&PlayerGameDbSet::FightNormalInfo);
}

bool NetClientLogic::GetIsStageCleared(int chapter, int stage) const {
    const auto next = FightNormalInfo();
    // The saved position is the stage still to be cleared, and pairs compare by chapter first. At
    // chapter 3 stage 5, both 2-9 and 3-4 count as cleared, but 3-5 does not.
    return next && std::pair(chapter, stage) < std::pair(next->ChapterNumber, next->StageNumber);
}

bool NetClientLogic::HasReachedNormalStage(int entryStage) const {
    const auto progress = FightNormalInfo();
    // The entry stage belongs to chapter 1, so a later chapter passes whatever its stage number.
    // With entryStage 5, position 1-4 fails, while 1-5 and 2-1 pass.
    return progress && (progress->ChapterNumber > 1 || progress->StageNumber >= entryStage);
}

int NetClientLogic::GetCurrentHeroSingleStageRewardIndex(int group) const {
    return HasGame() ? accessor_->GetSingleStageRewardIndex(group) : 0;
}

Rows<const UserFightChallengeModeInfo> NetClientLogic::FightChallengeModeInfo() const {
    return CopyOf(&PlayerGameDbSet::FightChallengeModeInfo);
}

std::shared_ptr<const UserFightChallengeModeInfo> NetClientLogic::GetUserChallengeModePartInfo(int part) const {
    return HasGame() ? accessor_->FindChallengeModeInfo(part) : nullptr;
}

bool NetClientLogic::IsChallengeModePartOpen(int part) const {
    const auto config = Workbook().StageConfigsDirector().GetPartConfig(part);
    const auto normal = FightNormalInfo();
    if (!config || !normal) return false;
    return normal->StageNumber >= config->StageCondition || config->ChapterCondition < normal->ChapterNumber;
}

std::shared_ptr<const UserBossModeInfo> NetClientLogic::BossModeInfo() const {
    return Share(&PlayerGameDbSet::BossModeInfo);
}

std::shared_ptr<const UserStoryModeInfo> NetClientLogic::StoryModeInfo() const {
    return Share(&PlayerGameDbSet::StoryModeInfo);
}

std::shared_ptr<const UserFightDefenceModeInfo> NetClientLogic::DefenceModeInfo() const {
    return Share(&PlayerGameDbSet::FightDefenceInfo);
}

std::shared_ptr<const UserFightDefenceLeaderboardInfo> NetClientLogic::FightDefenceLeaderBoard() const {
    return Share(&PlayerGameDbSet::FightDefenceLeaderBoard);
}

int NetClientLogic::GetUserPossessionOf(PossessionType type) const {
    return HasGame() ? accessor_->GetUserPossessionOf(type) : 0;
}

Ref<UserPossessionChargeLogic> NetClientLogic::GetPossessionChargeLogic(PossessionType type) const {
    // Candy is the one possession with a refill logic here, so callers have to handle null for the
    // other types even while a game is loaded.
    return HasGame() && type == PossessionType::Candy ? candyRefill_.get() : nullptr;
}

bool NetClientLogic::IsUserAvailablePrice(const InGamePriceInfo& price) const {
    if (!IsAvailable()) return false;
    // A missing record counts as zero held, so it still covers a price whose count is 0. Records
    // left out by Known are treated the same way, which means their stock cannot be spent.
    const auto covers = [&](const auto& stock) { return (stock ? stock->Count : 0) >= price.Count; };
    if (price.IsGhost()) return covers(FindUserGhostChar(price.Identity));
    if (price.IsCommonItem()) return covers(GetUserCommonItemInfo(price.Identity));
    // IsPossession guards the conversion on its right through short-circuiting. A price that is
    // none of the three kinds is answered as not affordable.
    return price.IsPossession() && GetUserPossessionOf(price.AsPossession()) >= price.Count;
}

Rows<const UserActiveItemInfo> NetClientLogic::GetActiveItems() const {
    return CopyOf(&PlayerGameDbSet::ActiveItems);
}

std::shared_ptr<const UserActiveItemInfo> NetClientLogic::GetUserActiveItem(int number) const {
    return HasGame() ? Known(accessor_->FindActiveItem(number)) : nullptr;
}

std::shared_ptr<const UserCommonItemInfo> NetClientLogic::GetUserCommonItemInfo(int id) const {
    return HasGame() ? Known(accessor_->FindCommonItem(id)) : nullptr;
}

std::shared_ptr<const UserFightInstantBuffInfo> NetClientLogic::GetUserFightInstantBuffInfo(int id) const {
    return IsAvailable() ? Known(accessor_->GetUserFightInstantBuffInfo(id)) : nullptr;
}

Rows<const UserFightInstantBuffInfo> NetClientLogic::GetUserFightInstantBuffInfoList() const {
    return IsAvailable() ? CopyOf(&PlayerGameDbSet::FightInstantBuffInfo) : Rows<const UserFightInstantBuffInfo>();
}

int NetClientLogic::ActiveHeroNumber() const {
    return HasGame() ? accessor_->ActiveCurrentHero() : 0;
}

int NetClientLogic::GetUserHigiestHeroLevel() const {
    // The search starts from 1, so the answer is 1 rather than 0 when there is no game or the hero
    // list is empty.
    int highest = 1;
    for (const auto& hero : CopyOf(&PlayerGameDbSet::Heros)) highest = std::max(highest, hero->Level);
    return highest;
}

// Gives the saved record itself when all it wears can be shown, and otherwise an adjusted copy.
// The result may therefore be a separate object that does not follow later changes to the save, so
// callers should look it up again instead of keeping it.
std::shared_ptr<const UserHeroCharInfo> NetClientLogic::FindUserHeroChar(int number) const {
    std::shared_ptr<const UserHeroCharInfo> hero = HasGame() ? accessor_->FindHeroChar(number) : nullptr;
    // The accessor's record is not passed through Known; only the costume and equipment it refers
    // to are checked below.
    if (!hero) return nullptr;
    // What it wears that is left out is not worn, though the file keeps it.
    const auto isLeftOut = [this](Int2 slot) { return slot.Y > 0 && !FindUserEquipItemByID(slot.Y); };
    const bool isCostumeLeftOut = hero->Costume > 0 && !GetUserCostumeInfo(hero->Costume);
    if (!isCostumeLeftOut && std::ranges::none_of(hero->EquipItems, isLeftOut)) return hero;

    // The changes go into a copy because the saved record must keep the original costume and item
    // ids.
    auto shown = std::make_shared<UserHeroCharInfo>(*hero);
    if (isCostumeLeftOut) shown->Costume = DefaultCostumeOf(number);
    for (Int2& slot : shown->EquipItems) {
        // Only Y, the item id, is cleared, so the slot itself stays in the list. A slot {2, 15}
        // whose item 15 is left out is shown as {2, 0}.
        if (isLeftOut(slot)) slot.Y = 0;
    }
    return shown;
}

std::shared_ptr<const UserEquipItemData> NetClientLogic::FindUserEquipItemByID(int id) const {
    return HasGame() ? Known(accessor_->FindEquipItemById(id)) : nullptr;
}

std::shared_ptr<const UserEquipItemData> NetClientLogic::FindUserEquipItemByUniqueID(int uniqueId) const {
    return HasGame() ? Known(accessor_->FindEquipItemByUniqueId(uniqueId)) : nullptr;
}

Rows<const UserEquipItemData> NetClientLogic::GetUserEquipItemList() const {
    return CopyOf(&PlayerGameDbSet::EquipItems);
}

std::vector<Int2> NetClientLogic::GetUserEquipedItemList() const {
    if (!HasGame()) return {};
    // The list is held by value, so clearing a slot below leaves the accessor's data alone.
    // Entries are emptied rather than erased, which keeps the list's length and order.
    std::vector<Int2> worn = accessor_->GetUserEquipedItemList(ActiveHeroNumber());
    // A weapon that is left out leaves its slot empty.
    for (Int2& slot : worn) {
        if (slot.Y > 0 && !FindUserEquipItemByID(slot.Y)) slot.Y = 0;
    }
    return worn;
}

std::shared_ptr<const UserCostumeData> NetClientLogic::GetUserCostumeInfo(int id) const {
    return IsAvailable() ? Known(accessor_->GetUserCostumeInfo(id)) : nullptr;
}

Rows<const UserCostumeData> NetClientLogic::GetUserCostumeInfoList() const {
    return IsAvailable() ? CopyOf(&PlayerGameDbSet::CostumeData) : Rows<const UserCostumeData>();
}

std::shared_ptr<const UserGhostCharInfo> NetClientLogic::FindUserGhostChar(int number) const {
    return HasGame() ? Known(accessor_->FindGhost(number)) : nullptr;
}

std::shared_ptr<const UserGhostCollectionInfo> NetClientLogic::FindGhostCollection(int group) const {
    return HasGame() ? Known(accessor_->FindGhostCollection(group)) : nullptr;
}

Rows<const UserGhostCollectionInfo> NetClientLogic::GetGhostCollection() const {
    return CopyOf(&PlayerGameDbSet::GhostCollection);
}

bool NetClientLogic::IsActiveGhostCollection(int group) const {
    const auto collection = FindGhostCollection(group);
    // The flag alone is not enough: a collection marked active but still at level 0 is answered as
    // inactive.
    return collection && collection->IsActive && collection->Level > 0;
}

bool NetClientLogic::IsAvailableLevelUpGhostCollection(int group) const {
    const auto collection = FindGhostCollection(group);
    const auto config = collection ? collection->Config() : nullptr;
    // Null is carried down this chain, so a missing record, config or next level all end in false.
    // The level comes from the save, and SaturatingAdd avoids the undefined behaviour of a plain
    // signed addition at the largest int.
    const auto next = config ? config->FindLevelUp(SaturatingAdd(collection->Level, 1)) : nullptr;
    // Each ghost must meet the cost by itself; a surplus of one does not make up for another. With
    // a GhostCost of 3, counts of 3 and 5 pass, but 5 and 2 fail.
    return next && std::ranges::all_of(config->Ghosts, [&](const auto& ghost) {
               const auto owned = FindUserGhostChar(ghost->UniqueNumber);
               return owned && owned->Count >= next->GhostCost;
           });
}

bool NetClientLogic::IsAvailableLevelUpAnyGhostCollection() const {
    // The walk goes over the workbook's collections, not the saved ones. Those without a saved
    // record are answered with false by the check for a single group.
    return std::ranges::any_of(Workbook().GhostCollectionDirector().GhostCollection, [&](const auto& collection) {
        return IsAvailableLevelUpGhostCollection(collection->GroupNumber);
    });
}

int NetClientLogic::GetUserGhostCollectionDamage() const {
    int damage = 0;
    for (const auto& collection : GetGhostCollection()) {
        // Inactive collections get a null config here, so the test below skips them together with
        // those that have no config.
        const auto config = collection->IsActive ? collection->Config() : nullptr;
        if (config) damage = SaturatingAdd(damage, config->FindDamage(collection->Level));
    }
    return damage;
}

std::shared_ptr<const UserGhostCaptureRewardsInfo> NetClientLogic::GetUserGhostCaptureRewardInfo() const {
    return Share(&PlayerGameDbSet::UserGhostCaptureInfo);
}

std::shared_ptr<const UserAchievementStatus> NetClientLogic::GetUserAchievementStatus(AchievementType type) const {
    return HasGame() ? accessor_->GetUserAchievementStatus(type) : nullptr;
}

std::shared_ptr<const UserGaugeEventInfo> NetClientLogic::GetUserGaugeEventInfo(int eventIndex) const {
    return HasGame() ? accessor_->GetUserEventGaugeStatus(eventIndex) : nullptr;
}

std::shared_ptr<const UserAttendanceRewardInfo> NetClientLogic::AttendanceRewardInfo() const {
    return Share(&PlayerGameDbSet::AttendanceReward);
}

std::shared_ptr<const UserMysteryBoxInfo> NetClientLogic::MysteryBoxInfo() const {
    return Share(&PlayerGameDbSet::MysteryBoxInfo);
}

std::shared_ptr<const UserIdleRewardInfo> NetClientLogic::GetIdleRewardStatus() const {
    return Share(&PlayerGameDbSet::UserIdleReward);
}

std::shared_ptr<const UserPassInfo> NetClientLogic::GetUserPassInfo(int group) const {
    return HasGame() ? accessor_->GetUserPassStatus(group) : nullptr;
}

// Tells only whether the step's goal is met; whether its rewards were already taken is checked in
// CheckPassRewardNoneReceive. The index comes before the group here, the reverse of
// GetPassConfigByIndex, and both are ints, so swapped arguments would still compile.
bool NetClientLogic::GetPassRewardAvailable(int index, int group) const {
    const auto step = HasGame() ? Workbook().FightModeConfigsManagement().GetPassConfigByIndex(group, index) : nullptr;
    if (!step) return false;

    const PlayerGameDbSet& db = accessor_->Dbset();
    const std::pair goal(step->Chapter, step->ConditionCount);
    switch (step->ConditionType) {
        case PassConditionType::NormalModeStage:
            // Chapter outranks stage, so position 3-1 meets a goal of 2-10. Standing at the goal
            // stage is enough, whereas GetIsStageCleared asks for a position beyond it.
            return std::pair(db.FightNormalInfo.ChapterNumber, db.FightNormalInfo.StageNumber) >= goal;
        case PassConditionType::StoryModeStage: {
            // Take Chapter 3, Stage 1, ClearStage 10: the 10 belongs to chapter 2. A goal in
            // chapter 2 is met since 3 > 2, but goal 3-5 is not, although comparing the pair 3-10
            // with it would say yes.
            const UserStoryModeInfo& story = db.StoryModeInfo;
            // A cleared stage beyond the current one is left over from the chapter before.
            if (story.ClearStage > story.Stage) return story.Chapter > step->Chapter;
            return std::pair(story.Chapter, story.ClearStage) >= goal;
        }
        // The best hero counts, not the active one, and the step's Chapter plays no part. The same
        // holds for Chapter in the defence mode case.
        case PassConditionType::HeroLevel: return GetUserHigiestHeroLevel() >= step->ConditionCount;
        case PassConditionType::DefenceModeStage: return db.FightDefenceInfo.StageNumber >= step->ConditionCount;
        default: return false;
    }
}

bool NetClientLogic::CheckPassRewardNoneReceive(int group) const {
    const auto* steps = HasGame() ? Workbook().FightModeConfigsManagement().GetPassGroupRewardList(group) : nullptr;
    if (!steps) return false;
    const auto taken = GetUserPassInfo(group);
    // The answer is true as soon as one step has its goal met and at least one of its two rewards
    // still untaken. A step counts as done only when both are taken, and its goal is then not
    // looked at.
    return std::ranges::any_of(*steps, [&](const auto& step) {
        const int index = step.first;
        const bool isDone =
            taken->CheckRewardReceiveStatus(false, index) && taken->CheckRewardReceiveStatus(true, index);
        return !isDone && GetPassRewardAvailable(index, group);
    });
}

std::shared_ptr<const DailyAdsRewardsInfo> NetClientLogic::GetUserDailyAdsRewardsInfo(int id) const {
    return HasGame() ? accessor_->FindDailyRewardsInfo(id) : nullptr;
}

bool NetClientLogic::IsAvailableGetDailyReward(int id) const {
    // Without a game there is no gift to take, so none is marked as waiting: the answer is false, not true.
    return DailyRewardOffer(id).IsAllowed();
}

std::shared_ptr<const UserGuaranteeInfo> NetClientLogic::GetUserGhostGuaranteeInfo(int id) const {
    return HasGame() ? accessor_->GetUserGhostGuaranteeStatus(id) : nullptr;
}

std::shared_ptr<const UserGuaranteeInfo> NetClientLogic::GetUserEquipItemGuaranteeInfo(int id) const {
    return HasGame() ? accessor_->GetUserEquipItemGuaranteeStatus(id) : nullptr;
}

std::shared_ptr<const UserPackageInfo> NetClientLogic::GetUserLevelPackageInfo(int id) const {
    return HasGame() ? accessor_->GetUserPackageInfo(id) : nullptr;
}

int NetClientLogic::GetDuplicateShopProduct(int product) const {
    // A count of 0 also stands for having no game, so ShopProductOffer checks HasGame before it
    // compares this count with the limit.
    return HasGame() ? accessor_->GetDuplicateShopProduct(product) : 0;
}

std::shared_ptr<const BuyTimeLimitProduct> NetClientLogic::GetBuyTimeLimitProduct(int product) const {
    return HasGame() ? accessor_->FindBuyTimeLimitProduct(product) : nullptr;
}

bool NetClientLogic::IsTimeLimitProductDue(const ShopProductTimeLimitConfig& offer) const {
    const auto taken = GetBuyTimeLimitProduct(offer.Product);
    // An offer without a purchase record is due at once. Otherwise the wait runs from AcquireTime,
    // and its end is included: with a LimitTime of 24, one taken at 10:00 is due again at exactly
    // 10:00 the next day.
    return !taken || taken->AcquireTime.AddHours(offer.LimitTime) <= TimeManager::Now();
}

bool NetClientLogic::HasShopRewardsWaiting() const {
    const auto isGiftDue = [&](const auto& gift) { return IsAvailableGetDailyReward(gift->UniqueNum); };
    const auto isHeldTicket = [&](const auto& item) {
        const auto held = GetUserCommonItemInfo(item->ItemNumber);
        // Only these two ticket types raise the notice. The count is tested as well as the record,
        // since a record with nothing left in it must not count as a ticket.
        return (item->ItemAttr == ItemType::EquipItemGachaTicket || item->ItemAttr == ItemType::GhostNormalTicket) &&
               held && held->Count > 0;
    };
    const auto isOfferDue = [&](const auto& offer) { return IsTimeLimitProductDue(*offer); };
    // The three sources are tried in turn and the first hit ends the search, so the answer does
    // not tell which of them is waiting.
    return std::ranges::any_of(Workbook().DailyRewardManagement().DailyAdsRewardsConfigs, isGiftDue) ||
           std::ranges::any_of(Workbook().InGameCommonItemConfigs(), isHeldTicket) ||
           std::ranges::any_of(Workbook().ShopProductTimeLimitList(), isOfferDue);
}

std::shared_ptr<const UserExchangeItemData> NetClientLogic::GetUserExchangeItemStatus(int group) const {
    return IsAvailable() ? accessor_->GetUserExchangeItemData(group) : nullptr;
}

int NetClientLogic::GetUserExchangeItemCount(int group, int index) const {
    // The -1 keeps an unavailable save apart from an offer used zero times. Callers that subtract
    // this count from a limit must rule that case out first, as ExchangeItemRefusal does.
    return IsAvailable() ? accessor_->GetUserExchangeItemCount(group, index) : -1;
}

}  // namespace Quondel
