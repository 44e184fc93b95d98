/*
 * Builds the root's services on first use, hands them out, restarts the game in place and ends it.
 * The static accessors go through Reach, which finds the root only while neither quit flag is set.
 * TryFirstInitialize makes the services and leads them through OnStartup and CheckInit; a restart
 * cleans them up, replaces the net logic alone and runs the same two steps again. Whatever lies
 * above this layer is reached through the hooks, so these must be filled before the first
 * start-up.
 */
#include "app/AppContext.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Engine.h"
#include "framework/core/Application.h"

namespace Quondel {
namespace {

using Service = PX::AppContextBehaviour;

struct Flags {
    bool IsInitialized = false;
    /// Also set while a restart waits for the web time.
    bool IsQuitting = false;
    // Makes the accessors return null by itself, yet asks the engine for nothing and can be taken
    // back.
    bool IsQuitReserved = false;
};

EngineLocal<Flags> flags;
EngineLocal<AppHooks> hooks;

}  // namespace

AppHooks& AppContext::Hooks() {
    return *hooks;
}

template <class T>
Ref<T> AppContext::Reach(Ref<T> AppContext::*service) {
    // Availability is tested before Instance, so that a late call while quitting cannot start the
    // root again.
    const Ref<AppContext> root = IsAvailable() ? Instance() : nullptr;
    return root ? (*root).*service : nullptr;
}

Ref<GameDataLogic> AppContext::GameData() {
    return Reach(&AppContext::gameData_);
}

Ref<NetClientLogic> AppContext::NetLogic() {
    return Reach(&AppContext::netLogic_);
}

Ref<BGMControl> AppContext::BGM() {
    return Reach(&AppContext::bgm_);
}

Ref<AdvertisementLogic> AppContext::Advertisement() {
    return Reach(&AppContext::advertisement_);
}

Ref<InGameCommandManager> AppContext::CommandManager() {
    return Reach(&AppContext::commandManager_);
}

Ref<IngameTutorialLogic> AppContext::TutorialLogic() {
    return Reach(&AppContext::tutorialLogic_);
}

bool AppContext::IsAvailable() {
    return !flags->IsQuitting && !flags->IsQuitReserved;
}

bool AppContext::IsFirstInitialize() {
    return flags->IsInitialized;
}

bool AppContext::IsApplicationQuit() {
    return flags->IsQuitting;
}

bool AppContext::IsReservedApplicationQuit() {
    return flags->IsQuitReserved;
}

void AppContext::SetReservedApplicationQuit(bool reserved) {
    flags->IsQuitReserved = reserved;
}

void AppContext::FireCheckInit() {
    Instance()->CheckInit();
}

void AppContext::CheckInit() {
    if (!flags->IsInitialized) TryFirstInitialize();
}

void AppContext::TryFirstInitialize() {
    // Cleared first, because services that start below may reach for each other through the
    // accessors.
    flags->IsQuitting = false;
    PX::Application::OnFireCheckInit();
    // Looks again, since the call above may have led to a complete start-up, and a second set of
    // services must not be made.
    if (flags->IsInitialized) return;

    gameData_ = hooks->CreateGameData(*this);
    // Loaded before the later services are made, so that their factories can already read the
    // data.
    if (gameData_) hooks->LoadGameData(*gameData_);
    commandManager_ = CreateObject<InGameCommandManager>();
    tutorialLogic_ = hooks->CreateTutorialLogic(*this);
    bgm_ = CreateGameObjectnstance<BGMControl>();
    netLogic_ = hooks->CreateNetLogic(*this);
    advertisement_ = hooks->CreateAdvertisement(*this);

    // Two passes: by the time CheckInit runs on the first service, the last one exists and has had
    // its OnStartup.
    CallServices(&Service::OnStartup);
    Translation()->CheckInit();
    CallServices(&Service::CheckInit);
    flags->IsInitialized = true;
    PX::Application::SettingAudioVolume();
}

void AppContext::EachFrame() {
    if (IsAvailable() && flags->IsInitialized) hooks->UpdateTime();
}

void AppContext::ExcuteApplicationRestart() {
    AppContext& root = *Instance();
    flags->IsQuitting = true;
    // Without the hook there is no time to wait for, and the restart goes on as if it had come.
    if (!hooks->ResyncTime) return root.Restart(true);
    hooks->ResyncTime({&root, &AppContext::Restart});
}

// IsQuitting is still set on entry. Without web time it stays so, and the accessors return null
// until the game ends.
void AppContext::Restart(bool hasWebTime) {
    if (!hasWebTime) return ApplicationQuit();

    CallServices(&Service::OnBeforeAplicationRestart);
    CallServices(&Service::DoCleanUp);
    TryRestartInitialize();
    Quondel::Resources::ReleaseUnused();
    hooks->LoadStartScene();
}

void AppContext::TryRestartInitialize() {
    // Must precede the new net logic and the start-up steps, which would otherwise get null from
    // the accessors.
    flags->IsQuitting = false;
    flags->IsInitialized = false;

    // The old service leaves the list before its successor is made, or AddService would take a
    // successor of the same class for a duplicate and return null.
    RemoveService(std::exchange(netLogic_, nullptr).Life());
    bgm_->StopAudio(true);
    netLogic_ = hooks->CreateNetLogic(*this);

    CallServices(&Service::OnStartup);
    CallServices(&Service::CheckInit);
    flags->IsInitialized = true;
}

void AppContext::OnFireApplicationQuit() {
    flags->IsQuitting = true;
    ApplicationQuit();
}

void AppContext::ApplicationQuit() {
    Engine::Current().RequestQuit();
}

void AppContext::WhenQuitting() {
    flags->IsQuitting = true;
}

Ref<Service> AppContext::AddService(const std::type_info& info, const ComponentType& type) {
    const std::string name = PX::FullName(info);
    // The node's name is the full class name, which makes it the key for finding duplicates.
    if (std::ranges::any_of(services_, [&](Ref<Service> other) { return other->GetNode().Name == name; })) {
        Log::Error("{0}.Instance Duplicate", name);
        return nullptr;
    }
    const Ref<Service> service = Node::Create(name, GetNode())->Add(type.Create()).As<Service>();
    service->OnCreate();
    services_.push_back(service);
    return service;
}

void AppContext::RemoveService(Handle service) {
    const auto found = std::ranges::find(services_, service, &Ref<Service>::Life);
    if (found == services_.end()) return;
    (*found)->GetNode().Destroy();
    services_.erase(found);
}

// Walks a copy of the list, since a step may add or remove services. One added during OnStartup
// misses that pass, but is reached by the CheckInit pass after it.
void AppContext::CallServices(void (Service::*step)()) {
    // A service that fails must not leave the later ones half started.
    for (const Ref<Service>& service : std::vector(services_)) {
        Log::Guard(service->GetNode().Name, [&] { ((*service).*step)(); });
    }
}

}  // namespace Quondel
