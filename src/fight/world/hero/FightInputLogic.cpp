/*
 * Lets one finger drag the hero about the field and eases the camera after it. A press on the hero
 * records the grip and measures the limits, the start of a drag turns that grip into dragging, and
 * each move places the hero and picks a camera target. The fixed step alone moves the camera
 * towards that target, with or without a finger down. Letting go clears the grip, which a new
 * press requires.
 */
#include "fight/world/hero/FightInputLogic.h"

#include <algorithm>

#include "engine/EngineTime.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/hero/FightHeroCharObject.h"

namespace Quondel {
namespace {

constexpr float LowestY = -5;
constexpr float HighestY = 3;
/// The share of its way that the camera would cover in a second at its present pace.
constexpr float CameraEase = 5;

}  // namespace

void FightInputLogic::Describe(Fields<FightInputLogic>& fields) {
    fields.Add("FightCamera", &FightInputLogic::camera_);
    fields.Add("BGViewObject", &FightInputLogic::background_);
    fields.Add("BGImageAspectRatio", &FightInputLogic::backgroundAspect_);
    fields.Add("LimiteCamPosXRatioFromBG", &FightInputLogic::fieldShare_);
    fields.Add("LimiteHeroPosXFromBG", &FightInputLogic::heroShare_);
    fields.Add("AdjustCameraPosXRatioFromView", &FightInputLogic::followFrom_);
    fields.Add("CameraTrackingVelocityWeight", &FightInputLogic::followWeight_);
}

void FightInputLogic::SetActiveLogic(bool active) {
    isActive_ = active;
    // Multi-touch is off while the hero can be steered and comes back when the logic is switched
    // off.
    Input::SetMultiTouch(!active);
}

void FightInputLogic::OnEndGame() {
    SetActiveLogic(false);
    LetGo();
}

// From sizes alone, since a background in a canvas moves with the camera.
void FightInputLogic::MeasureScreen() {
    const float fieldAspect = backgroundAspect_ * fieldShare_;
    // With a background 10 high, an aspect of 1 and a field share of 0.8, half the field is 4. A
    // hero share of 0.9 then lets the hero go 3.6 to either side, and a view 5.6 wide lets the
    // camera go 1.2.
    const float halfField = background_->WorldBounds().Height() * fieldAspect / 2;
    const float viewWidth = camera_->WorldRect().Width();

    // A screen at least as wide in proportion as the field needs no scrolling.
    isFixedCamera_ = Screen::Bounds().Width() >= Screen::Bounds().Height() * fieldAspect;
    // The absolute values keep each limit from going negative, as a clamp needs its lower bound
    // not to exceed the upper.
    heroLimit_ = std::abs(halfField * heroShare_);
    cameraLimit_ = std::abs(halfField - viewWidth / 2);
    calmZone_ = std::abs(0.5f - followFrom_) * viewWidth;
}

void FightInputLogic::WhenPressed(const PointerEvent& event) {
    if (!HasControl() || grip_ != Grip::None || Input::TouchCount() != 1) return;
    const Vec2 finger = camera_->ScreenToWorld(event.Position);
    if (!IsOnHero(finger)) return;

    MeasureScreen();  // the window may have been resized
    const Vec2 hero = hero_->CharPosition();
    grip_ = Grip::Pressed;
    // Keeping the distance between finger and hero stops the hero from jumping to the fingertip
    // when the drag starts.
    fingerOffset_ = finger - hero;
    cameraOffset_ = camera_->GetNode().Position().x - hero.x;
}

bool FightInputLogic::IsOnHero(Vec2 point) const {
    return std::ranges::any_of(Physics::OverlapPoint(point, Layer(FightLayers::Hero).Bit()),
                               [&](const Ref<Collider>& hit) { return &hit->GetNode() == &hero_->GetNode(); });
}

void FightInputLogic::WhenDragBegins(const PointerEvent&) {
    if (!HasControl() || grip_ != Grip::Pressed) return;
    grip_ = Grip::Dragging;
    lastX_ = hero_->CharPosition().x;
    lastDirection_ = MoveRelativeDir::None;
}

void FightInputLogic::WhenDragged(const PointerEvent& event) {
    if (!HasControl() || grip_ != Grip::Dragging) return;
    const Vec2 wanted = camera_->ScreenToWorld(event.Position) - fingerOffset_;
    const Vec2 place = glm::clamp(wanted, {-heroLimit_, LowestY}, {heroLimit_, HighestY});
    hero_->GetNode().SetPosition(Vec3(place, 0));

    using enum MoveRelativeDir;
    // This compares places after the clamp, so pushing on against the edge of the field counts as
    // no direction.
    const MoveRelativeDir direction = place.x < lastX_ ? Left : place.x > lastX_ ? Right : None;
    if (!isFixedCamera_) AimCamera(place.x, direction);
    lastX_ = place.x;
    lastDirection_ = direction;
}

void FightInputLogic::AimCamera(float heroX, MoveRelativeDir direction) {
    const bool wasFollowing = isFollowing_;
    // Following starts outside the calm zone. Back inside, it lasts only while the hero keeps
    // moving the same way, so small movements near the middle leave the camera alone.
    isFollowing_ = std::abs(heroX) > calmZone_ || (wasFollowing && direction == lastDirection_);
    if (isFollowing_) {
        cameraTarget_ = std::clamp((heroX - cameraOffset_) * followWeight_, -cameraLimit_, cameraLimit_);
    } else {
        // The move that ends the following stops the camera where it is; a further move inside the
        // calm zone sends it back to the middle.
        cameraTarget_ = wasFollowing ? camera_->GetNode().Position().x : 0;
    }
}

// A finger that lifts lets go even while the input is switched off, or its grip would block the next press.

void FightInputLogic::WhenReleased(const PointerEvent&) {
    // Handles a press that never became a drag. A running drag is left to WhenDragEnds, which
    // still needs the grip to decide about the camera.
    if (grip_ == Grip::Pressed) LetGo();
}

void FightInputLogic::WhenDragEnds(const PointerEvent&) {
    if (grip_ != Grip::Dragging) return;
    // A hero dropped near the middle brings the camera back to 0; otherwise the last target stays
    // and the camera finishes its way.
    if (std::abs(lastX_) < calmZone_) cameraTarget_ = 0;
    LetGo();
}

void FightInputLogic::LetGo() {
    grip_ = Grip::None;
    isFollowing_ = false;
}

void FightInputLogic::EachFixedStep() {
    if (isFixedCamera_) return;
    Node& camera = camera_->GetNode();
    Vec3 position = camera.Position();
    // Each step covers a share of what is left: with a step of 0.02 seconds that is a tenth, so a
    // distance of 1 shrinks to 0.9 and then 0.81. The clamp keeps a long step from overshooting.
    position.x = Lerp(position.x, cameraTarget_, Clamp01(CameraEase * EngineTime::FixedDelta));
    camera.SetPosition(position);
}

}  // namespace Quondel
