#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Control.h"

namespace Quondel {

/// Does something when it is tapped.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    Button() { PressedScale = 0.92f; }

    /// What the template asks for. It runs before the event.
    MethodCall OnClick;
    Event<> Clicked;

    /// What a tap does: the template's call, then the event. Taps come here only while the button is usable.
    void Click();

    /// The graphic on the face, or else the first below it.
    Ref<Graphic> TargetGraphic() const;

protected:
    void WhenTapped(const PointerEvent& event) override;
};

}  // namespace Quondel
