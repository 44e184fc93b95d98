#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quondel {

struct EngineOptions {
    PlatformOptions Platform;
    /// Folders whose files hide those of the shipped content.
    std::vector<std::filesystem::path> ExtraContent;
    /// No window and no sound device: frames are drawn only on request.
    bool Headless = false;
};

/// Runs the frames. There is one at a time, and all scenes and process-wide state end with it.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// The classes that templates may name. The engine's own are there from the start.
    ComponentRegistry Components;
    /// Fired at the start of every frame, for services that poll.
    Event<> FrameBegins;

    bool IsHeadless() const { return headless_; }

    /// Runs one frame.
    void Step(float seconds);

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void ReportLowMemory();

    /// Asks whoever steps the engine to stop after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// Raises focus lost, pause and quit while everything is still alive, since that is when a game saves.
    /// An engine that is destroyed without this ends like a killed process.
    void Quit();

private:
    Platform platform_;
    bool headless_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace Quondel
