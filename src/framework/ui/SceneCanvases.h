#pragma once

#include "engine/ui/Canvas.h"

namespace Quondel {
class UpdateJobScreenUI;
}

namespace Quondel::PX {

/// The frame of a game scene: three canvases in rising order, each with a child "MainView", and the busy overlay.
/// Dialogs and message boxes find their place through it. Scenes derive from SceneLogic, which adds the rest.
class SceneCanvases : public Component {
public:
    static void Describe(Fields<SceneCanvases>& fields);

    /// The one created last; null between scenes.
    static Ref<SceneCanvases> Current();

    /// Counts a job of the current scene, whose overlay blocks input until every job has ended.
    static void OnFireBeginJob(float delay = 0, float autoHide = 0);
    static void OnFireEndJob();

    // Any of these may be absent.
    Ref<Canvas> MainCanvas;
    Ref<Canvas> PopupCanvas;
    Ref<Canvas> PopupTopCanvas;
    Ref<Node> MainCanvasContentView;
    Ref<Node> PopupCanvasContentView;
    Ref<Node> PopupTopCanvasContentView;

protected:
    void WhenCreated() override;

    float sceneFadeInTime_ = 0.3f;

private:
    Ref<UpdateJobScreenUI> jobScreen_;
};

}  // namespace Quondel::PX
