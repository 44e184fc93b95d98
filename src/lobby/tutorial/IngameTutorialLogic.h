#pragma once

#include <string_view>
#include <vector>

#include "app/AsksRules.h"
#include "config/items/InGameTutorialConfig.h"
#include "engine/ui/CanvasGroup.h"

namespace Quondel {

class IngameTutorialGuideBase;

/// Starts the tutorial's guides, in a layer above the current scene's dialogs, and knows which are open.
/// Nothing here works before the root's `CheckInit`.
class IngameTutorialLogic : public Tracked, public AsksRules {
public:
    /// The first call makes the logic active; it answers the logic itself.
    IngameTutorialLogic& CheckInit();
    bool IsActiveLogic() const { return isInitialized_ && isActiveLogic_; }
    bool IsActiveTutorial() const { return !guides_.empty(); }

    /// False for a step that is cleared, open, not yet unlocked, or without a row or a template. A step that is open
    /// already is also logged.
    bool ExecTutorial(TutorialDefFlags type);
    bool TryExecMainScene() { return ExecTutorial(TutorialDefFlags::FirstLobby); }
    /// A guide reports that it is closing, or going with its scene.
    void OnExitTutorial(IngameTutorialGuideBase& guide);
    /// Whether the guide is one of the open ones; those let go of by the two below are not.
    bool Holds(const IngameTutorialGuideBase& guide) const;

    /// Hides the layer, and lets go of it and of every open guide.
    void ForceKillAll();
    /// Lets go of the layer and the guides, which go with the scene that is ending.
    void DoEndScene(std::string_view sceneName);
    /// Shows or hides the whole layer, which takes input only while it is shown.
    void OnFireMainViewVisible(bool visible);

private:
    bool IsOpen(TutorialDefFlags type) const;
    Node& LayerIn(Node& popupCanvas);
    void SetLayerVisible(bool visible);

    std::vector<Ref<IngameTutorialGuideBase>> guides_;
    Ref<CanvasGroup> mainView_;
    bool isInitialized_ = false;
    bool isActiveLogic_ = false;
};

}  // namespace Quondel
