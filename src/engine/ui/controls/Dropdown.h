#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/ui/controls/Control.h"

namespace Quondel {

class Text;

/// A choice of one text from a list that opens above everything else.
class Dropdown : public Control, public IKeyHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    /// Shows the chosen option.
    Ref<Text> Caption;
    /// An inactive child, placed as it should open below the control. A copy of it is shown, moved to stay on screen.
    /// The toggle in it, which stands in a layout, is repeated as "Option0" and so on; its first text is the option.
    Ref<Node> List;
    Event<int> Changed;

    const std::vector<std::string>& Options() const { return options_; }
    /// Silently chooses the first.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 without options.
    int Value() const { return value_; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();

    void WhenCreated() override { SetValueSilently(value_); }
    void WhenDisabled() override;
    bool KeepsKeyboard(const Node& pressed) const override { return popup_ && pressed.IsWithin(*popup_); }
    void WhenKeyPressed(Key key) override;
    void WhenKeyboardIsLost() override { Close(); }

protected:
    void WhenTapped(const PointerEvent&) override { Open(); }

private:
    Node& CreatePopup();
    /// Answers the row of the chosen option.
    Node& FillList(Node& list);
    void Choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> popup_;
};

}  // namespace Quondel
