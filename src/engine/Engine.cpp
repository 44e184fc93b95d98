/*
 * Starts, steps and ends the one running engine, and passes focus, pause, memory and quit events
 * to components. The constructor clears old process-wide state before it registers components and
 * indexes content; Step then advances the clocks and runs input, game hooks, layout and drawing in
 * a fixed order. The destructor takes scenes down while that state still exists.
 */
#include "engine/Engine.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/EngineComponents.h"
#include "engine/EngineLocal.h"
#include "engine/EngineTime.h"
#include "engine/Resources.h"
#include "engine/animation/TweenPool.h"
#include "engine/input/Input.h"
#include "engine/physics/ContactFinder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Quondel {
namespace {

Engine* current = nullptr;

/// In the build, content/authored and content/baked stand beside bin/; an installed program has one folder of both.
std::vector<std::filesystem::path> ContentFolders(std::vector<std::filesystem::path> extra) {
    // The link resolves to the running program, so content is found whatever the working directory
    // is.
    const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path built = programFolder / "../content";
    if (std::filesystem::is_directory(built / "baked")) {
        // Later folders hide earlier ones in the index, so these go in front: baked hides
        // authored, and the caller's extra folders hide both.
        extra.insert(extra.begin(), {built / "authored", built / "baked"});
    } else {
        extra.insert(extra.begin(), programFolder / BuildSettings::InstalledContent);
    }
    return extra;
}

}  // namespace

Engine::Engine(EngineOptions options) : platform_(std::move(options.Platform)), headless_(options.Headless) {
    // The content index is itself an EngineLocal, so this reset has to precede Resources::Index or
    // it would wipe the index.
    EngineLocalBase::ResetAll();
    EngineTime::Reset();
    current = this;
    RegisterEngineComponents(Components);
    Resources::Index(ContentFolders(std::move(options.ExtraContent)));
}

Engine::~Engine() {
    Scenes::DestroyAll();
    Scheduler::Get().FinishFrame();
    FrameBegins.Clear();
    EngineLocalBase::ResetAll();
    // Cleared last, so that destructors run by ResetAll can still call Current.
    current = nullptr;
}

Engine& Engine::Current() {
    return Require(current);
}

void Engine::Step(float seconds) {
    Scheduler& scheduler = Scheduler::Get();
    EngineTime::Advance(seconds);
    platform_.Advance(seconds);
    Scenes::RunPendingLoads();
    Canvas::FitAll();
    Input::Dispatch();
    Log::Guard("the start of a frame", [this] { FrameBegins.Fire(); });

    scheduler.RunStarts();
    // With no debt and a scale of 1, a frame of 0.05 seconds takes two steps of 0.02 and leaves
    // about 0.01 for the next frame.
    while (EngineTime::TakeFixedStep()) {
        scheduler.RunHook(Hook::FixedStep);
        ContactFinder::Get().Step();
    }
    scheduler.RunHook(Hook::Frame);
    scheduler.RunDelayedCalls();
    TweenPool::Get().Advance(EngineTime::Delta());
    scheduler.ResumeRoutines();
    scheduler.RunStarts();
    scheduler.RunHook(Hook::Animation);
    scheduler.RunHook(Hook::LateFrame);
    Canvas::FitAll();
    Layout::RunAll();
    Display::Present();

    scheduler.ResumeEndOfFrameRoutines();
    scheduler.FinishFrame();
    platform_.Preferences.Save();
}

void Engine::SetFocused(bool focused) {
    // The new state is stored before the broadcast, and a repeated value returns without telling
    // anyone.
    if (std::exchange(focused_, focused) == focused) return;
    Scheduler::Broadcast([focused](Component& component) { component.WhenFocusChanges(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Scheduler::Broadcast([paused](Component& component) { component.WhenPauseChanges(paused); });
    platform_.Preferences.Save();
}

void Engine::ReportLowMemory() {
    Scheduler::Broadcast([](Component& component) { component.WhenMemoryIsLow(); });
}

void Engine::Quit() {
    // This flag is separate from quitRequested_, since an earlier RequestQuit must not suppress
    // the broadcasts below.
    if (std::exchange(hasQuit_, true)) return;
    quitRequested_ = true;
    SetFocused(false);
    SetPaused(true);
    Scheduler::Broadcast([](Component& component) { component.WhenQuitting(); });
    platform_.Preferences.Save();
}

}  // namespace Quondel
