/*
 * Applies changes to what a player owns and has reached: heroes, costumes, weapons, ghosts and
 * ghost collections. Each kind sits in a list of shared records, where GetOrAdd makes a missing
 * record and GetValue does not, so the choice between them decides whether an unknown number is
 * taken in or turned away. Weapon gains and upgrades both go through AddWeaponCopies, and a new
 * ghost leads on to the check for a completed collection. Methods that write straight into db_
 * mark it dirty themselves.
 */
#include <algorithm>

#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/NumberLists.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {

void UserGameDbAccessor::OnUpdateActiveCurrentHero(int hero) {
    // A value without a name could not be written, and every later save would fail.
    if (hero <= ToNumber(HeroIds::None) || hero >= ToNumber(HeroIds::NumValues)) return;
    db_->CurrentHero = static_cast<HeroIds>(hero);
    SetDirty();
}

std::shared_ptr<const UserHeroCharInfo> UserGameDbAccessor::OnUpdateHeroChar(int number, int level) {
    const auto hero = heroes_.GetOrAdd(number);
    hero->Level = level;
    return hero;
}

void UserGameDbAccessor::OnExecuteAdvanceUserBaseArrow(int heroNum, int level) {
    // The whole record is passed so that a hero missing from the list starts at level 1.
    heroes_.GetOrAdd(UserHeroCharInfo{.UniqueNumber = heroNum, .Level = 1})->ArrowAdvanceLevel = level;
}

std::shared_ptr<const UserCostumeData> UserGameDbAccessor::GetUserCostumeInfo(int id) {
    return costumes_.GetOrAdd(id);
}

// Null tells the caller that the costume is locked. Its record is in the list even then, since
// GetOrAdd comes before the check.
std::shared_ptr<const UserCostumeData> UserGameDbAccessor::OnExecuteCostumeLevelUp(int id) {
    const auto costume = costumes_.GetOrAdd(id);
    if (!costume->IsUnlocked) return nullptr;
    AddSaturating(costume->Level, 1);
    SetRequireBackup();
    return costume;
}

bool UserGameDbAccessor::OnExecuteCostumeAdvanceLevelUp(int id, int level) {
    const auto costume = costumes_.GetOrAdd(id);
    if (!costume->IsUnlocked) return false;
    costume->AdvanceLevel = level;
    SetRequireBackup();
    return true;
}

// Does not ask whether the costume is unlocked; OnExecuteEquipCostume checks that first. An
// unknown hero is not added, and the costume list then stays untouched too.
bool UserGameDbAccessor::OnUpdateChangeHeroCostume(int heroId, int costumeId) {
    const auto hero = heroes_.GetValue(heroId);
    if (hero) hero->Costume = costumes_.GetOrAdd(costumeId)->UniqueNumber;
    return hero != nullptr;
}

bool UserGameDbAccessor::OnExecuteEquipCostume(int heroId, int costumeId) {
    return costumes_.GetOrAdd(costumeId)->IsUnlocked && OnUpdateChangeHeroCostume(heroId, costumeId);
}

// Sets the lock outright: with both flags false an unlocked costume is locked again, though its
// level stays. An open costume is lifted to at least level 1, so one already at level 4 keeps 4.
void UserGameDbAccessor::OnUpdateCostumeInfo(int id, bool unlocked, bool isPurchased) {
    const auto costume = costumes_.GetOrAdd(id);
    costume->IsUnlocked = unlocked || isPurchased;
    if (costume->IsUnlocked) costume->Level = std::max(costume->Level, 1);
}

// Answers true only on the call that opens the costume. With an UnlockAmount of 10 and 8 counted
// so far, a count of 3 makes 11 and unlocks it; later calls stop at the first check. Counts that
// come before AvailableTime are dropped, not saved up.
bool UserGameDbAccessor::OnApplyCostumeUnlockConditionCount(int id, int count) {
    const auto costume = costumes_.GetOrAdd(id);
    const auto config = costume->Config();
    if (costume->IsUnlocked || !config || TimeManager::Now() < config->AvailableTime) return false;

    AddSaturating(costume->ConditionCount, count);
    const auto feat = costume->UnlockConfig();
    if (!feat || costume->ConditionCount < feat->UnlockAmount) return false;
    OnUpdateCostumeInfo(id, true, false);
    return true;
}

// Searches from the back, so if several records share an ItemUniqueId, the last one in the list is
// found.
std::shared_ptr<UserEquipItemData> UserGameDbAccessor::FindWeapon(int uniqueId) const {
    const auto& owned = weapons_.Items();
    const auto last = std::ranges::find(owned.rbegin(), owned.rend(), uniqueId, &UserEquipItemData::ItemUniqueId);
    return last == owned.rend() ? nullptr : *last;
}

UserEquipItemData& UserGameDbAccessor::AddWeaponCopies(int uniqueId, int count) {
    std::shared_ptr<UserEquipItemData> weapon = FindWeapon(uniqueId);
    if (!weapon) {
        // Starts at the number of records plus one and climbs past ids in use. With ids 1, 2 and 4
        // it starts at 4, which is taken, so the new record gets 5.
        int id = weapons_.Count() + 1;
        while (weapons_.HasValue(id)) ++id;
        weapon = weapons_.GetOrAdd(UserEquipItemData{.Id = id, .ItemUniqueId = uniqueId, .Level = 1});
    }
    // A negative count takes copies away but stops at 0: 2 copies less 5 leaves 0. The record
    // itself stays in the list.
    weapon->Count = std::max(0, SaturatingAdd(weapon->Count, count));
    return *weapon;
}

std::vector<Int2> UserGameDbAccessor::GetUserEquipedItemList(int heroId) {
    const auto hero = heroes_.GetValue(heroId);
    if (!hero) return {};
    // Slots are made on first asking, one for each entry of SlotOpenLevel, numbered from 0 and
    // holding 0 for no weapon. The caller gets a copy of the list, so changing it equips nothing.
    if (const auto config = hero->EquipItems.empty() ? hero->Config() : nullptr) {
        for (int slot = 0; slot < std::ssize(config->SlotOpenLevel); ++slot) hero->EquipItems.push_back({slot, 0});
    }
    return hero->EquipItems;
}

void UserGameDbAccessor::OnExecuteAddUserEquipItem(int uniqueId, int count) {
    AddWeaponCopies(uniqueId, count);
    // Taking copies away is no acquisition and must not reach the event and achievement counts.
    if (count <= 0) return;
    OnApplyUserEventGaugeStatus(EventQuestCondition::AcquireWeapon, count);
    OnApplyUserAchievementCount(AchievementType::AcquireWeapon, count);
}

void UserGameDbAccessor::OnExecuteLevelUpUserEquipItem(int id) {
    const auto weapon = weapons_.GetValue(id);
    if (weapon && weapon->FightBaseConfig()) AddSaturating(weapon->Level, 1);
}

// Goes all the way back to level 1, not down by one.
void UserGameDbAccessor::OnExecuteLevelDownUserEquipItem(int id) {
    const auto weapon = weapons_.GetValue(id);
    if (weapon && weapon->FightBaseConfig()) weapon->Level = 1;
}

// Trades UpgradeItemCount copies of one weapon for a single copy of UpgradeItemId. With 7 copies
// and a price of 5, 2 remain. The answer is the record id of the upgraded weapon, or -1 when
// nothing was changed.
int UserGameDbAccessor::OnExecuteUpgradeUserEquipItem(int id) {
    const auto source = weapons_.GetValue(id);
    const auto config = source ? source->BaseConfig() : nullptr;
    if (!config || config->UpgradeItemCount <= 0 || source->Count < config->UpgradeItemCount) return -1;

    const int upgraded = AddWeaponCopies(config->UpgradeItemId, 1).Id;
    source->Count -= config->UpgradeItemCount;
    if (const auto hero = source->Count == 0 ? heroes_.GetValue(ActiveCurrentHero()) : nullptr) {
        for (Int2& worn : hero->EquipItems) {
            // Slots hold record ids, not unique ids. 0 is the same mark for an empty slot that
            // GetUserEquipedItemList fills in.
            if (worn.Y == id) worn.Y = 0;
        }
    }
    return upgraded;
}

bool UserGameDbAccessor::OnExecuteEquipUserEquipItem(int heroId, int id, int slot) {
    const auto hero = heroes_.GetValue(heroId);
    if (!hero) return false;
    PairedWith(hero->EquipItems, slot) = id;
    // Keeps the list in slot order, whichever slot was filled first.
    std::ranges::stable_sort(hero->EquipItems, {}, &Int2::X);
    return true;
}

bool UserGameDbAccessor::OnUpdateGhostChar(int number, int count) {
    // Has to be read before GetOrAdd, after which the ghost is known in any case.
    const bool isNew = !ghosts_.HasValue(number);
    if (isNew && count < 0) return false;

    const auto ghost = ghosts_.GetOrAdd(number);
    ghost->Count = std::max(0, SaturatingAdd(ghost->Count, count));
    // Owning is judged by the record and not by its count, so only a ghost's first arrival can
    // complete a collection. The record is in the list by now, so the check sees it.
    if (isNew) AddCollectionIfComplete(number);
    if (count > 0) {
        OnApplyUserAchievementCount(AchievementType::CollectGhost, count);
        OnApplyUserEventGaugeStatus(EventQuestCondition::CollectGhost, count);
    }
    return true;
}

void UserGameDbAccessor::AddCollectionIfComplete(int ghostNumber) {
    const auto config = Workbook().FindGhostConfig(ghostNumber);
    const auto collection = config ? config->Collection() : nullptr;
    const auto isOwned = [this](const auto& ghost) { return ghosts_.HasValue(ghost->UniqueNumber); };
    if (collection && std::ranges::all_of(collection->Ghosts, isOwned)) collections_.GetOrAdd(collection->GroupNumber);
}

// The collection must be in the list already, as AddCollectionIfComplete puts it there; a level up
// also switches it on.
bool UserGameDbAccessor::OnUpdateGhostCollectionLevelUp(int group, int level) {
    const auto collection = collections_.GetValue(group);
    if (!collection) return false;
    collection->IsActive = true;
    collection->Level = level;
    SetRequireBackup();
    return true;
}

void UserGameDbAccessor::OnUpdateGhostCaptureRewardInfo(int rewardIndex) {
    db_->UserGhostCaptureInfo.OnUpdateCaptureReward(rewardIndex);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateGhostCaptureRewardGaugeInfo(int captureCount) {
    db_->UserGhostCaptureInfo.OnUpdateCaptureCount(captureCount);
    SetDirty();
}

}  // namespace Quondel::inline NetDatastructure
