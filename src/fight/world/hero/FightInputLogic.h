#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Camera;
class FightHeroCharObject;

/// Lets one finger drag the hero within a band of the field, and slides the camera after it on a screen that is
/// narrower than the field. It sits on an invisible graphic that covers the field.
class FightInputLogic final : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<FightInputLogic>& fields);

    void OnCreatePlayerCharObject(Ref<FightHeroCharObject> hero) { hero_ = hero; }
    void OnStartGame() { SetActiveLogic(true); }
    /// Also lets go of the hero.
    void OnEndGame();

    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }
    /// Multi-touch is off while it is active.
    void SetActiveLogic(bool active);
    bool IsFixedCamera() const { return isFixedCamera_; }

private:
    enum class Grip { None, Pressed, Dragging };
    enum class MoveRelativeDir { None, Left, Right };

    void WhenStarted() override { MeasureScreen(); }
    void EachFixedStep() override;

    void WhenPressed(const PointerEvent& event) override;
    void WhenReleased(const PointerEvent& event) override;
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;

    bool HasControl() const { return isActive_ && hero_; }
    void MeasureScreen();
    bool IsOnHero(Vec2 point) const;
    void AimCamera(float heroX, MoveRelativeDir direction);
    void LetGo();

    Ref<Camera> camera_;
    /// A rectangle as high as the background.
    Ref<Node> background_;
    float backgroundAspect_ = 0.7804878f;
    /// How much of the background's width is field, and how much of that the hero may use.
    float fieldShare_ = 0.77f;
    float heroShare_ = 0.82f;
    /// The viewport x beyond which the camera follows, and its pace beside the hero's.
    float followFrom_ = 0.2295f;
    float followWeight_ = 0.333333f;

    // Distances from the middle of the field
    float heroLimit_ = 0;
    float cameraLimit_ = 0;
    float calmZone_ = 0;
    bool isFixedCamera_ = true;

    Ref<FightHeroCharObject> hero_;
    bool isActive_ = false;
    Grip grip_ = Grip::None;
    /// The finger and the camera, as seen from the hero at the press.
    Vec2 fingerOffset_;
    float cameraOffset_ = 0;
    float lastX_ = 0;
    MoveRelativeDir lastDirection_ = MoveRelativeDir::None;
    bool isFollowing_ = false;
    float cameraTarget_ = 0;
};

}  // namespace Quondel
