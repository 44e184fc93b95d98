/*
 * Draws the settings, and runs the backup, the load and the deletion as chains of callbacks. A
 * backup or a download first passes AskToSignInAgain, then SignInThen secures an account and
 * raises the busy overlay, and AfterJob lowers it and hands the result to the next step. Loading
 * takes two passes through OnLoadUserDataAction: the first downloads the save into downloaded_,
 * the second asks the player to confirm it. That field decides which pass runs, and is cleared on
 * closing and after a successful backup.
 */
#include "lobby/dialogs/GameSettingPopupDialog.h"

#include "app/AppContext.h"
#include "app/SceneLogic.h"
#include "config/ConfigContext.h"
#include "config/text/GameText.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/core/Application.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/IngameCouponInputPopupDialog.h"
#include "lobby/dialogs/LanguageSettingPopupDialog.h"
#include "lobby/dialogs/LoadGameDataPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/time/TimeManager.h"
#include "services/backend/BackendServiceLogic.h"
#include "services/games/GameCenterLogic.h"

namespace Quondel {

using GameCenter::GameCenterLogic;

void GameSettingPopupDialog::Describe(Fields<GameSettingPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("AudioONButton", &GameSettingPopupDialog::audioOnButton_);
    fields.Add("AudioOFFButton", &GameSettingPopupDialog::audioOffButton_);
    fields.Add("SaveDataButton", &GameSettingPopupDialog::saveDataButton_);
    fields.Add("LoadDataButton", &GameSettingPopupDialog::loadDataButton_);
    fields.Add("BackendUserIdText", &GameSettingPopupDialog::backendUserIdText_);
    fields.Add("VersionText", &GameSettingPopupDialog::versionText_);
    fields.Method("OnAudioOnOffAction", &GameSettingPopupDialog::OnAudioOnOffAction);
    fields.Method("OpenLanguages", &GameSettingPopupDialog::OpenLanguages);
    fields.Method("OpenCoupons", &GameSettingPopupDialog::OpenCoupons);
    // Both names lead to the same handler, which tells the player that the feature is still to
    // come.
    fields.Method("ShowLeaderboardUI", &GameSettingPopupDialog::ShowComingSoon);
    fields.Method("ShowAchievementsUI", &GameSettingPopupDialog::ShowComingSoon);
    fields.Method("OnSaveUserDataAction", &GameSettingPopupDialog::OnSaveUserDataAction);
    fields.Method("OnLoadUserDataAction", &GameSettingPopupDialog::OnLoadUserDataAction);
    fields.Method("OnExecuteDeleteUserDataAction", &GameSettingPopupDialog::OnExecuteDeleteUserDataAction);
}

Ref<GameSettingPopupDialog> GameSettingPopupDialog::OpenPopup(Action onClose) {
    return Open<GameSettingPopupDialog>("SettingPopupDialog", nullptr, std::move(onClose));
}

void GameSettingPopupDialog::OnWillOpen() {
    RefreshWhileOpen(Logic().OnUpdateItemPurchase());
    GameDialog::OnWillOpen();
}

void GameSettingPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // The next opening has to download again, since the save on the server may have changed by
    // then.
    downloaded_ = nullptr;
}

void GameSettingPopupDialog::OnUpdateView() {
    if (!IsVisible() || !AppContext::IsAvailable()) return;
    // Exactly one of the two shows. Each button is named for what it switches to, so the ON button
    // appears while the sound is off.
    audioOnButton_->SetActive(!PX::Application::IsActiveAudioVolume());
    audioOffButton_->SetActive(PX::Application::IsActiveAudioVolume());
    versionText_->Value = Format("Version {0} CT:{1}", PX::Application::ViewVersionToString(),
                                 ToSafeSimpleString(TimeManager::Now(), false));
    DrawIdentity();
}

void GameSettingPopupDialog::DrawIdentity() {
    // With a known id, each redraw also enables both data buttons again. The backup and the load
    // rely on this after they have disabled theirs.
    if (const std::string id = Logic().UserBackendID(); !id.empty()) {
        backendUserIdText_->Value = TranslateFormat("common/fmt/userid"_key, id);
        saveDataButton_->SetInteractable(true);
        loadDataButton_->SetInteractable(true);
    } else if (GameCenterLogic::Instance()->IsConnected()) {
        const auto redraw = [this](bool registered) {
            // Only a success redraws. After a failure the id would still be empty, and a redraw
            // could come back to this branch and register again and again.
            if (registered) OnUpdateView();
        };
        Logic().OnExecuteRegisterBackendWithGameCenter(false, false, {this, redraw});
    } else {
        backendUserIdText_->Value = GameCenterLogic::NeedGameCenterLoginMessage();
    }
}

void GameSettingPopupDialog::OnAudioOnOffAction() {
    PX::Application::ToggleVolumeMute();
    OnUpdateView();
}

void GameSettingPopupDialog::OpenLanguages() {
    LanguageSettingPopupDialog::OpenPopup();
}

void GameSettingPopupDialog::OpenCoupons() {
    IngameCouponInputPopupDialog::OpenPopup();
}

void GameSettingPopupDialog::ShowComingSoon() {
    if (CheckNetwork()) Tell("common/msg/comingsoon"_key);
}

// What the backup and the load share

bool GameSettingPopupDialog::AskToSignInAgain(Action retry) {
    // False tells the caller to go on. True means that the question has taken over, so the caller
    // must return and leave the rest to the retry.
    if (!Logic().UserBackendID().empty() || !GameCenterLogic::IsUserGameCenterCanceled()) return false;
    const auto code = GameCenter::AuthenticateResponseCode::UserCanceled;
    MessageBox::ShowYesNoMessageT(GameCenterLogic::AuthenticateResponseCodeToString(code), [retry](bool yes) {
        if (!yes) return;
        // Cleared before the retry, which passes through this same check and would otherwise put
        // the question again.
        Platform::Current().Preferences.SetInt(GameCenterLogic::CanceledKey, 0);
        retry();
    });
    return true;
}

void GameSettingPopupDialog::SignInThen(Action job) {
    Logic().OnExecuteTryRegisterBackendAndGameCenterSign(false, true, [job](bool signedIn) {
        if (!signedIn || !job) return;
        // Raised only once the sign-in has succeeded, so a refused one leaves no overlay behind.
        // The matching OnFireEndJob is in AfterJob.
        PX::SceneLogic::OnFireBeginJob();
        job();
    });
}

// Result follows from the member function passed in: bool for OnUploaded, and the shared save for
// OnDownloaded.
template <class Result>
Delegate<void(Result)> GameSettingPopupDialog::AfterJob(void (GameSettingPopupDialog::*next)(Result)) {
    return [dialog = Ref(*this), next](Result result) {
        PX::SceneLogic::OnFireEndJob();
        if (dialog && dialog->IsVisible()) (*dialog.*next)(std::move(result));
    };
}

// The backup

void GameSettingPopupDialog::OnSaveUserDataAction() {
    if (!IsVisible() || !CheckNetwork()) return;
    // Asked before the button is disabled, so a player who says no can still press it.
    if (AskToSignInAgain({this, &GameSettingPopupDialog::OnSaveUserDataAction})) return;
    saveDataButton_->SetInteractable(false);
    SignInThen({this, [this] { Logic().OnExecutePutInGameDataBackup(AfterJob(&GameSettingPopupDialog::OnUploaded)); }});
}

void GameSettingPopupDialog::OnUploaded(bool succeeded) {
    if (succeeded) {
        // A save downloaded earlier is now older than the one on the server, so the next load must
        // fetch it anew.
        downloaded_ = nullptr;
        OnUpdateView();
        return Tell("common/msg/saved"_key);
    }
    // This path does not redraw, so the button has to be enabled here.
    saveDataButton_->SetInteractable(true);
    // The backend service tells a banned player itself.
    if (BackendServiceLogic::Instance()->IsUserBanned()) return;
    MessageBox::ShowOKMessage(Translate("error/saveerror"_key) + " ERROR = [1]");
}

// Loading it back

void GameSettingPopupDialog::OnLoadUserDataAction() {
    if (!IsVisible() || !CheckNetwork()) return;
    loadDataButton_->SetInteractable(false);
    // The second pass. The save is already here, so neither a sign-in nor another download is
    // needed.
    if (downloaded_) {
        LoadGameDataPopupDialog::OpenPopup(downloaded_, {this, &GameSettingPopupDialog::OnLoadAnswered});
        return;
    }
    if (AskToSignInAgain({this, &GameSettingPopupDialog::OnLoadUserDataAction})) return;
    SignInThen(
        {this, [this] { Logic().OnExecuteGetInGameDataBackup(AfterJob(&GameSettingPopupDialog::OnDownloaded)); }});
}

void GameSettingPopupDialog::OnDownloaded(std::shared_ptr<PlayerGameDbSet> save) {
    if (!save || !save->IsValid()) return;
    // Stored before OnLoadUserDataAction runs again, because that call asks for confirmation only
    // when it finds a save here, and would otherwise download once more.
    downloaded_ = std::move(save);
    OnUpdateView();
    OnLoadUserDataAction();
}

void GameSettingPopupDialog::OnLoadAnswered(bool load) {
    // The save is kept after a no, so the next press goes straight to the question.
    if (!load) return loadDataButton_->SetInteractable(true);
    Logic().OnExecuteExtraLoadUserData(downloaded_, {this, &GameSettingPopupDialog::OnLoaded});
}

void GameSettingPopupDialog::OnLoaded(bool succeeded) {
    loadDataButton_->SetInteractable(true);
    if (!succeeded) return Tell("error/default"_key);
    // The scene is loaded again, so that its views are built from the data just loaded.
    MainSceneLogic::LoadLevel(PX::SceneLogic::Current());
}

// Deleting everything

void GameSettingPopupDialog::OnExecuteDeleteUserDataAction() {
    // DeleteUserData is static and holds no dialog, so the deletion does not depend on this one
    // staying open.
    MessageBox::ShowFatalQuestion(Translate("common/msg/userdata/delete"_key), &DeleteUserData);
}

void GameSettingPopupDialog::DeleteUserData() {
    PX::SceneLogic::OnFireBeginJob();
    Logic().OnExecutePushUserIngameDataRemoveToServer([](bool deleted) {
        PX::SceneLogic::OnFireEndJob();
        // Both messages carry the quit callback, so the game does not play on after either
        // outcome.
        Tell(deleted ? "common/msg/userdata/deletecomplete"_key : "gamecenter/error/timeout"_key,
             &AppContext::OnFireApplicationQuit);
    });
}

}  // namespace Quondel
