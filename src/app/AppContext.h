#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "app/InGameCommandManager.h"
#include "framework/audio/BGMControl.h"
#include "framework/core/AppContextBehaviour.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/localization/Translations.h"

namespace Quondel {

class AdvertisementLogic;
class AppContext;
class GameDataLogic;
class GameResources;
class IngameTutorialLogic;
class NetClientLogic;

/// What the root needs of the layers above it. The root runs without any hook that is left empty.
///
///     hooks.CreateNetLogic = [](AppContext& root) { return root.CreateGameObjectnstance<NetClientLogic>(); };
struct AppHooks {
    template <class Service>
    using Factory = Delegate<Ref<Service>(AppContext&)>;

    Factory<GameDataLogic> CreateGameData;
    Delegate<void(GameDataLogic&)> LoadGameData;
    Factory<IngameTutorialLogic> CreateTutorialLogic;
    Factory<NetClientLogic> CreateNetLogic;
    Factory<AdvertisementLogic> CreateAdvertisement;

    /// Ticks the timers and looks for the change of day.
    Action UpdateTime;
    /// Forgets the web time and fetches it anew; calls back whether it came.
    Delegate<void(Delegate<void(bool)>)> ResyncTime;
    Action LoadStartScene;
};

/// The application root: creates the long-lived services in a fixed order, owns them, restarts them and quits.
class AppContext : public PX::SingletonBehaviour<AppContext> {
public:
    static AppHooks& Hooks();

    // The first call of any of these six runs the whole start-up. They are null while the game quits or restarts.

    static Ref<GameDataLogic> GameData();
    static Ref<NetClientLogic> NetLogic();
    static Ref<BGMControl> BGM();
    static Ref<AdvertisementLogic> Advertisement();
    static Ref<InGameCommandManager> CommandManager();
    static Ref<IngameTutorialLogic> TutorialLogic();

    // These two need no root.

    static Ref<PX::Translations> Translation() { return PX::Translations::Instance(); }
    template <class Complete = GameResources>
    static Ref<Complete> Resources() {
        return Complete::Instance();
    }

    /// False while the game quits or restarts. It starts nothing.
    static bool IsAvailable();
    static bool IsFirstInitialize();
    static bool IsApplicationQuit();
    static bool IsReservedApplicationQuit();
    static void SetReservedApplicationQuit(bool reserved);

    /// Runs the start-up unless it has run.
    static void FireCheckInit();
    /// Fetches the web time, replaces the player's data and goes back to the title. Quits when there is no web time.
    static void ExcuteApplicationRestart();
    /// Withdraws the services, and ends the game after this frame.
    static void OnFireApplicationQuit();
    static void ApplicationQuit();

    void CheckInit() override;

    /// Adds a service on a child node. Null, with a logged error, when there is one of that class already.
    template <std::derived_from<PX::AppContextBehaviour> Service>
    Ref<Service> CreateGameObjectnstance() {
        return AddService(typeid(Service), ComponentType::Of<Service>()).template As<Service>();
    }

    /// Makes a plain object that lives as long as the root.
    template <std::derived_from<Tracked> Object>
    Ref<Object> CreateObject() {
        return static_cast<Object*>(objects_.emplace_back(std::make_shared<Object>()).get());
    }

private:
    template <class T>
    static Ref<T> Reach(Ref<T> AppContext::*service);

    void Init() override { TryFirstInitialize(); }
    void EachFrame() override;
    void WhenQuitting() override;

    void TryFirstInitialize();
    void Restart(bool hasWebTime);
    void TryRestartInitialize();
    Ref<PX::AppContextBehaviour> AddService(const std::type_info& info, const ComponentType& type);
    void RemoveService(Handle service);
    void CallServices(void (PX::AppContextBehaviour::*step)());

    /// In the order of their creation.
    std::vector<Ref<PX::AppContextBehaviour>> services_;
    std::vector<std::shared_ptr<Tracked>> objects_;

    Ref<GameDataLogic> gameData_;
    Ref<InGameCommandManager> commandManager_;
    Ref<IngameTutorialLogic> tutorialLogic_;
    Ref<BGMControl> bgm_;
    Ref<NetClientLogic> netLogic_;
    Ref<AdvertisementLogic> advertisement_;
};

}  // namespace Quondel
