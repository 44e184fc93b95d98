#include "framework/widgets/InputFieldControl.h"

#include "base/Format.h"
#include "base/Parse.h"

namespace Quondel {

void InputFieldControl::Describe(Fields<InputFieldControl>& fields) {
    fields.Inherit<InputField>();
    fields.Add("IncreaseValue", &InputFieldControl::IncreaseValue);
}

void InputFieldControl::WhenKeyPressed(Key key) {
    if (Filter == InputFilter::Any || (key != Key::Up && key != Key::Down)) return InputField::WhenKeyPressed(key);

    const float step = key == Key::Up ? IncreaseValue : -IncreaseValue;
    if (Filter == InputFilter::Decimal) {
        SetValue(ToString(ParseFloat(Value()).value_or(0) + step));
    } else {
        SetValue(ToString(SaturatingAdd(ParseInt(Value()).value_or(0), Saturate<int>(step))));
    }
}

}  // namespace Quondel
