#pragma once

#include "engine/ui/controls/Button.h"

namespace Quondel {

/// An arrow on the screen that does what the back key does.
class BackButtonControl : public Component {
public:
    static void Describe(Fields<BackButtonControl>& fields);

    /// Whether the scene gets the key. Otherwise it only closes the newest message box or the top dialog.
    bool IsDefaultBackBtn = false;

    Quondel::Button& Button() const { return GetNode().At<Quondel::Button>(""); }
    bool IsInteractable() const { return Button().Interactable; }
    void SetInteractable(bool interactable) { Button().Interactable = interactable; }

    virtual void OnClick();

protected:
    void WhenCreated() override { Button().Clicked.Add({this, &BackButtonControl::OnClick}); }
};

}  // namespace Quondel
