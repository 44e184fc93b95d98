#pragma once

#include "engine/ui/controls/Button.h"

namespace Quondel {

/// A button whose pictures turn grey, and whose texts fade and lose their outline, while it cannot be used.
class GrayScaleButtonControl : public Component {
public:
    Quondel::Action Action;

    Button& ButtonPtr() const { return GetNode().At<Button>(""); }
    bool IsInteractable() const { return ButtonPtr().Interactable; }
    void SetInteractable(bool interactable) { SetEnableState(interactable); }

    virtual void OnClick();
    virtual void SetEnableState(bool enabled);

protected:
    void WhenCreated() override { ButtonPtr().Clicked.Add({this, &GrayScaleButtonControl::OnClick}); }
};

}  // namespace Quondel
