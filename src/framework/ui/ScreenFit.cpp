/*
 * Fits the interface to the screen. Size changes and the aspect ratio are compared with a stored
 * value each late frame and acted on only when they differ, while the safe area is applied at the
 * start and again through a callback of Application.
 */
#include "framework/ui/ScreenFit.h"

#include "engine/ui/Canvas.h"
#include "framework/core/Application.h"

namespace Quondel::PX::UI {
namespace {

constexpr float WidestTallAspect = 0.6f;

Vec2 ScreenSize() {
    return {Application::ScreenWidth(), Application::ScreenHeight()};
}

}  // namespace

void UIRectChange::EachLateFrame() {
    if (std::exchange(size_, GetNode().Size()) != GetNode().Size()) RectTransformDimensionsChanged.Fire();
}

void CanvasAspectRatioHelper::UpdateResolution() {
    const float aspect = ScreenSize().x / std::max(ScreenSize().y, 1.0f);
    if (std::exchange(aspectRatio_, aspect) == aspect) return;
    // A screen of 1080 x 1920 has 0.5625 and keeps the width; one of 1536 x 2048 has 0.75 and
    // keeps the height.
    if (const Ref<Canvas> canvas = GetNode().Get<Canvas>()) canvas->Match = aspect > WidestTallAspect ? 1 : 0;
}

void FullScreenSafeAreaHelper::WhenStarted() {
    GetNode().SetPivot(Vec2(0.5f));
    GetNode().Stretch();
    InternalOnUpdateResolution();
    Application::OnAddUpdateScreenSafeAreaCallback({this, &FullScreenSafeAreaHelper::InternalOnUpdateResolution});
}

void FullScreenSafeAreaHelper::InternalOnUpdateResolution() {
    const Vec2 screen = ScreenSize();
    if (screen.x <= 0 || screen.y <= 0 || !Application::IsAdjustFixScreenSafeArea()) return;
    const Rect safe = Application::ScreenSafeArea();
    // Anchors are shares of the screen: with a height of 2000, a safe area from 100 to 1900 gives
    // 0.05 to 0.95.
    if (safe.Min.x >= 0 && safe.Min.y >= 0) GetNode().SetAnchors({safe.Min / screen, safe.Max / screen});
}

}  // namespace Quondel::PX::UI
