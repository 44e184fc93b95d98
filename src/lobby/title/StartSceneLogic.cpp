/*
 * Takes the title from its first checks to a playable game. Start-up is a chain in which each step
 * begins the next: network, notification permission, version, server time, then the services and
 * the view. A failed network, version or config check ends in a message that quits the
 * application. After that the player taps on to the lobby, begins a new game, or loads the cloud
 * save, which is fetched once, kept in userDbSet_ and offered in a popup.
 */
#include "lobby/title/StartSceneLogic.h"

#include "app/AppContext.h"
#include "base/Format.h"
#include "base/Log.h"
#include "config/GameDataLogic.h"
#include "config/TextKey.h"
#include "config/workbook/CurrentBundleVersion.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "fight/modes/scenes/FightSceneLogic.h"
#include "framework/core/Application.h"
#include "framework/core/PlatformUtils.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/LoadGameDataPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/time/TimeManager.h"
#include "services/analytics/AnalyticsSDK.h"
#include "services/backend/BackendServiceLogic.h"
#include "services/games/GameCenterLogic.h"
#include "services/web/ClientVersionCheckUILogic.h"

namespace Quondel {
namespace {

using GameCenter::GameCenterLogic;

/// Also the key of the preference that keeps the player's answer.
constexpr const char* NotificationPermission = "android.permission.POST_NOTIFICATIONS";

// The values are stored as numbers in the preferences, so their order must stay as it is. None is
// 0 and means that no answer has been stored.
enum class PermissionState { None, Granted, Denied, DontAskAgain };

bool HasPermissionAnswer() {
    return Platform::Current().Preferences.GetInt(NotificationPermission) != static_cast<int>(PermissionState::None);
}

// Makes the callback for one possible answer. The first answer stored stays: a later callback
// finds it and writes nothing.
Action StoringAnswer(PermissionState answer) {
    return [answer] {
        if (HasPermissionAnswer()) return;
        Platform::Current().Preferences.SetInt(NotificationPermission, static_cast<int>(answer));
    };
}

/// Works before the root has started.
std::string TextOf(TextKey key) {
    return AppContext::Translation()->GetTextValue(key.View());
}

void QuitAfterMessage(TextKey key) {
    MessageBox::ShowOKMessage(TextOf(key), &AppContext::OnFireApplicationQuit);
}

// The link is opened first, since the application quits right after.
void QuitToStore() {
    Device::OpenLink(PX::Application::AppStoreURL());
    AppContext::OnFireApplicationQuit();
}

}  // namespace

void StartSceneLogic::Describe(Fields<StartSceneLogic>& fields) {
    fields.Inherit<PX::SceneCanvases>();
    fields.Add("UserFirstStartStatusView", &StartSceneLogic::userFirstStartStatusView_);
    fields.Add("StartDataLoadButton", &StartSceneLogic::startDataLoadButton_);
    fields.Add("InputControl", &StartSceneLogic::inputControl_);
    fields.Add("VersionText", &StartSceneLogic::versionText_);
    fields.Add("VersionCheckLogic", &StartSceneLogic::versionCheckLogic_);
    fields.Method("GoToLobby", &StartSceneLogic::GoToLobby);
    fields.Method("InternalOnStartupNewbiUser", &StartSceneLogic::InternalOnStartupNewbiUser);
    fields.Method("InternalOnStartupLoadData", &StartSceneLogic::InternalOnStartupLoadData);
}

void StartSceneLogic::TurnBackWithoutGame(const std::string& sceneName) {
    const Ref<PX::SceneLogic> scene = PX::SceneLogic::Current();
    if (!scene || !(scene.As<MainSceneLogic>() || scene.As<FightSceneLogic>())) return;
    const Ref<GameDataLogic> workbook = AppContext::GameData();
    const Ref<NetClientLogic> logic = LogicIfAny();
    // Staying takes both a loaded workbook and a game held by the rules; lacking either one sends
    // the player to the title.
    if (workbook && workbook->IsLoaded() && logic && logic->HasGame()) return;

    Log::Warning("{0} has no game to show, and leaves for the title", sceneName);
    // The canvases are switched off one by one as well as the scene's node, so that an empty
    // screen does not show while the title loads.
    for (const Ref<Canvas>& canvas : {scene->MainCanvas, scene->PopupCanvas, scene->PopupTopCanvas}) {
        if (canvas) canvas->GetNode().SetActive(false);
    }
    scene->GetNode().SetActive(false);
    Scenes::Load(std::string(SceneUniqName));
}

void StartSceneLogic::WhenCreated() {
    SceneLogic::WhenCreated();
}

// The base's start is left out: it would start the root before the web time is known.
void StartSceneLogic::WhenStarted() {
    // Nothing else is started without a network, because the later steps ask for the version
    // document and the server time.
    if (!Platform::Current().IsNetworkReachable) return QuitAfterMessage("error/notconnect"_key);
    StartRoutine(CheckAndroidNotificationPermission());
}

// Permission is requested only when no answer is stored and it is not already held. The request's
// callbacks merely store the answer, and the version check below does not depend on it.
Routine StartSceneLogic::CheckAndroidNotificationPermission() {
    if (!HasPermissionAnswer() && !PX::PlatformUtils::HasUserPermissionNotification(NotificationPermission)) {
        co_await WaitSeconds(1);
        PX::PlatformUtils::RequestUserPermission(
            NotificationPermission, {StoringAnswer(PermissionState::Granted), StoringAnswer(PermissionState::Denied),
                                     StoringAnswer(PermissionState::DontAskAgain)});
    }
    versionCheckLogic_->FireCheckVersion({this, &StartSceneLogic::OnVersionChecked});
}

// An outdated client is sent to the store even when there is no document, because that case is
// tested first. Only a current client without a document gets the invalid data message.
void StartSceneLogic::OnVersionChecked(bool isCurrent, std::shared_ptr<const VersionChecksum> document) {
    if (!isCurrent) return MessageBox::ShowOKMessage(TextOf("error/needupdate"_key), &QuitToStore);
    if (!document) return QuitAfterMessage("error/invailddata"_key);

    versionText_->Value = PX::Application::ViewVersionToString();
    // The result of the time sync is ignored, so start-up goes on after a failed one too. The
    // lambda holds the shared pointer, which keeps the document alive until then.
    TimeManager::Instance().OnExecuteTrySyncServerTime({this, [this, document](bool) { StartServices(*document); }});
}

// The root has to be started and available before Logic() and the other services are used. If it
// is not available, the title stops here and offersToPlay_ stays false.
void StartSceneLogic::StartServices(const VersionChecksum& document) {
    AppContext::FireCheckInit();
    if (!AppContext::IsAvailable()) return;
    Logic().OnFireCheckVersionConfig(document);
    AppContext::BGM()->PlayAudio("Audio/BGM/Start/Intro");
    ExtraLibrary::AnalyticsSDK::InitStartup();

    const bool isConfigCurrent = AppContext::GameData()->IsEqualsConfigHash(CurrentBundleVersion::ConfgHash);
    if (!isConfigCurrent) {
        // Interactability is switched off here because OnUpdateView, further down, still decides
        // whether the control is active. The steps in between run as usual, but the title does not
        // report that it offers play.
        inputControl_->SetInteractable(false);
        QuitAfterMessage("error/corruptedconfig"_key);
    }
    GameCenterLogic::Instance()->OnFireTryAutoSign();
    OnUpdateView();
    offersToPlay_ = isConfigCurrent;
}

void StartSceneLogic::OnUpdateView() {
    // Exactly one of the two views is active: the first-start choice for a new player, or the tap
    // control for one who has a game.
    const bool isNew = Logic().IsNewbiUser();
    userFirstStartStatusView_->SetActive(isNew);
    inputControl_->SetActive(!isNew);
    // A new game must not look like the one the player had lost without a word.
    if (const auto copy = isNew ? Logic().UnplayableSaveCopy() : std::nullopt) {
        MessageBox::ShowOKMessage(Format(TextOf("error/saveunusable"_key), copy->native()));
    }
}

void StartSceneLogic::GoToLobby() {
    MainSceneLogic::LoadLevel(this);
}

// A press is ignored once the player has a game. After a successful start, sign-in is tried once
// more if there is no connection, and the lobby follows without waiting for it.
void StartSceneLogic::InternalOnStartupNewbiUser() {
    if (!Logic().IsNewbiUser()) return;
    const auto started = [this](bool ok) {
        if (!ok) return;
        if (!GameCenterLogic::Instance()->IsConnected()) GameCenterLogic::Instance()->OnFireTryAutoSign();
        GoToLobby();
    };
    Logic().OnExecuteNewbiStart({this, started});
}

// Chooses by connection first. Without one the player is asked to sign in, and a yes resets the
// cancel mark before loading. With one, an earlier answer that the cloud holds nothing usable is
// repeated without another request.
void StartSceneLogic::InternalOnStartupLoadData() {
    if (!Logic().IsNewbiUser()) return;

    if (!GameCenterLogic::Instance()->IsConnected()) {
        const auto answered = [this](bool signIn) {
            if (!signIn) return;
            Platform::Current().Preferences.SetInt(GameCenterLogic::CanceledKey, 0);
            InternalOnProcLoadUserData();
        };
        MessageBox::ShowYesNoMessageT(
            GameCenterLogic::AuthenticateResponseCodeToString(GameCenter::AuthenticateResponseCode::UserCanceled),
            {this, answered});
    } else if (isEmptyUserData_) {
        MessageBox::ShowOKMessage(TextOf("error/nonesavedata"_key));
    } else {
        InternalOnProcLoadUserData();
    }
}

// Runs twice for a first load. The first pass finds no userDbSet_ and fetches it;
// OnCloudSaveFetched then calls back in, and the second pass opens the popup. A player who
// declines and presses again goes straight to the popup.
void StartSceneLogic::InternalOnProcLoadUserData() {
    startDataLoadButton_->SetInteractable(false);
    if (userDbSet_) {
        LoadGameDataPopupDialog::OpenPopup(userDbSet_, {this, &StartSceneLogic::OnCloudSaveAnswered});
        return;
    }
    OnFireBeginJob();
    BackendServiceLogic::OnExecuteGetLoadUserDataWihtGameCenterID({this, &StartSceneLogic::OnCloudSaveFetched});
}

// The job begun before the request is ended first, so that it closes on every outcome. Text that
// does not convert, or converts to an invalid game, counts as no save unless the request itself
// failed.
void StartSceneLogic::OnCloudSaveFetched(CloudSave save) {
    OnFireEndJob();
    if (const std::shared_ptr<PlayerGameDbSet> db = ConvertUserDataFromJson(save.Text); db && db->IsValid()) {
        userDbSet_ = db;
        isEmptyUserData_ = false;
        return InternalOnProcLoadUserData();
    }
    // After a failure there may well be a save, so the next press asks again.
    isEmptyUserData_ = save.Status != CloudSaveStatus::Failed;
    startDataLoadButton_->SetInteractable(true);
}

// The button comes back after a refusal or a failed load, and the fetched game is kept for another
// try. After a successful load it stays off, as the scene is being left.
void StartSceneLogic::OnCloudSaveAnswered(bool load) {
    if (!load) return startDataLoadButton_->SetInteractable(true);
    const auto loaded = [this](bool ok) {
        if (ok) return GoToLobby();
        startDataLoadButton_->SetInteractable(true);
        MessageBox::ShowOKMessage(TextOf("error/default"_key));
    };
    Logic().OnExecuteExtraLoadUserData(userDbSet_, {this, loaded});
}

}  // namespace Quondel
