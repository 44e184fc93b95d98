#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "framework/core/SingletonBehaviour.h"
#include "services/games/GameCenterAchievements.h"
#include "services/games/IGamesServicesClient.h"

namespace Quondel::GameCenter {

enum class AuthenticateResponseCode {
    None,
    NonInitialized,
    NetworkNotReachable,
    AlreadyConnecting,
    Success,
    Failed,
    TryCountOver,
    UserCanceled,
};

/// Signs the player in to the games service, whose identity names the backend account. There is no signing out.
class GameCenterLogic : public PX::SingletonBehaviour<GameCenterLogic> {
public:
    using SignInCallback = Delegate<void(AuthenticateResponseCode)>;

    static constexpr std::string_view GameCenterPlatformTag = "kq";
    /// The preference that is 1 from a cancelled sign-in until one succeeds.
    static constexpr const char* CanceledKey = "GameCenterCanceled";

    /// What to tell the player; empty for a code that needs no message.
    static std::string AuthenticateResponseCodeToString(AuthenticateResponseCode code);
    static std::string NeedGameCenterLoginMessage();
    static bool IsUserGameCenterCanceled();
    /// For a platform that lets the player sign out from its own screens.
    static void OnCallbackSignout();

    Event<GameCenterLogic&> OnSignIn;

    bool IsConnected() const;
    bool IsConnecting() const { return connecting_; }
    /// Whether the last series of attempts ran out.
    bool IsConnectedError() const { return connectedError_; }
    /// Connected, with both an id and a nickname.
    bool HasIdentity() const { return !GameCenterUserID().empty() && !GameCenterUserNickName().empty(); }

    // All four are empty while not connected. Never log or show an id: it is the backend account's only credential.

    std::string GameCenterUserID() const { return IsConnected() ? player_.Id : ""; }
    std::string GameCenterUserNickName() const { return IsConnected() ? player_.UserName : ""; }
    std::string GameCenterUserIDWithPlatformTag() const;
    std::string GameCenterUserNickNameWithPlatformTag() const;

    /// Signs in, unless the player has cancelled before.
    void OnFireTryAutoSign();
    /// One attempt, answered once. After four, the next call answers TryCountOver and starts the count again.
    void SignInAsync(SignInCallback callback, bool clearTrySignInCount = false);

    /// These two sign in first when they must. An empty id shows all leaderboards.
    void ShowAchievementsUI();
    void ShowLeaderboardUI(std::string id);
    void ReportCaptureAchievement(std::int64_t score);
    void ReportPuzzleScore(std::int64_t score);

protected:
    void Init() override;

private:
    Routine AttemptSignIn(SignInCallback callback);
    void AskPlatform(const SignInCallback& callback);
    void CompleteSignIn(AuthenticateResponseCode code, const SignInCallback& callback);
    void ShowScreen(Action show);

    GamesServicesPlayer player_;
    GameCenterAchievements achievements_;
    int trySignInCount_ = 0;
    bool connecting_ = false;
    bool connected_ = false;
    bool connectedError_ = false;
};

}  // namespace Quondel::GameCenter
