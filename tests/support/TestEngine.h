#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/scene/Template.h"

namespace Quondel {

/// A headless engine over the shipped content, with an empty data folder, a fixed seed and a clock that moves only
/// with the frames.
class TestEngine {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static inline const DateTime Start{2027, 3, 2, 9, 0};

    TestEngine() { Restart(); }

    Engine& operator*() { return *engine_; }
    Engine* operator->() { return engine_.get(); }

    /// A new engine on the same data folder, as after a killed process. Call Quit first for an orderly end.
    void Restart(DateTime now = Start) {
        engine_.reset();
        engine_ = std::make_unique<Engine>(EngineOptions{
            .Platform = {.DataFolder = folder_.Path() / "data", .Seed = 1, .Now = now, .Language = "en"},
            .ExtraContent = {ContentFolder()},
            .Headless = true,
        });
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(FrameSeconds);
    }
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    /// Adds a file, such as "Prefab/Box.xml", to the content, or hides a shipped one that is not yet loaded.
    void AddContent(const std::string& name, std::string_view bytes) {
        const std::filesystem::path folder = ContentFolder();
        ReplaceFile(folder / name, bytes);
        Resources::Index({&folder, 1});
    }

    /// Instantiates markup as a template of its own.
    Ref<Node> Build(std::string_view markup, Ref<Node> parent = nullptr) {
        const std::string path = "Test" + std::to_string(++templateCount_);
        AddContent(path + ".xml", markup);
        return Instantiate(path, parent);
    }

private:
    std::filesystem::path ContentFolder() const { return folder_.Path() / "content"; }

    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
    int templateCount_ = 0;
};

}  // namespace Quondel
