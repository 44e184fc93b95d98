/*
 * Links the saved game to a game center identity and a backend account, and moves its backup to
 * and from the backend. Requests first pass checks that can answer at once, then go to a service
 * that answers through a callback. Signing in comes before registering, and registering before any
 * backup, because each step needs what the one before it obtained. Saved data is reached through
 * accessor_, and isAutoSignUpAllowed_ keeps the sign-in event from registering while a sign-in
 * asked for by the player is under way.
 */
#include <utility>

#include "app/SceneLogic.h"
#include "base/Log.h"
#include "config/ConfigContext.h"
#include "engine/platform/Platform.h"
#include "framework/dialogs/MessageBox.h"
#include "playerdata/rules/RuleSteps.h"
#include "services/backend/BackendServiceLogic.h"
#include "services/games/GameCenterLogic.h"

namespace Quondel {
namespace {

using GameCenter::AuthenticateResponseCode;
using GameCenter::GameCenterLogic;
using Done = NetClientLogic::Done;

constexpr float ToastSeconds = 1.5f;

GameCenterLogic& Games() {
    return *GameCenterLogic::Instance();
}

BackendServiceLogic& Backend() {
    return *BackendServiceLogic::Instance();
}

bool IsPlaying(const NetClientLogic& logic) {
    return logic.HasGame() && logic.IsOnStartupGame();
}

bool IsBackendFree() {
    return Rules::IsOnline() && !Backend().IsConnecting();
}

// The caller is answered even when no message is shown, so a refusal never leaves it waiting.
void Refuse(bool showMessage, std::string_view message, const Done& done) {
    if (showMessage) MessageBox::ShowMessage(message, ToastSeconds);
    done(false);
}

/// Shows the busy indicator, unless in the background, until the callback that it answers is called.
Done BusyUntil(bool background, Done done) {
    if (background) return done;
    // The indicator starts when this function is called, not when the callback runs. Whoever holds
    // the returned callback must therefore call it once on every path, or the begin and end calls
    // no longer match.
    PX::SceneLogic::OnFireBeginJob();
    return [done](bool isDone) {
        // The indicator ends first, so that done may open a message or begin another job.
        PX::SceneLogic::OnFireEndJob();
        done(isDone);
    };
}

/// Tells the backend service which account the saved game belongs to.
void ResumeAccount(const NetClientLogic& logic) {
    const auto player = logic.UserPlayerInfo();
    const UserBackendInfo& account = player->UserBackend;
    // While connected, the current nickname takes precedence over the one in the saved game.
    Backend().OnFireInitUserIDAndName(account.SignUpUserId, Games().IsConnected()
                                                                ? Games().GameCenterUserNickNameWithPlatformTag()
                                                                : account.UserNickName);
}

bool DeleteLocalData() {
    // The preferences are cleared only after the save file was removed; on failure they stay as
    // they were.
    if (!Log::Guard("DeleteLocalData", &SaveFile::Remove)) return false;
    NetClientLogic::SetUserDataFileSaveActiveNone(true);
    Platform::Current().Preferences.Clear();
    Platform::Current().Preferences.Save();
    return true;
}

}  // namespace

void NetClientLogic::InternalOnUpdateGameCenterSignIn(GameCenterLogic&) {
    if (!IsPlaying(*this)) return;
    OnFireCheckUserGameId();
    // During a sign-in started by SignInForPlayer the flag is false, and what follows is left to
    // that caller's callback.
    if (Backend().IsConnecting() || !isAutoSignUpAllowed_) return;
    if (Rules::HasBackendAccount(*this)) return ResumeAccount(*this);
    OnExecuteRegisterBackendWithGameCenter(
        true, false, [](bool isLinked) { Log::Info("OnExecuteRegisterBackendWithGameCenter[{0}]", isLinked); });
}

void NetClientLogic::SignInForPlayer(bool showMessage, Done done) {
    const auto report = [this, showMessage, done](AuthenticateResponseCode code) {
        // The flag is set again whatever the outcome, and before done, so a failed sign-in does
        // not block later automatic registration.
        isAutoSignUpAllowed_ = true;
        const bool isSignedIn = code == AuthenticateResponseCode::Success;
        if (!isSignedIn && showMessage) {
            MessageBox::ShowOKMessage(GameCenterLogic::AuthenticateResponseCodeToString(code));
        }
        done(isSignedIn);
    };
    // This must come before the request, because report sets the flag back and could be called
    // before SignInAsync returns.
    isAutoSignUpAllowed_ = false;
    Games().SignInAsync({this, report});
}

void NetClientLogic::OnExecuteRegisterBackendWithGameCenter(bool background, bool showMessage, Done done) {
    if (!IsPlaying(*this)) return done(false);
    if (!Rules::IsOnline()) return Refuse(showMessage, Translate("error/notreachable"_key), done);
    // An existing account is looked for before the identity, so a player who has one succeeds
    // without being signed in to the game center.
    if (Rules::HasBackendAccount(*this)) {
        ResumeAccount(*this);
        return done(true);
    }
    if (!Games().HasIdentity()) return Refuse(showMessage, GameCenterLogic::NeedGameCenterLoginMessage(), done);
    if (Backend().IsConnecting()) return Refuse(showMessage, Translate("common/msg/pleasewait"_key), done);

    // BusyUntil runs as this capture is made, after all the refusals above, so the indicator
    // appears only when a request really follows.
    const auto keep = [this, showMessage, done = BusyUntil(background, done)](std::optional<BackendAccount> account) {
        // The game is checked again because it may be gone by the time the answer arrives.
        if (!account || !HasGame()) return Refuse(showMessage, Translate("error/unknown"_key) + " == null", done);
        accessor_->OnUpdateBackendUser(account->UserID, account->SignUpID, account->DisplayName);
        // The account is saved before success is reported, so the caller can rely on the link
        // being in the saved game.
        SaveUserIngameData(true);
        done(true);
    };
    Backend().OnExecuteRegisterWithGameCenter(Games().GameCenterUserIDWithPlatformTag(),
                                              Games().GameCenterUserNickNameWithPlatformTag(), {this, keep});
}

void NetClientLogic::OnExecuteTryRegisterBackendAndGameCenterSign(bool background, bool showMessage, Done done) {
    if (!IsPlaying(*this)) {
        MessageBox::ShowOKMessage(Translate("error/default"_key));
        return done(false);
    }
    // In none of these cases would a sign-in change the answer.
    if (!Rules::IsOnline() || Rules::HasBackendAccount(*this) || Games().HasIdentity()) {
        return OnExecuteRegisterBackendWithGameCenter(false, showMessage, std::move(done));
    }
    // Sign-in and registration are two requests in a row, and this callback spans both. On success
    // it is handed on to the registration, which answers it at the end; on failure it is answered
    // here.
    SignInForPlayer(showMessage, [this, showMessage, done = BusyUntil(background, done)](bool isSignedIn) {
        if (!isSignedIn) return done(false);
        OnExecuteRegisterBackendWithGameCenter(false, showMessage, done);
    });
}

void NetClientLogic::OnExecuteTryManualGameCenterSign(bool background, bool showMessage, Done done) {
    if (!IsPlaying(*this)) return done(false);
    if (!Rules::IsOnline()) return Refuse(showMessage, Translate("error/notreachable"_key), done);
    // An identity that is already there counts as success; no backend account is needed or made
    // here.
    if (Games().HasIdentity()) return done(true);
    SignInForPlayer(showMessage, BusyUntil(background, std::move(done)));
}

void NetClientLogic::OnExecutePutInGameDataBackup(Done done) {
    if (!IsPlaying(*this) || !Rules::IsOnline()) return done(false);
    // Without an account there is nothing to upload, which counts as success and not as a failure.
    if (!Rules::HasBackendAccount(*this)) return done(true);
    if (Backend().IsConnecting()) return done(false);
    // Both calls come before the conversion, so that whatever they change in the data is part of
    // the text sent.
    accessor_->PrepareDataBackup();
    accessor_->OnBackupData();
    OnExecutePutGameDataBackup(accessor_->ConvertUserDataToJsonOrNull().value_or(""), std::move(done));
}

void NetClientLogic::OnExecutePutGameDataBackup(std::string json, Done done) {
    if (!IsPlaying(*this) || json.empty()) return done(false);
    if (!Rules::HasBackendAccount(*this)) return done(true);
    if (!IsBackendFree()) return done(false);
    const auto report = [done](bool isSaved) {
        // A banned user gets false even if the save went through, and no error is logged for it.
        if (Backend().IsUserBanned()) return done(false);
        if (!isSaved)
            Log::Error("OnExecuteInGameDataBackup error: the cloud backup was not stored: {0}",
                       Backend().LastFailure());
        done(isSaved);
    };
    Backend().OnExecuteSaveUserData(std::move(json), {this, report});
}

void NetClientLogic::OnExecuteGetInGameDataBackup(Delegate<void(std::shared_ptr<PlayerGameDbSet>)> done) {
    // Every failure, a ban included, is answered with a null set, so the caller cannot tell the
    // reasons apart.
    if (!HasGame() || !Rules::HasBackendAccount(*this) || !IsBackendFree()) return done(nullptr);
    const auto read = [done](const CloudSave& save) {
        done(Backend().IsUserBanned() ? nullptr : ConvertUserDataFromJson(save.Text));
    };
    Backend().OnExecuteLoadUserData({this, read});
}

void NetClientLogic::OnExecutePushUserIngameDataRemoveToServer(Done done) {
    if (!IsActiveLogic() || !Rules::IsOnline()) return done(false);
    // With no game or no account only the local data needs deleting, so the answer comes at once.
    if (!HasGame() || !Rules::HasBackendAccount(*this)) return done(DeleteLocalData());
    const UserBackendInfo& account = accessor_->Dbset().UserInfo.UserBackend;
    Backend().OnFireInitUserIDAndName(account.SignUpUserId, account.UserNickName);
    // The local data goes only after the backend has confirmed. If that fails, the device keeps
    // its copy and the player can try again.
    const auto finish = [done](bool isEmptied) { done(isEmptied && DeleteLocalData()); };
    Backend().OnExecuteSaveUserData("", {this, finish}, true);
}

}  // namespace Quondel
