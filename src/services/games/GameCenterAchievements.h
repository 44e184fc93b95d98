#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "services/games/GamesServicesIds.h"

namespace Quondel::GameCenter {

/// The games service's achievements that are won by reaching a score.
class GameCenterAchievements {
public:
    /// Takes the ids that are named "achievement_" and a score.
    void CalcAchievementsGoalPoint(std::span<const GamesServicesIds::Entry> ids);
    /// Completes, once a run, each one that the score reaches.
    void Report(std::int64_t score);
    bool IsCompleted(std::string_view id) const;

private:
    struct Achievement {
        int GoalPoint = 0;
        std::string AchievementId;
        bool IsCompletedRequest = false;
    };

    /// The lowest goal first.
    std::vector<Achievement> achievements_;
};

}  // namespace Quondel::GameCenter
