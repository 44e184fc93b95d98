#pragma once

#include <string>
#include <string_view>

#include "app/SceneLogic.h"

namespace Quondel {

class Image;
class Text;

/// The scene between any two others. It lets go of what the last one held before the next one comes in.
class LoadingSceneLogic : public Component {
public:
    static constexpr std::string_view SceneName = "LoadingScene";

    static void Describe(Fields<LoadingSceneLogic>& fields);

    /// Fades `current` out, if there is one, and goes on to that scene.
    static void LoadLevel(Ref<PX::SceneLogic> current, const std::string& sceneName);
    static const std::string& PrevSceneName();
    static const std::string& NextSceneName();

    /// Starts the root unless it runs, and tells whether the next scene may count on it.
    static bool IsLoadingCompleted();

private:
    void WhenCreated() override { ShowProgress(false); }
    void WhenStarted() override;

    Routine LoadSceneRt(std::string sceneName);
    void ShowProgress(bool shown);

    Ref<Text> statusText_;
    Ref<Image> progressBar_;
};

}  // namespace Quondel
