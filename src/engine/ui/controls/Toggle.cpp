/*
 * Keeps an on state and shows the view that belongs to it; SetOn announces a change, SetOnSilently
 * does not.
 */
#include "engine/ui/controls/Toggle.h"

namespace Quondel {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Add("IsOn", &Toggle::on_);
    fields.Add("OnView", &Toggle::OnView).Optional();
    fields.Add("OffView", &Toggle::OffView).Optional();
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    Changed.Fire(on);
}

void Toggle::SetOnSilently(bool on) {
    // Runs even for an equal state, which WhenCreated needs to bring the views in line.
    on_ = on;
    if (OnView) OnView->SetActive(on);
    if (OffView) OffView->SetActive(!on);
}

}  // namespace Quondel
