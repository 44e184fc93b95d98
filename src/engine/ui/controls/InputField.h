#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/ui/controls/Control.h"

namespace Quondel {

class Text;

/// What may be typed into a field. Texts that code sets are not filtered.
enum class InputFilter { Any, Integer, Decimal };
void Describe(EnumTable<InputFilter>& table);

/// One line of text that the player edits. A tap starts the editing; enter, back or a press elsewhere ends it.
class InputField : public Control, public IKeyHandler {
public:
    static void Describe(Fields<InputField>& fields);

    /// Shows as much of the value as fits, around the caret. It should be aligned to the left.
    Ref<Text> Label;
    /// Active while the field is empty. Optional.
    Ref<Node> Placeholder;
    /// Blinks at the place of the next character. Optional.
    Ref<Node> Caret;
    InputFilter Filter = InputFilter::Any;
    /// How many characters can be typed; 0 for no limit.
    int CharacterLimit = 0;
    /// What the up and down keys add to a number and take from it. In a field of text they go to either end.
    float IncreaseValue = 1;

    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    void SetValueSilently(std::string value);

    bool IsEditing() const;
    /// With the caret at the end.
    void BeginEditing();

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override;
    bool KeepsKeyboard(const Node& pressed) const override { return pressed.IsWithin(GetNode()); }
    void WhenKeyPressed(Key key) override;
    void WhenTyped(std::string_view text) override;
    void WhenKeyboardIsLost() override;

protected:
    void WhenTapped(const PointerEvent& event) override;

private:
    bool Allows(std::string_view value) const;
    std::string_view Part(int start, int end) const;
    /// Puts a text in the place of a run of characters, and the caret after it.
    void Replace(int start, int end, std::string_view text);
    void Announce(const Event<const std::string&>& event) const;
    void MoveCaret(int caret);
    /// Adds a step to a number; false for a field of text.
    bool StepNumber(float direction);
    void Show();
    void ShowAround(int index);

    std::string value_;
    // Both count characters.
    int caret_ = 0;
    int firstShown_ = 0;
    double blinkStart_ = 0;
    float shownWidth_ = 0;
};

}  // namespace Quondel
