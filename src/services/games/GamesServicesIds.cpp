/*
 * Keeps the table of games-service ids and finds an id by a linear search for its name.
 */
#include "services/games/GamesServicesIds.h"

#include <algorithm>

#include "base/BuildSettings.h"

namespace Quondel::GameCenter::GamesServicesIds {

std::span<const Entry> All() {
    // Static because the returned span only points at the entries, which must outlive the call.
    static const Entry entries[] = {{"achievement_first_ghost", BuildSettings::FirstGhostAchievementId}};
    return entries;
}

std::string_view FindNameOf(std::string_view name) {
    const std::span<const Entry> entries = All();
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    return entry == entries.end() ? "" : entry->Value;
}

}  // namespace Quondel::GameCenter::GamesServicesIds
