#pragma once

#include "playerdata/records/PlayerGameDbSet.h"

namespace Quondel::inline NetDatastructure {

// Whether the workbook knows what a record of the saved game names: a weapon and its level, a costume, a ghost, a
// collection, an item. A record that it does not know, such as one that a later build added or a hand altered, stays in
// the file, but the game neither shows nor fights with it.

bool IsKnown(const UserEquipItemData& weapon);
bool IsKnown(const UserCostumeData& costume);
bool IsKnown(const UserGhostCharInfo& ghost);
bool IsKnown(const UserGhostCollectionInfo& collection);
bool IsKnown(const UserCommonItemInfo& item);
bool IsKnown(const UserActiveItemInfo& item);
bool IsKnown(const UserFightInstantBuffInfo& buff);

/// Whether the workbook has the hero, so that it can be played. A hero that it lacks stays in the file, and a game
/// without one that it can play is played with the hero that a new game begins with.
bool IsPlayable(const UserHeroCharInfo& hero);
/// Whether the game holds a hero of that number that it can play.
bool HoldsPlayableHero(const PlayerGameDbSet& db, int number);
/// Whether it holds any.
bool HoldsPlayableHero(const PlayerGameDbSet& db);

template <class Record>
concept Checked = requires(const Record& record) {
    IsKnown(record);
};

/// Logs each record that names what the workbook lacks, and an active hero without a playable record, once for a game
/// that is taken up.
void LogUnknownRecords(const PlayerGameDbSet& db);

}  // namespace Quondel::inline NetDatastructure
