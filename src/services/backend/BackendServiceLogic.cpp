/*
 * Runs the player's backend account, cloud save, leaderboards and event log through a client that
 * answers by callback. An operation usually passes through SignIn or SignInOnline, which logs in
 * if needed and then runs the request as a continuation. Backend errors mostly end in ReportThen,
 * which records the reason, handles a ban and then runs the caller's failure action. SignIn needs
 * a sign-up id, which comes from OnFireInitUserIDAndName directly or through a registration.
 */
#include "services/backend/BackendServiceLogic.h"

#include "app/AppContext.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "config/ConfigContext.h"
#include "engine/EngineLocal.h"
#include "engine/platform/Platform.h"
#include "framework/dialogs/MessageBox.h"
#include "services/ServiceClients.h"
#include "services/games/GameCenterLogic.h"

namespace Quondel {
namespace {

using GameCenter::AuthenticateResponseCode;
using GameCenter::GameCenterLogic;

constexpr std::string_view SavedGameKey = "dbset";
constexpr int TopListLength = 30;
constexpr int MaxGameCenterLoadAttempts = 6;
constexpr float ToastSeconds = 1.5f;

struct MessageBoxes : BackendMessages {
    MessageBoxes() {
        ShowToast = [](std::string_view text) { MessageBox::ShowMessage(text, ToastSeconds); };
        ShowOKMessage = MessageBox::ShowOKMessage;
    }
};

// Messages() hands out a writable reference to this, so replacing its functions redirects the
// toasts and dialogs raised below.
EngineLocal<MessageBoxes> messages;

IBackendClient& Client() {
    return *ServiceClients::Current().Backend;
}

bool IsOnline() {
    return Platform::Current().IsNetworkReachable;
}

/// Answers a callback with its failure value: false, none or Failed.
template <class... Values>
Action Failing(Delegate<void(Values...)> callback) {
    // Each argument is value-initialized: a Done gets false, and the rename callback gets false
    // with an empty name.
    return [callback] { callback(Values()...); };
}

PlayerDefenceLeaderBoardEntry ToEntry(const BackendRanking& ranking, const BackendRanking::Row& row,
                                      const std::string& thisPlayerId) {
    // The version goes up by one, and so does the position if the value is above 0: position 4
    // with value 120 becomes 5, but with value 0 it stays 4.
    return {
        .Version = ranking.Version + 1,
        .Position = row.Value > 0 ? row.Position + 1 : row.Position,
        .ServerNickName = row.Player.DisplayName,
        .ReportStatistics = row.Value,
        .IsThisPlayer = row.Player.PlayerId == thisPlayerId,
    };
}

std::shared_ptr<PlayerFightDefenceLeaderBoard> ToBoard(const BackendRanking& ranking, const std::string& thisPlayerId) {
    auto board = std::make_shared<PlayerFightDefenceLeaderBoard>();
    // MinValue stands for a ranking without a reset time, so readers must not take it for a real
    // date.
    board->NextResetTimeUTC = ranking.NextResetUtc.value_or(DateTime::MinValue());
    board->UpdateTime = ConfigContext::Current().Now();
    board->Version = ranking.Version + 1;
    for (const auto& row : ranking.Rows) board->Leaderboard.push_back(ToEntry(ranking, row, thisPlayerId));
    return board;
}

}  // namespace

BackendMessages& BackendServiceLogic::Messages() {
    return *messages;
}

void BackendServiceLogic::Init() {
    Client().SetTitleId(BuildSettings::BackendTitleId);
}

// The account

bool BackendServiceLogic::IsConnected() const {
    // The client is asked each time, because its session can end while signedIn_ and the user id
    // still stand.
    return signedIn_ && !account_.UserID.empty() && Client().IsLoggedIn();
}

void BackendServiceLogic::OnFireInitUserIDAndName(std::string signUpId, std::string signUpName) {
    account_.SignUpID = std::move(signUpId);
    signUpDisplayName_ = std::move(signUpName);
}

void BackendServiceLogic::OnExecuteAuthenticate(Done callback) {
    if (IsConnected()) return callback(true);
    SignIn([callback] { callback(true); }, Failing(callback));
}

void BackendServiceLogic::SignIn(Action signedIn, Action failed) {
    // The first reason that applies wins. The network is tested only without a live session, so a
    // connected player passes here even when offline. A refusal is kept in lastFailure_ but not
    // logged, unlike a backend error.
    const char* refusal = !AppContext::IsAvailable()      ? "the game is closing"
                          : connecting_                   ? "a registration is under way"
                          : account_.SignUpID.empty()     ? "there is no account to sign in with"
                          : !IsConnected() && !IsOnline() ? "there is no network"
                                                          : nullptr;
    if (refusal) {
        lastFailure_ = refusal;
        return failed();
    }
    if (IsConnected()) return signedIn();

    const auto succeed = [this, signedIn](const BackendProfile& profile) {
        // The account has to be filled in before the continuation runs, since that may rely on
        // IsConnected or UserID.
        CompleteSignIn(profile);
        signedIn();
    };
    const auto fail = [this, failed](const BackendError& error) {
        if (error.Code == BackendError::AccountBanned) Log::Info("Banned");
        // Cleared before the failure is passed on, so the caller's action already sees the player
        // as signed out.
        signedIn_ = false;
        ReportThen(failed)(error);
    };
    Client().LogIn(account_.SignUpID, {{this, succeed}, {this, fail}});
}

void BackendServiceLogic::SignInOnline(Action signedIn, Action failed) {
    // SignIn would let a live session through without this test.
    if (!IsOnline()) {
        lastFailure_ = "there is no network";
        return failed();
    }
    SignIn(std::move(signedIn), std::move(failed));
}

void BackendServiceLogic::CompleteSignIn(const BackendProfile& profile) {
    // The sign-up name is sent only if the backend has no name yet. The sign-in does not wait for
    // the reply, and the name is adopted locally even if the backend rejects it.
    if (!signUpDisplayName_.empty() && profile.DisplayName.empty()) {
        const auto adopt = [this](std::monostate) { account_.DisplayName = signUpDisplayName_; };
        const auto adoptAnyway = [adopt](const BackendError& error) {
            Log::Error(error.Message);
            adopt({});
        };
        Client().SetDisplayName(signUpDisplayName_, {{this, adopt}, {this, adoptAnyway}});
    }
    account_.UserID = profile.PlayerId;
    signedIn_ = true;
}

void BackendServiceLogic::OnExecuteRegisterWithGameCenter(std::string userId, std::string userName,
                                                          AccountCallback callback) {
    if (userId.empty() || connecting_ || !IsOnline()) return callback(std::nullopt);
    if (IsConnected()) return callback(account_);

    const auto succeed = [=, this](const BackendProfile& profile) {
        // The new sign-up id is stored only after its login has succeeded, so a failed
        // registration leaves the earlier one in place.
        OnFireInitUserIDAndName(userId, userName);
        CompleteRegistration(profile, callback);
    };
    const auto fail = [this, callback](const BackendError& error) {
        // Both flags fall before the callback runs; with connecting_ still set, a retry from
        // inside it would be refused.
        signedIn_ = connecting_ = false;
        ReportThen(Failing(callback))(error);
    };
    // Until one of the replies clears this, SignIn and further registrations are refused.
    connecting_ = true;
    Client().LogIn(userId, {{this, succeed}, {this, fail}});
}

// Unlike CompleteSignIn, this holds the answer back until the naming request has ended, so the
// callback receives the account with its name. If naming fails, the error is logged and the
// account is still handed over, because the login itself succeeded.
void BackendServiceLogic::CompleteRegistration(const BackendProfile& profile, const AccountCallback& callback) {
    account_.UserID = profile.PlayerId;
    signedIn_ = true;
    connecting_ = false;
    if (!profile.DisplayName.empty()) {
        account_.DisplayName = signUpDisplayName_ = profile.DisplayName;
        return callback(account_);
    }

    // The name is copied into the reply, because a rename can clear signUpDisplayName_ while the
    // request is under way.
    const auto named = [this, callback, name = signUpDisplayName_](std::monostate) {
        account_.DisplayName = name;
        callback(account_);
    };
    const auto unnamed = [this, callback](const BackendError& error) {
        Log::Error(error.Message);
        callback(account_);
    };
    Client().SetDisplayName(signUpDisplayName_, {{this, named}, {this, unnamed}});
}

void BackendServiceLogic::OnExecuteUpdateUserNickName(std::string name, Delegate<void(bool, std::string)> callback) {
    const Action failed = Failing(callback);
    if (name.empty()) return failed();

    const auto renamed = [=, this](std::monostate) {
        // The sign-up name changes too, so a later sign-in that finds no name on the backend sends
        // the new one.
        account_.DisplayName = signUpDisplayName_ = name;
        callback(true, name);
    };
    signUpDisplayName_.clear();  // or the sign-in would set the old name first
    SignIn([=, this] { Client().SetDisplayName(name, {{this, renamed}, ReportThen(failed)}); }, failed);
}

void BackendServiceLogic::OnExecuteUpdateUserAvatarImageUrl(std::string url, Done callback) {
    // Uses SignIn, so with a live session the network is not tested before the request.
    SignIn([=, this] { Client().SetAvatarUrl(url, Answering(callback)); }, Failing(callback));
}

// The cloud save

void BackendServiceLogic::OnExecuteSaveUserData(std::string json, Done callback, bool force) {
    // An empty text would overwrite the stored save, so it takes force to send one.
    if (json.empty() && !force) {
        lastFailure_ = "there is nothing to save";
        return callback(false);
    }
    SignInOnline([=, this] { Client().WritePrivateData(SavedGameKey, json, Answering(callback)); }, Failing(callback));
}

void BackendServiceLogic::OnExecuteLoadUserData(CloudSaveCallback callback) {
    const Action failed = Failing(callback);
    // An empty text means that the player has no save: a dialog says so and the status is Missing.
    // Refusals and backend errors go through failed instead, so a caller can tell them from a
    // missing save.
    const auto receive = [callback](const std::string& text) {
        if (!text.empty()) return callback({CloudSaveStatus::Loaded, text});
        messages->ShowOKMessage(Translate("error/nonesavedata"_key), nullptr);
        callback({CloudSaveStatus::Missing});
    };
    SignInOnline([=, this] { Client().ReadPrivateData(SavedGameKey, {receive, ReportThen(failed)}); }, failed);
}

void BackendServiceLogic::OnExecuteGetLoadUserDataWihtGameCenterID(CloudSaveCallback callback) {
    BackendServiceLogic& self = *Instance();
    if (self.gameCenterLoadAttempts_ >= MaxGameCenterLoadAttempts) return callback({});
    if (!IsOnline() || self.connecting_) {
        messages->ShowToast(Translate(IsOnline() ? "common/msg/connecting"_key : "error/notreachable"_key));
        return callback({});
    }
    // A known user id makes Game Center unnecessary; the load signs in again by itself if the
    // session has ended.
    if (!self.UserID().empty()) return self.OnExecuteLoadUserData(callback);

    // Counted on each pass, and the return from a Game Center sign-in is another pass. A request
    // that needs that sign-in therefore uses two of the six attempts. The limit also ends the
    // cycle if sign-ins keep succeeding without giving an identity.
    ++self.gameCenterLoadAttempts_;
    self.LoadThroughGameCenter(callback);
}

void BackendServiceLogic::LoadThroughGameCenter(const CloudSaveCallback& callback) {
    GameCenterLogic& gameCenter = *GameCenterLogic::Instance();
    if (!gameCenter.HasIdentity()) {
        return gameCenter.SignInAsync([callback](AuthenticateResponseCode code) {
            // Goes back through the entry point, so the network and connecting_ are checked again
            // after the wait for the player.
            if (code == AuthenticateResponseCode::Success) return OnExecuteGetLoadUserDataWihtGameCenterID(callback);
            messages->ShowOKMessage(GameCenterLogic::AuthenticateResponseCodeToString(code), nullptr);
            callback({});
        });
    }

    const auto load = [this, callback](std::optional<BackendAccount> account) {
        // An empty account covers both a refused registration and a failed login.
        if (!account) {
            messages->ShowToast(Translate("error/unknown"_key) + " == name");
            return callback({});
        }
        // Reset as soon as the registration succeeds, whatever becomes of the load that follows.
        gameCenterLoadAttempts_ = 0;
        OnExecuteLoadUserData(callback);
    };
    OnExecuteRegisterWithGameCenter(gameCenter.GameCenterUserIDWithPlatformTag(),
                                    gameCenter.GameCenterUserNickNameWithPlatformTag(), {this, load});
}

// The leaderboard and events

void BackendServiceLogic::OnExecuteUpdateLeaderBoard(std::string_view statistic, int value, Done callback) {
    // The request may run only after a login has been answered, when the text behind the view may
    // be gone, so the lambda captures a string of its own. The two ranking methods below do the
    // same.
    const std::string name(statistic);
    SignInOnline([=, this] { Client().SubmitStatistic(name, value, Answering(callback)); }, Failing(callback));
}

void BackendServiceLogic::OnExecuteGetLeaderBoard(std::string_view statistic, BoardCallback callback) {
    const std::string name(statistic);
    const Action failed = Failing(callback);
    // UserID() is read when the ranking arrives. Before the sign-in it may still have been empty,
    // and no row could have been marked as this player's.
    const auto receive = [this, callback](const BackendRanking& ranking) { callback(ToBoard(ranking, UserID())); };
    SignInOnline(
        [=, this] {
            Client().ReadTopRanking(name, TopListLength, {{this, receive}, ReportThen(failed)});
        },
        failed);
}

void BackendServiceLogic::GetThisPlayerLeaderboard(std::string_view statistic, EntryCallback callback) {
    const std::string name(statistic);
    const Action failed = Failing(callback);
    const auto receive = [this, callback](const BackendRanking& ranking) {
        // Anything but exactly one row counts as no entry, and no error is recorded for it.
        if (ranking.Rows.size() != 1) return callback(std::nullopt);
        callback(ToEntry(ranking, ranking.Rows.front(), UserID()));
    };
    SignInOnline([=, this] { Client().ReadOwnRanking(name, {{this, receive}, ReportThen(failed)}); }, failed);
}

void BackendServiceLogic::OnFirePushIngameEventLog(std::string eventName, Json body, Done callback) {
    if (eventName.empty() || body.IsNull()) return callback(false);

    // Wraps the callback to log a success; a backend error is logged by ReportThen.
    const Done logged = [eventName, callback](bool written) {
        if (written) Log::Info("Push {0} = Success", eventName);
        callback(written);
    };
    SignInOnline([=, this] { Client().WritePlayerEvent(eventName, body, Answering(logged)); }, Failing(callback));
}

// Errors

Delegate<void(const BackendError&)> BackendServiceLogic::ReportThen(Action failed) {
    const auto report = [this, failed](const BackendError& error) {
        lastFailure_ = Format("{0} (backend error {1})", error.Message, error.Code);
        Log::Error("{0}", lastFailure_);
        OnExecuteErrorEvent(error);
        failed();
    };
    return {this, report};
}

BackendReply<> BackendServiceLogic::Answering(const Done& callback) {
    // Folds both outcomes into one Done: a reply without a value becomes true, and an error is
    // reported and becomes false.
    return {[callback](std::monostate) { callback(true); }, ReportThen(Failing(callback))};
}

void BackendServiceLogic::OnExecuteErrorEvent(const BackendError& error) {
    // Errors other than a ban need no more than the report. While the game is closing or the rules
    // are inactive, a ban raises no dialog and leaves banned_ unset.
    if (error.Code != BackendError::AccountBanned || !AppContext::IsAvailable() || !IsRulesActive()) return;
    banned_ = true;
    // The quit function is passed as the dialog's action, so the game is not ended directly from
    // here.
    messages->ShowOKMessage(Translate("error/banned"_key), AppContext::OnFireApplicationQuit);
}

}  // namespace Quondel
