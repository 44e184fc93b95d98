#pragma once

#include <vector>

#include "app/AsksRules.h"
#include "config/items/InGameTutorialConfig.h"
#include "engine/ui/CanvasGroup.h"

namespace Quondel {

class IngameTutorialGuideBase;

/// Starts the tutorial's guides, in a layer above the current scene's dialogs, and knows which are open.
class IngameTutorialLogic : public Tracked, public AsksRules {
public:
    bool IsActiveTutorial() const { return !guides_.empty(); }

    /// False for a step that is cleared, open, not yet unlocked, or without a row or a template.
    bool ExecTutorial(TutorialDefFlags type);
    bool TryExecMainScene() { return ExecTutorial(TutorialDefFlags::FirstLobby); }
    /// A guide reports that it is closing, or going with its scene.
    void OnExitTutorial(IngameTutorialGuideBase& guide);

    /// Shows or hides the whole layer, which takes input only while it is shown.
    void OnFireMainViewVisible(bool visible);

private:
    bool IsOpen(TutorialDefFlags type) const;
    Node& LayerIn(Node& popupCanvas);

    std::vector<Ref<IngameTutorialGuideBase>> guides_;
    Ref<CanvasGroup> mainView_;
};

}  // namespace Quondel
