#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/DrawContext.h"

namespace Quondel {

/// What the player operates by tapping. It greys while it cannot be used, and may squash under the finger.
class Control : public DrawModifier, public IPressHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// The control's own switch. A canvas group above it has a say too.
    bool Interactable = true;
    bool GreysWhenDisabled = true;
    /// The scale while pressed; 1 keeps it still.
    float PressedScale = 1;
    /// What squashes. This node, unless set.
    Ref<Node> Face;

    /// Whether a tap would work it now.
    bool IsUsable() const;

    void Modify(DrawContext& context) const override;
    void WhenDisabled() override;
    void WhenPressed(const PointerEvent& event) override;
    void WhenReleased(const PointerEvent& event) override;
    void WhenClicked(const PointerEvent& event) final;

protected:
    /// A click on a usable control.
    virtual void WhenTapped(const PointerEvent& event) = 0;

    Node& FaceNode() const { return Face ? *Face : GetNode(); }

private:
    Routine FollowPress();
    void Squash(float amount);

    bool pressed_ = false;
    RoutineHandle animation_;
    float squash_ = 0;
    Vec3 restScale_{1};
    Vec3 shownScale_{1};
};

}  // namespace Quondel
