/*
 * Registers enabled cameras in a shared list, and computes how a camera maps the world to the
 * screen. PixelRect turns the viewport into whole screen points; Aspect, WorldRect and ToScreen
 * build on it, and the conversions between points build on those. The rectangles are worked out
 * anew on each call, so changes to the fields or the node show at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/EngineLocal.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace Quondel {
namespace {

EngineLocal<std::vector<Camera*>> liveCameras;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Inherit<Component>();
    fields.Add("HalfHeight", &Camera::HalfHeight);
    fields.Add("Distance", &Camera::Distance);
    fields.Add("CoversWindow", &Camera::CoversWindow);
    fields.Add("Order", &Camera::Order);
    fields.Add("Background", &Camera::Background);
    // Set through SetLayers, so that the mask is rebuilt with the names.
    fields.Add("Layers", &Camera::Layers, &Camera::SetLayers);
    fields.Add(
        "ViewportMin", [](const Camera& camera) { return camera.Viewport.Min; },
        [](Camera& camera, Vec2 corner) { camera.Viewport.Min = corner; });
    fields.Add(
        "ViewportMax", [](const Camera& camera) { return camera.Viewport.Max; },
        [](Camera& camera, Vec2 corner) { camera.Viewport.Max = corner; });
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->GetNode().Tag == MainTag) return camera;
    }
    // While a scene comes in, a create hook may ask before the camera's own hooks have run.
    const Ref<Node> tagged = Scenes::FindWithTag(MainTag);
    return tagged ? tagged->Get<Camera>() : nullptr;
}

std::span<Camera* const> Camera::All() {
    // The span views the live list, so enabling or disabling a camera while walking it may
    // invalidate it.
    return *liveCameras;
}

void Camera::SetLayers(std::vector<std::string> names) {
    layers_ = std::move(names);
    mask_ = 0;
    for (const std::string& name : layers_) mask_ |= Layer(name).Bit();
}

float Camera::FieldOfView() const {
    return Distance > 0 ? Degrees(2 * std::atan(HalfHeight / Distance)) : 0;
}

void Camera::SetFieldOfView(float degrees) {
    if (!(degrees > 0 && degrees < 180)) return;
    HalfHeight = Distance * std::tan(Radians(degrees) / 2);
}

Rect Camera::PixelRect() const {
    const Rect whole = CoversWindow ? Screen::WindowBounds() : Screen::Bounds();
    const Vec2 corner = glm::round(whole.At(Viewport.Min));
    // Both corners are rounded by themselves, so viewports that share an edge meet without a gap;
    // at least one point each way keeps Aspect from dividing by zero.
    return {corner, glm::max(glm::round(whole.At(Viewport.Max)), corner + 1.0f)};
}

Rect Camera::WorldRect() const {
    return Rect::Around(GetNode().ToWorld().Origin, Vec2(Aspect(), 1) * (2 * HalfHeight));
}

Affine Camera::ToScreen() const {
    const Rect pixels = PixelRect();
    const float scale = HalfHeight > 0 ? pixels.Height() / (2 * HalfHeight) : 0;
    // The offset brings the node's origin to the centre of the viewport. 1080 points and a
    // HalfHeight of 5 give 108 points per unit.
    return {{scale, 0}, {0, scale}, pixels.Centre() - GetNode().ToWorld().Origin * scale};
}

void Camera::WhenEnabled() {
    liveCameras->push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(*liveCameras, this);
}

}  // namespace Quondel
