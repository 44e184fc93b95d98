/*
 * Runs the sign-in to the games service as a small state machine, and lets screens and score
 * reports through according to its state. SignInAsync turns away calls that cannot start an
 * attempt; otherwise AttemptSignIn waits briefly, AskPlatform puts the question, and
 * CompleteSignIn records the result and answers the caller. A stored preference remembers a
 * cancelled sign-in across runs and holds back the automatic one. Screens may start a sign-in, but
 * reports never do.
 */
#include "services/games/GameCenterLogic.h"

#include "app/AppContext.h"
#include "base/Log.h"
#include "config/ConfigContext.h"
#include "engine/platform/Platform.h"
#include "services/ServiceClients.h"

namespace Quondel::GameCenter {
namespace {

using enum AuthenticateResponseCode;

constexpr int MaxAttempts = 4;
constexpr float AttemptDelaySeconds = 0.5f;

IGamesServicesClient& Client() {
    return *ServiceClients::Current().GamesServices;
}

bool IsOnline() {
    return Platform::Current().IsNetworkReachable;
}

int CanceledPreference() {
    return Platform::Current().Preferences.GetInt(GameCenterLogic::CanceledKey);
}

void SetCanceled(bool canceled) {
    Platform::Current().Preferences.SetInt(GameCenterLogic::CanceledKey, canceled);
}

// Gives "kq.Archer" for the separator "." and the name "Archer". Empty text stays empty, so a bare
// tag is never taken for an identity.
std::string Tagged(std::string_view separator, const std::string& text) {
    return text.empty() ? "" : Format("{0}{1}{2}", GameCenterLogic::GameCenterPlatformTag, separator, text);
}

}  // namespace

std::string GameCenterLogic::AuthenticateResponseCodeToString(AuthenticateResponseCode code) {
    switch (code) {
        case NonInitialized: return Translate("gamecenter/error/aos/nonInitialized"_key);
        case NetworkNotReachable: return Translate("error/notreachable"_key);
        case AlreadyConnecting: return Translate("gamecenter/error/aos/connecting"_key);
        case Failed:
        case TryCountOver: return Translate("gamecenter/error/aos/loginfailed"_key);
        case UserCanceled: return NeedGameCenterLoginMessage();
        default: return "";
    }
}

std::string GameCenterLogic::NeedGameCenterLoginMessage() {
    return Translate("gamecenter/error/aos/needlogin"_key);
}

bool GameCenterLogic::IsUserGameCenterCanceled() {
    return CanceledPreference() == 1;
}

// Only the preference changes here, which holds back later automatic sign-ins; IsConnected()
// notices the loss through the client's LocalPlayer().
void GameCenterLogic::OnCallbackSignout() {
    if (!AppContext::IsAvailable()) return;
    SetCanceled(true);
    Log::Info("OnCallbackSignout");
}

void GameCenterLogic::Init() {
    Log::Guard("the start of the games services", [] { Client().Activate(); });
}

bool GameCenterLogic::IsConnected() const {
    // Both must hold: an attempt has succeeded here, and the service still has a player now.
    return connected_ && Client().LocalPlayer();
}

std::string GameCenterLogic::GameCenterUserIDWithPlatformTag() const {
    return Tagged("", GameCenterUserID());
}

std::string GameCenterLogic::GameCenterUserNickNameWithPlatformTag() const {
    return Tagged(".", GameCenterUserNickName());
}

void GameCenterLogic::OnFireTryAutoSign() {
    if (CanceledPreference() != 0) return Log::Info("AutoSignGameCenterCanceled");
    SignInAsync(nullptr);
}

void GameCenterLogic::SignInAsync(SignInCallback callback, bool clearTrySignInCount) {
    if (IsConnected()) return callback(Success);
    if (connecting_) return callback(AlreadyConnecting);
    // The first attempt goes ahead even without a network; only later ones are turned away for it,
    // and they do not use up the count.
    if (trySignInCount_ > 0 && !IsOnline()) return callback(NetworkNotReachable);

    if (clearTrySignInCount) {
        trySignInCount_ = 0;
        connectedError_ = false;
    } else if (trySignInCount_ >= MaxAttempts) {
        // With four attempts counted, this call starts none and sets the count back to 0, so the
        // next call can try again. The error flag stays up until a call asks for the count to be
        // cleared.
        trySignInCount_ = 0;
        connectedError_ = true;
        Log::Error("GameCenterLogic.SingInError");
        return callback(TryCountOver);
    }
    StartRoutine(AttemptSignIn(std::move(callback)));
}

Routine GameCenterLogic::AttemptSignIn(SignInCallback callback) {
    // Until CompleteSignIn lowers this, other callers are answered AlreadyConnecting, so every
    // path from here must end there.
    connecting_ = true;
    Log::Info("GameCenterLogic.SingIn = {0}", trySignInCount_);
    co_await WaitSeconds(AttemptDelaySeconds);
    ++trySignInCount_;
    AskPlatform(callback);
}

void GameCenterLogic::AskPlatform(const SignInCallback& callback) {
    Log::Info("TryGameCenterLogin..");
    // The service may already have a player, in which case there is nothing to ask.
    if (Client().LocalPlayer()) return CompleteSignIn(Success, callback);

    // The callback is captured by copy, because the answer comes in a later frame, when the
    // routine that owns the referenced one has ended.
    const auto receive = [this, callback](GamesSignInStatus status) {
        if (status == GamesSignInStatus::Success) return CompleteSignIn(Success, callback);
        const bool canceled = status == GamesSignInStatus::Canceled;
        Log::Error("The games services did not sign in: {0}", canceled ? "Canceled" : "InternalError");
        CompleteSignIn(canceled ? UserCanceled : Failed, callback);
    };
    const bool started = Log::Guard("the games-services sign-in", [&] { Client().SignIn({this, receive}); });
    // A sign-in that raises never answers, so the failure is reported here; otherwise connecting_
    // would stay set and block every later attempt.
    if (!started) CompleteSignIn(Failed, callback);
}

void GameCenterLogic::CompleteSignIn(AuthenticateResponseCode code, const SignInCallback& callback) {
    // The state is settled before anyone is told, so a callback may start another attempt at once.
    connecting_ = false;
    connected_ = code == Success;
    if (connected_) {
        // Stored before OnSignIn fires, so that listeners can already read the id and nickname.
        player_ = Client().LocalPlayer().value_or(GamesServicesPlayer());
        Log::Info("Signed in to the games services as {0}", player_.UserName);
        // Guarded so that a listener that raises cannot keep the preference from being reset or
        // the caller from being answered.
        Log::Guard("a listener to the sign-in", [this] { OnSignIn.Fire(*this); });
        SetCanceled(false);
    } else {
        Log::Error("GameCenterLogic.Try SingIn {0}", trySignInCount_);
        // Other failures leave the preference as it was, so automatic sign-in is held back only by
        // the player's own choice.
        if (code == UserCanceled) SetCanceled(true);
    }
    callback(code);
}

void GameCenterLogic::ShowAchievementsUI() {
    Log::Info("ShowAchievementsUI..");
    ShowScreen([] { Client().ShowAchievements(); });
}

void GameCenterLogic::ShowLeaderboardUI(std::string id) {
    Log::Info("ShowLeaderboardUI..");
    ShowScreen([id] { Client().ShowLeaderboard(id); });
}

void GameCenterLogic::ShowScreen(Action show) {
    if (!IsOnline()) return;
    // When already connected, the callback runs inside this call and the screen opens at once. The
    // cancelled preference is not consulted, as the player asked for the screen.
    SignInAsync([show](AuthenticateResponseCode code) {
        if (code == Success) show();
    });
}

void GameCenterLogic::ReportCaptureAchievement(std::int64_t score) {
    // A score that arrives while offline or signed out is dropped, not kept for later.
    if (!IsOnline() || !IsConnected()) return;
    Log::Guard("an achievement's report", [&] { achievements_.Report(score); });
}

void GameCenterLogic::ReportPuzzleScore(std::int64_t score) {
    if (!IsOnline() || !IsConnected()) return;
    Log::Guard("a score's report", [&] { Client().ReportScore(score, GamesServicesIds::LeaderboardId()); });
}

}  // namespace Quondel::GameCenter
