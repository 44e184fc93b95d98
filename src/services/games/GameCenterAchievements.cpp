/*
 * Turns named ids into a list of score goals, then reports as complete those that a score has
 * reached. The goals must be calculated before a report, since both Report and IsCompleted work
 * from that list. Calculating them again also forgets which ones were already requested.
 */
#include "services/games/GameCenterAchievements.h"

#include <algorithm>

#include "base/Parse.h"
#include "services/ServiceClients.h"
#include "services/games/IGamesServicesClient.h"

namespace Quondel::GameCenter {

void GameCenterAchievements::CalcAchievementsGoalPoint(std::span<const GamesServicesIds::Entry> ids) {
    constexpr std::string_view Prefix = "achievement_";
    achievements_.clear();
    for (const auto& [name, id] : ids) {
        if (!name.starts_with(Prefix)) continue;
        const std::string_view rest = name.substr(Prefix.size());
        // The goal is the run of digits after the prefix: "achievement_500_points" gives 500,
        // while "achievement_first_ghost" has none and is left out.
        const int goal = ParseInt(rest.substr(0, rest.find_first_not_of("0123456789"))).value_or(0);
        if (goal > 0) achievements_.push_back({goal, std::string(id)});
    }
    std::ranges::stable_sort(achievements_, {}, &Achievement::GoalPoint);
}

void GameCenterAchievements::Report(std::int64_t score) {
    for (Achievement& achievement : achievements_) {
        // The list is sorted by goal, so no later entry can be within reach either.
        if (achievement.GoalPoint > score) break;
        if (achievement.IsCompletedRequest || IsCompleted(achievement.AchievementId)) continue;
        // Marked before the call, so a report that raises is not repeated with the next score.
        achievement.IsCompletedRequest = true;
        ServiceClients::Current().GamesServices->ReportProgress(achievement.AchievementId, 100);
    }
}

bool GameCenterAchievements::IsCompleted(std::string_view id) const {
    return std::ranges::count(achievements_, id, &Achievement::AchievementId) > 0 &&
           ServiceClients::Current().GamesServices->IsAchievementCompleted(id);
}

}  // namespace Quondel::GameCenter
