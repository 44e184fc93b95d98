#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Quondel {

class CanvasGroup;
class Image;

/// The busy overlay: it blocks the screen from the first job that begins until the last has ended.
class UpdateJobScreenUI : public Component {
public:
    static constexpr std::string_view Template = "Prefab/CommonUI/JobScreenUI";

    static void Describe(Fields<UpdateJobScreenUI>& fields);

    /// The overlay under `parent`, which is made when there is none. Null without its template.
    static Ref<UpdateJobScreenUI> LoadScreenUI(Node& parent);

    bool IsActiveLogic() const { return shown_; }

    /// It fades in over `delay`. A positive `autoHide` restarts the one timer that ends one job.
    void FireBeginJob(float delay, float autoHide);
    void FireEndJob();

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void Show(float delay);
    void DoCleanup();

    Ref<CanvasGroup> mainCanvasView_;
    Ref<Image> progressBarImage_;
    Tween spin_;
    int jobCount_ = 0;
    bool shown_ = false;
};

}  // namespace Quondel
