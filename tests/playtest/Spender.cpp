/*
 * Spends a player's possessions step by step through the OnExecute calls of NetClientLogic and
 * reports the difference between the holdings before and after. Each upgrade runs in Repeat, which
 * asks for an offer, tries it, and stops once it is no longer allowed or the call did not go
 * through. The steps share the player's purse, so their order decides who gets a possession that
 * several of them want. The results come back through callbacks that write to local variables, so
 * those callbacks have to run before the call returns.
 */
#include "playtest/Spender.h"

#include <algorithm>

#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

using Weapon = std::shared_ptr<const UserEquipItemData>;

/// More than any table has levels: a rule that takes a price and gives nothing cannot hold the player here.
constexpr int MostAttempts = 1000;

/// Calls the step while it goes through and the test holds.
void Repeat(FunctionRef<bool()> canPay, FunctionRef<bool()> step) {
    // The price is asked again before each step, since the step before it has changed both the
    // holdings and the level.
    for (int attempt = 0; attempt < MostAttempts && canPay(); ++attempt) {
        if (!step()) return;
    }
}

/// The owned weapons that the workbook knows, the higher grade first, then the higher level.
std::vector<Weapon> OwnedBestFirst(const NetClientLogic& player) {
    std::vector<Weapon> weapons = player.GetUserEquipItemList();
    // Has to come before the sort, which reads BaseConfig without a check for null.
    std::erase_if(weapons, [](const Weapon& weapon) {
        return weapon->Count <= 0 || !weapon->BaseConfig() || !weapon->FightBaseConfig();
    });
    // Grade outweighs level: grade 3 at level 1 comes before grade 2 at level 50. Equal weapons
    // keep the order of the player's list.
    std::ranges::stable_sort(weapons, std::ranges::greater(), [](const Weapon& weapon) {
        return std::pair(weapon->BaseConfig()->Grade, weapon->Level);
    });
    return weapons;
}

int WornIn(const NetClientLogic& player, int slot) {
    for (const Int2 pair : player.GetUserEquipedItemList()) {
        if (pair.X == slot) return pair.Y;
    }
    // Zero stands for an empty slot, which is why the callers test for a number above zero.
    return 0;
}

void ComposeAll(NetClientLogic& player) {
    player.OnExecuteUpgradeAllEquipItem({});
}

/// The best weapons go into the open slots; one that is worn and stays among the best keeps its slot, so that no
/// weapon is ever worn twice.
void WearTheBest(NetClientLogic& player) {
    // With three open slots, best weapons 7, 5 and 9, and 5 and 4 worn in slots 0 and 1, weapon 5
    // stays, slots 1 and 2 are free, and 7 and 9 go there in that order.
    const int open = player.FindUserActiveHeroChar()->AvailableEquipSlotCount();
    std::vector<Weapon> best = OwnedBestFirst(player);
    if (std::ssize(best) > open) best.resize(open);
    const auto isBest = [&](int id) { return std::ranges::count(best, id, &UserEquipItemData::Id) > 0; };

    std::vector<int> kept;
    std::vector<int> freeSlots;
    for (int slot = 0; slot < open; ++slot) {
        const int worn = WornIn(player, slot);
        if (worn > 0 && isBest(worn)) {
            kept.push_back(worn);
        } else {
            freeSlots.push_back(slot);
        }
    }
    // Cannot run past the end while equipping: kept and free slots together make up the open ones,
    // and the best are no more than those.
    auto slot = freeSlots.begin();
    for (const Weapon& weapon : best) {
        if (std::ranges::count(kept, weapon->Id) == 0) player.OnExecuteEquipUserEquipItem(weapon->Id, *slot++, {});
    }
    // What is left in a free slot is no longer owned.
    for (; slot != freeSlots.end(); ++slot) {
        if (WornIn(player, *slot) > 0) player.OnExecuteUnEquipUserEquipItem(*slot, {});
    }
}

void Reforge(NetClientLogic& player) {
    const auto hero = player.FindUserActiveHeroChar();
    Repeat([&] { return player.BaseArrowAdvanceOffer(hero->UniqueNumber).IsAllowed(); },
           [&] {
               bool isAttempted = false;
               // Only the first answer is used. The second is ignored, so the loop goes on for as
               // long as an attempt was made and another can be paid.
               player.OnExecuteAdvanceUserBaseArrow(hero->UniqueNumber, [&](bool tried, bool) { isAttempted = tried; });
               return isAttempted;
           });
}

std::shared_ptr<const UserCostumeData> WornCostume(const NetClientLogic& player) {
    const auto costume = player.GetUserCostumeInfo(player.FindUserActiveHeroChar()->Costume);
    // Null if there is no such costume, if it is not activated or if it has no configuration; both
    // costume steps then do nothing.
    return costume && costume->IsActivated() && costume->Config() ? costume : nullptr;
}

void AdvanceTheCostume(NetClientLogic& player) {
    const auto costume = WornCostume(player);
    if (!costume) return;
    Repeat([&] { return player.CostumeAdvanceOffer(costume->UniqueNumber).IsAllowed(); },
           [&] {
               bool isAttempted = false;
               player.OnExecuteAdvanceUserCostume(player.ActiveHeroNumber(), costume->UniqueNumber,
                                                  [&](bool tried, bool) { isAttempted = tried; });
               return isAttempted;
           });
}

void LevelTheCostume(NetClientLogic& player) {
    const auto costume = WornCostume(player);
    if (!costume) return;
    Repeat([&] { return player.CostumeLevelUpOffer(player.ActiveHeroNumber(), costume->UniqueNumber).IsAllowed(); },
           [&] {
               bool isDone = false;
               player.OnExecuteLevelUpHeroCostume(player.ActiveHeroNumber(), costume->UniqueNumber,
                                                  [&](bool done) { isDone = done; });
               return isDone;
           });
}

void LevelWeapon(NetClientLogic& player, const UserEquipItemData& weapon) {
    // Levels one weapon as far as the purse allows before the next gets its turn.
    Repeat([&] { return player.WeaponLevelUpOffer(weapon.Id).IsAllowed(); },
           [&] {
               bool isDone = false;
               player.OnExecuteLevelupUserEquipItem(weapon.Id, [&](bool done) { isDone = done; });
               return isDone;
           });
}

/// Every owned weapon adds its damage, and the worn ones their arrows too: those come first.
void LevelWeapons(NetClientLogic& player) {
    std::vector<Weapon> weapons = OwnedBestFirst(player);
    // Needs the slots that WearTheBest has set. Both halves keep their order, so the worn weapons
    // are levelled best first, and then the others likewise.
    std::ranges::stable_partition(weapons, [](const Weapon& weapon) { return weapon->Slot() >= 0; });
    for (const Weapon& weapon : weapons) LevelWeapon(player, *weapon);
}

void LevelTheHero(NetClientLogic& player) {
    const int hero = player.ActiveHeroNumber();
    Repeat([&] { return player.IsAvailableHeroLevelUp(hero); },
           [&] {
               bool isDone = false;
               player.OnExecuteHeroLevelup(hero, [&](bool done) { isDone = done; });
               return isDone;
           });
}

void LevelGhostCollections(NetClientLogic& player) {
    for (const auto& collection : Workbook().GhostCollectionDirector().GhostCollection) {
        const int group = collection->GroupNumber;
        Repeat([&] { return player.IsAvailableLevelUpGhostCollection(group); },
               [&] {
                   bool isDone = false;
                   player.OnExecuteGhostCollectionLevelUp(group, [&](bool done) { isDone = done; });
                   return isDone;
               });
    }
}

}  // namespace

Ledger HeldPossessions(const NetClientLogic& player) {
    Ledger held;
    // Starts at 1, so the value 0 is left out, and stops before NumValues. Types of which the
    // player holds nothing are listed as well.
    for (int type = 1; type < ToNumber(PossessionType::NumValues); ++type) {
        held[PossessionType(type)] = player.GetUserPossessionOf(PossessionType(type));
    }
    return held;
}

Ledger SpendOnTheHero(NetClientLogic& player) {
    // The steps below use the active hero without a check of their own, so nothing may run without
    // one.
    if (!player.HasGame() || !player.FindUserActiveHeroChar()) return {};
    // Must be taken before the first step, or what that step costs would be missing from the
    // answer.
    const Ledger before = HeldPossessions(player);
    ComposeAll(player);
    WearTheBest(player);
    Reforge(player);
    AdvanceTheCostume(player);
    LevelWeapons(player);
    LevelTheCostume(player);
    LevelTheHero(player);
    LevelGhostCollections(player);

    Ledger paid;
    for (const auto& [type, amount] : HeldPossessions(player)) {
        // 500 before and 120 after gives 380; 10 before and 12 after gives -2, a gain. Types that
        // did not change are left out.
        if (const int spent = before.Get(type) - amount; spent != 0) paid[type] = spent;
    }
    return paid;
}

}  // namespace Quondel
