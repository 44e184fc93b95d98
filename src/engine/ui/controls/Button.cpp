/*
 * A tap and a direct call to Click have the same effect; the check for usability comes earlier, in
 * Control::WhenClicked.
 */
#include "engine/ui/controls/Button.h"

#include "engine/ui/Graphic.h"

namespace Quondel {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Add("OnClick", &Button::OnClick);
}

Ref<Graphic> Button::TargetGraphic() const {
    return FaceNode().GetInTree<Graphic>();
}

void Button::Click() {
    OnClick();
    Clicked.Fire();
}

void Button::WhenTapped(const PointerEvent&) {
    Click();
}

}  // namespace Quondel
