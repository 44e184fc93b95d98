#pragma once

#include "engine/ui/controls/InputField.h"

namespace Quondel {

/// A number field that the up and down keys step. A text that is no number counts as 0.
class InputFieldControl : public InputField {
public:
    static void Describe(Fields<InputFieldControl>& fields);

    /// An integer field drops its fraction.
    float IncreaseValue = 1;

    void WhenKeyPressed(Key key) override;
};

}  // namespace Quondel
