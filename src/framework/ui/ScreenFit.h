#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Quondel::PX::UI {

/// Tells when its node's rectangle has changed size.
class UIRectChange : public Component {
public:
    Event<> RectTransformDimensionsChanged;

private:
    void WhenStarted() override { size_ = GetNode().Size(); }
    void EachLateFrame() override;

    Vec2 size_;
};

/// Makes its canvas keep its width on a tall screen, and its height on a wide one.
class CanvasAspectRatioHelper : public Component {
public:
    void UpdateResolution();

private:
    void EachLateFrame() override { UpdateResolution(); }

    float aspectRatio_ = 0;
};

/// Keeps a full-screen rectangle inside the screen's safe area.
class FullScreenSafeAreaHelper : public Component {
private:
    void WhenStarted() override;
    void InternalOnUpdateResolution();
};

}  // namespace Quondel::PX::UI
