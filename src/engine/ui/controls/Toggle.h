#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Control.h"

namespace Quondel {

/// A switch that a tap flips.
class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    Toggle() { PressedScale = 0.95f; }

    /// Each is active in its state only, and may be left out.
    Ref<Node> OnView;
    Ref<Node> OffView;
    Event<bool> Changed;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void WhenCreated() override { SetOnSilently(on_); }

protected:
    void WhenTapped(const PointerEvent&) override { SetOn(!on_); }

private:
    bool on_ = false;
};

}  // namespace Quondel
