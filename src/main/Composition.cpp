/*
 * Joins the layers of the game at startup, by registering their components and filling the hooks
 * through which lower layers call code that they do not include. The root's hooks create its
 * services, the scene hooks lead to pages and dialogs, and the net logic's hooks open the draw
 * popups. ComposeGame runs it all once the engine exists, and the scene callbacks that it adds
 * take effect when the caller then loads a scene.
 */
#include "main/Composition.h"

#include "app/AppContext.h"
#include "app/DebugFlagChecker.h"
#include "app/GamingServicesLogic.h"
#include "app/QuickContent.h"
#include "app/SceneLogic.h"
#include "config/ConfigComponents.h"
#include "config/GameDataLogic.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "fight/modes/FightModeComponents.h"
#include "fight/modes/scenes/FightSceneLogic.h"
#include "fight/world/FightWorldComponents.h"
#include "fight/world/field/FightLayers.h"
#include "framework/FrameworkComponents.h"
#include "framework/core/Application.h"
#include "framework/debug/LogHistory.h"
#include "framework/localization/TranslationsLoader.h"
#include "lobby/LobbyComponents.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "lobby/dialogs/FatalErrorScreenUI.h"
#include "lobby/dialogs/events/PassPopupDialog.h"
#include "lobby/dialogs/shop/LotteryPopups.h"
#include "lobby/title/LoadingSceneLogic.h"
#include "lobby/title/StartSceneLogic.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/PlayerConfigContext.h"
#include "playerdata/time/TimeManager.h"
#include "services/ServiceComponents.h"
#include "services/ads/AdvertisementLogic.h"
#include "services/web/WWWTransferJob.h"
#include "tools/ToolComponents.h"
#include "tools/leveleditor/stages/FightStageValidation.h"
#include "widgets/WidgetComponents.h"

namespace Quondel {
namespace {

// The game and the stage shipping tool both come through here, so a component set added to this
// list reaches both.
void RegisterComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterConfigComponents(registry);
    RegisterServiceComponents(registry);
    RegisterFightWorldComponents(registry);
    RegisterFightModeComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterToolComponents(registry);
}

void ConnectRoot(AppHooks& hooks) {
    hooks.CreateGameData = [](AppContext& root) { return root.CreateGameObjectnstance<GameDataLogic>(); };
    hooks.LoadGameData = [](GameDataLogic& data) { data.LoadGameData(); };
    // CheckInit belongs to the creation: until it has run, the logic counts as inactive, refuses
    // every step and ignores its other events.
    hooks.CreateTutorialLogic = [](AppContext& root) {
        const auto logic = root.CreateObject<IngameTutorialLogic>();
        logic->CheckInit();
        return logic;
    };
    hooks.CreateNetLogic = [](AppContext& root) { return root.CreateGameObjectnstance<NetClientLogic>(); };
    hooks.CreateAdvertisement = [](AppContext& root) { return root.CreateGameObjectnstance<AdvertisementLogic>(); };
    hooks.UpdateTime = [] { TimeManager::Instance().OnUpdateTimerLogic(); };
    hooks.ResyncTime = [](Delegate<void(bool)> done) {
        // The old time state is cleared before the new sync is asked for, and the caller's
        // callback is moved along to receive the outcome.
        TimeManager::Instance().Clear();
        TimeManager::Instance().OnExecuteTrySyncServerTime(std::move(done));
    };
}

void ConnectScenes() {
    PX::SceneLogic::Hooks().LoadLevel = &LoadingSceneLogic::LoadLevel;
    PX::SceneLogic::Hooks().ShowFatalError = &FatalErrorScreenUI::FireFatalError;
    // The current scene is asked for when the hook runs, not when it is connected, since no scene
    // has been loaded at that point.
    AppContext::Hooks().LoadStartScene = [] { StartSceneLogic::Load(PX::SceneLogic::Current()); };

    // This must stay a reference, because the assignments below have to reach the shared hooks and
    // not a copy.
    FightSceneHooks& lobby = FightSceneLogic::LobbyHooks();
    lobby.LoadLobby = [](Ref<PX::SceneLogic> current, FightPlayMode mode, int number) {
        // A finished fight knows only its mode and number. MainSceneLogic turns these into the
        // page, chapter and command with which the lobby opens.
        const MainSceneLogic::Return to = MainSceneLogic::ReturnFromFight(mode, number);
        MainSceneLogic::LoadLevel(current, to.Page, to.Chapter, to.Command);
    };
    lobby.OfferCandy = [] { BuyCandyPopupDialog::OpenPopup(); };

    // The one method that content may name.
    QuickContentLinkerExtended::Register(
        "PassPopupDialog", "OpenPopup",
        QuickContentLinkerExtended::StringMethod([](const std::string& group) { PassPopupDialog::OpenPopup(group); }));

    NetClientHooks& draws = NetClientLogic::Hooks();
    draws.ShowEquipItemDraws = [](int id, bool isTicket) { LotteryGetRandomEquipItemPopup::OpenPopup(id, isTicket); };
    draws.ShowGhostDraws = [](int id, bool isTicket) { LotteryGetRandomGhostPopup::OpenPopup(id, isTicket); };
}

void DownloadTranslations(const std::string& url, PX::TranslationsLoader::Reply reply) {
    // An empty text is answered as nullopt, so the loader is never handed an empty string as a
    // translation. The reply is captured by value, which keeps it alive if the text arrives after
    // this function has returned.
    WWWNet::FetchText(url, [reply](std::string text) { reply(text.empty() ? std::nullopt : std::optional(text)); });
}

}  // namespace

void ComposeGame(Engine& engine) {
    PX::LogHistory::Instance();  // records from here on
    RegisterComponents(engine.Components);
    ConnectRoot(AppContext::Hooks());
    ConnectScenes();
    PX::TranslationsLoader::Download() = &DownloadTranslations;
    PlayerConfigContext::Install();
    FightLayers::PairAll();

    // These three run before the first scene, so they have to be added before the caller loads
    // one.
    Scenes::BeforeFirstScene().Add(&GamingServicesLogic::RuntimeInitialize);
    Scenes::BeforeFirstScene().Add(&DebugFlagChecker::InstallDebugFlag);
    Scenes::BeforeFirstScene().Add(&FightStageValidation::BuildMonsterAnimNames);
    Scenes::AfterLoad().Add(&StartSceneLogic::TurnBackWithoutGame);
    engine.FrameBegins.Add(&PX::Application::OnProcUpdateLogic);
}

}  // namespace Quondel
