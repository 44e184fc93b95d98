#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Delegate.h"

namespace Quondel {

struct GamesServicesPlayer {
    /// The backend account's credential is made from it: never log or show it.
    std::string Id;
    std::string UserName;
    std::string AvatarUrl;
};

enum class GamesSignInStatus { Success, Canceled, InternalError };

/// The platform's games service, which knows who is playing.
class IGamesServicesClient {
public:
    virtual ~IGamesServicesClient() = default;

    virtual void Activate() = 0;
    /// None until a player is authenticated.
    virtual std::optional<GamesServicesPlayer> LocalPlayer() const = 0;
    /// Answers once, in a later frame; or raises, and never answers, when it cannot start.
    virtual void SignIn(Delegate<void(GamesSignInStatus)> answer) = 0;

    virtual void ShowAchievements() = 0;
    /// All of them for an empty id.
    virtual void ShowLeaderboard(std::string_view id) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId) = 0;
    virtual void ReportProgress(std::string_view achievementId, double percent) = 0;
    virtual bool IsAchievementCompleted(std::string_view achievementId) const = 0;
};

}  // namespace Quondel
