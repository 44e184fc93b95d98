#include "main/Composition.h"

#include "app/AppContext.h"
#include "app/DebugFlagChecker.h"
#include "app/GamingServicesLogic.h"
#include "app/SceneLogic.h"
#include "config/ConfigComponents.h"
#include "config/GameDataLogic.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "fight/world/FightWorldComponents.h"
#include "fight/world/field/FightLayers.h"
#include "framework/FrameworkComponents.h"
#include "framework/core/Application.h"
#include "framework/debug/LogHistory.h"
#include "framework/localization/TranslationsLoader.h"
#include "lobby/dialogs/DialogComponents.h"
#include "lobby/dialogs/FatalErrorScreenUI.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/PlayerConfigContext.h"
#include "playerdata/time/TimeManager.h"
#include "services/ServiceComponents.h"
#include "services/ads/AdvertisementLogic.h"
#include "services/web/WWWTransferJob.h"
#include "widgets/WidgetComponents.h"

namespace Quondel {
namespace {

void RegisterComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterConfigComponents(registry);
    RegisterServiceComponents(registry);
    RegisterFightWorldComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterDialogComponents(registry);
}

void ConnectRoot(AppHooks& hooks) {
    hooks.CreateGameData = [](AppContext& root) { return root.CreateGameObjectnstance<GameDataLogic>(); };
    hooks.LoadGameData = [](GameDataLogic& data) { data.LoadGameData(); };
    hooks.CreateNetLogic = [](AppContext& root) { return root.CreateGameObjectnstance<NetClientLogic>(); };
    hooks.CreateAdvertisement = [](AppContext& root) { return root.CreateGameObjectnstance<AdvertisementLogic>(); };
    hooks.UpdateTime = [] { TimeManager::Instance().OnUpdateTimerLogic(); };
    hooks.ResyncTime = [](Delegate<void(bool)> done) {
        TimeManager::Instance().Clear();
        TimeManager::Instance().OnExecuteTrySyncServerTime(std::move(done));
    };
}

void DownloadTranslations(const std::string& url, PX::TranslationsLoader::Reply reply) {
    WWWNet::FetchText(url, [reply](std::string text) { reply(text.empty() ? std::nullopt : std::optional(text)); });
}

}  // namespace

void ComposeGame(Engine& engine) {
    PX::LogHistory::Instance();  // records from here on
    RegisterComponents(engine.Components);
    ConnectRoot(AppContext::Hooks());
    PX::TranslationsLoader::Download() = &DownloadTranslations;
    PX::SceneLogic::Hooks().ShowFatalError = &FatalErrorScreenUI::FireFatalError;
    PlayerConfigContext::Install();
    FightLayers::PairAll();

    Scenes::BeforeFirstScene().Add(&GamingServicesLogic::RuntimeInitialize);
    Scenes::BeforeFirstScene().Add(&DebugFlagChecker::InstallDebugFlag);
    engine.FrameBegins.Add(&PX::Application::OnProcUpdateLogic);
}

}  // namespace Quondel
