#pragma once

#include <set>

#include "services/games/IGamesServicesClient.h"

namespace Quondel {

/// The embedded games service: it signs in this machine's one profile, and logs the rest.
///
/// The profile is an app-data file of its own, so deleting the game's data leaves the player the same account.
class LocalGamesServices : public IGamesServicesClient, public Tracked {
public:
    void Activate() override;
    std::optional<GamesServicesPlayer> LocalPlayer() const override { return player_; }
    void SignIn(Delegate<void(GamesSignInStatus)> answer) override;

    void ShowAchievements() override;
    void ShowLeaderboard(std::string_view id) override;
    void ReportScore(std::int64_t score, std::string_view leaderboardId) override;
    void ReportProgress(std::string_view achievementId, double percent) override;
    bool IsAchievementCompleted(std::string_view achievementId) const override;

private:
    std::optional<GamesServicesPlayer> player_;
    std::set<std::string, std::less<>> completed_;
};

}  // namespace Quondel
