#pragma once

#include <span>
#include <string_view>

/// The ids that the games service gave this game, under the names that the game knows them by.
namespace Quondel::GameCenter::GamesServicesIds {

struct Entry {
    std::string_view Name;
    std::string_view Value;
};

std::span<const Entry> All();
/// Empty when no id has that name.
std::string_view FindNameOf(std::string_view name);
inline std::string_view LeaderboardId() {
    return FindNameOf("leaderboard");
}

}  // namespace Quondel::GameCenter::GamesServicesIds
