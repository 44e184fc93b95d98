/*
 * Tells whether the records of a saved game find their rows in the workbook, and logs those that
 * do not. The checks call the records' own lookups and take a null for missing. LogUnknownRecords
 * runs them over the lists, heroes through IsPlayable and the rest through IsKnown, and leaves the
 * game unchanged.
 */
#include "playerdata/records/KnownRecords.h"

#include <algorithm>

#include "base/Log.h"

namespace Quondel::inline NetDatastructure {
namespace {

template <Checked Record>
void LogUnknown(const Rows<Record>& rows, std::string_view kind) {
    for (const auto& record : rows) {
        if (record && !IsKnown(*record)) {
            Log::Warning("The saved game's {0} {1} is not in the workbook: it is kept, but left out of play", kind,
                         record->Key());
        }
    }
}

}  // namespace

bool IsKnown(const UserEquipItemData& weapon) {
    // All four rows must be there, so a weapon with its base rows but none for its level is
    // unknown.
    return weapon.BaseConfig() && weapon.FightBaseConfig() && weapon.LevelConfig() && weapon.FightLevelPropertyConfig();
}

bool IsKnown(const UserCostumeData& costume) {
    // Only the item row counts: a level without a row does not make the costume unknown.
    return costume.Config() != nullptr;
}

bool IsKnown(const UserGhostCharInfo& ghost) {
    return ghost.Config() != nullptr;
}

bool IsKnown(const UserGhostCollectionInfo& collection) {
    return collection.Config() != nullptr;
}

bool IsKnown(const UserCommonItemInfo& item) {
    return item.Config() != nullptr;
}

bool IsKnown(const UserActiveItemInfo& item) {
    return item.Config() != nullptr;
}

bool IsKnown(const UserFightInstantBuffInfo& buff) {
    return buff.Config() != nullptr;
}

bool IsPlayable(const UserHeroCharInfo& hero) {
    // The level is not asked about, so a hero at a level without a row still passes.
    return hero.Config() != nullptr;
}

bool HoldsPlayableHero(const PlayerGameDbSet& db, int number) {
    // The rows are pointers that may be null, so that test must stay ahead of the others.
    return std::ranges::any_of(
        db.Heros, [number](const auto& hero) { return hero && hero->UniqueNumber == number && IsPlayable(*hero); });
}

bool HoldsPlayableHero(const PlayerGameDbSet& db) {
    return std::ranges::any_of(db.Heros, [](const auto& hero) { return hero && IsPlayable(*hero); });
}

void LogUnknownRecords(const PlayerGameDbSet& db) {
    // A weapon's key is its number in the saved game; the workbook's number and its level say what is missing.
    for (const auto& weapon : db.EquipItems) {
        if (weapon && !IsKnown(*weapon)) {
            Log::Warning(
                "The saved game's weapon {0}, {1} at level {2}, is not in the workbook: it is kept, but left "
                "out of play",
                weapon->Id, weapon->ItemUniqueId, weapon->Level);
        }
    }
    for (const auto& hero : db.Heros) {
        if (hero && !IsPlayable(*hero)) {
            Log::Warning("The saved game's hero {0} is not in the workbook: it is kept, but cannot be played",
                         hero->UniqueNumber);
        }
    }
    const int active = ToNumber(db.CurrentHero);
    // Fails for an active hero without a record as well as for one that the workbook lacks; the
    // loop above has then logged the second kind already.
    if (!HoldsPlayableHero(db, active)) {
        Log::Warning("The saved game holds no playable record of its hero {0}, which is not shown", active);
    }
    LogUnknown(db.CostumeData, "costume");
    LogUnknown(db.Ghosts, "ghost");
    LogUnknown(db.GhostCollection, "ghost collection");
    LogUnknown(db.CommonItems, "item");
    LogUnknown(db.ActiveItems, "active item");
    LogUnknown(db.FightInstantBuffInfo, "fight buff");
}

}  // namespace Quondel::inline NetDatastructure
