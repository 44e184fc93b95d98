/*
 * Keeps a text, a caret and the index of the first visible character, and brings the label,
 * placeholder and caret node in line with them through Show. Typing and deleting go through
 * Replace, which changes the text, moves the caret and then announces it. Positions count code
 * points and not bytes, so the text is cut only with the code point helpers. Being edited means no
 * more than holding the keyboard focus: gaining it starts the editing, and losing it, for whatever
 * reason, fires EditEnded.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/EngineTime.h"
#include "engine/ui/Text.h"

namespace Quondel {
namespace {

constexpr double BlinkSeconds = 1;

/// Whether it is a number, or could become one by typing on.
bool StartsNumber(std::string_view text, int pointsAllowed) {
    // An empty text, a lone minus and a lone point (where points are allowed) must pass, or "-5"
    // and ".5" could not be typed one character at a time. A minus anywhere but in front fails.
    if (text.starts_with('-')) text.remove_prefix(1);
    return text.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::ranges::count(text, '.') <= pointsAllowed;
}

}  // namespace

void Describe(EnumTable<InputFilter>& table) {
    using enum InputFilter;
    table.AddNamed<Any, Integer, Decimal>();
}

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Control>();
    fields.Add("Label", &InputField::Label);
    fields.Add("Placeholder", &InputField::Placeholder).Optional();
    fields.Add("Caret", &InputField::Caret).Optional();
    fields.Add("Filter", &InputField::Filter);
    fields.Add("CharacterLimit", &InputField::CharacterLimit);
    fields.Add("IncreaseValue", &InputField::IncreaseValue);
    fields.Add("Value", &InputField::value_);
}

void InputField::SetValue(std::string value) {
    if (value == value_) return;
    SetValueSilently(std::move(value));
    Announce(Changed);
}

void InputField::SetValueSilently(std::string value) {
    // An equal text leaves the caret where it is; a new one sends it to the end, even in the
    // middle of editing.
    if (value == value_) return;
    value_ = std::move(value);
    MoveCaret(CodePointCount(value_));
}

bool InputField::IsEditing() const {
    return KeyboardFocus::Holder().Get() == this;
}

void InputField::BeginEditing() {
    if (!IsUsable()) return;
    // The focus comes first, because MoveCaret ends in Show, which displays the caret only while
    // IsEditing is true.
    KeyboardFocus::Give(this);
    MoveCaret(CodePointCount(value_));
}

void InputField::WhenCreated() {
    // ShowAround measures a single line, and caret positions are matched to characters of the
    // value, so neither wrapping nor markup may come between the two.
    Label->Wrap = false;
    Label->RichText = false;
    Show();
}

void InputField::EachFrame() {
    if (Label->GetNode().Size().x != shownWidth_) Show();
    if (!IsEditing()) return;
    // On for the first half of each second. MoveCaret restarts the count, which keeps the caret
    // visible while the player types or moves it.
    if (Caret) Caret->SetActive(std::fmod(EngineTime::UnscaledNow() - blinkStart_, BlinkSeconds) < BlinkSeconds / 2);
    if (!IsUsable()) KeyboardFocus::Drop(*this);
}

void InputField::WhenDisabled() {
    Control::WhenDisabled();
    KeyboardFocus::Drop(*this);
}

void InputField::WhenKeyPressed(Key key) {
    switch (key) {
        case Key::Back:
        case Key::Enter: return KeyboardFocus::Drop(*this);
        // At the start this replaces nothing with nothing, which Replace notices and does not
        // announce.
        case Key::Backspace: return Replace(std::max(caret_ - 1, 0), caret_, "");
        case Key::Delete: return Replace(caret_, caret_ + 1, "");
        case Key::Left: return MoveCaret(caret_ - 1);
        case Key::Right: return MoveCaret(caret_ + 1);
        case Key::Up:
            // True even when the step was refused, so that in a number field the key never jumps
            // to an end.
            if (StepNumber(1)) return;
            [[fallthrough]];
        case Key::Home: return MoveCaret(0);
        case Key::Down:
            if (StepNumber(-1)) return;
            [[fallthrough]];
        case Key::End: return MoveCaret(CodePointCount(value_));
    }
}

bool InputField::StepNumber(float direction) {
    if (Filter == InputFilter::Any) return false;
    // Text that is no number yet counts from 0.
    const double current = ParseNumber<double>(value_, NumberStyle::Float).value_or(0);
    const double next = current + direction * static_cast<double>(IncreaseValue);
    if (!std::isfinite(next)) return true;
    // An integer field rounds the sum, halves away from zero: 2 and a step of 0.5 give 3. A
    // decimal one adds in double and narrows afterwards, so 0.1 and a step of 0.1 end at the float
    // nearest to 0.2.
    std::string text = Filter == InputFilter::Integer ? ToString(static_cast<std::int64_t>(std::llround(next)))
                                                      : ToString(static_cast<float>(next));
    // A step obeys the same rules as typing: with a limit of 2 characters, 99 does not go up to
    // 100.
    if (!Allows(text)) return true;
    SetValue(std::move(text));
    // SetValue returns early on an equal text, and the caret should go to the end even then.
    MoveCaret(CodePointCount(value_));
    return true;
}

void InputField::WhenTyped(std::string_view text) {
    const std::string before(Part(0, caret_));
    const std::string after(CodePointSubstring(value_, caret_));
    std::string accepted;
    while (!text.empty()) {
        const char32_t character = PopCodePoint(text);
        std::string longer = accepted;
        AppendCodePoint(longer, character);
        // Each character is judged in its place between the text before and after the caret, and a
        // refused one is skipped without ending the run: "1a2" typed into an empty integer field
        // leaves "12". Control characters, line breaks among them, are dropped under every filter.
        if (character >= ' ' && character != 0x7F && Allows(before + longer + after)) accepted = std::move(longer);
    }
    Replace(caret_, caret_, accepted);
}

void InputField::WhenKeyboardIsLost() {
    Show();
    Announce(EditEnded);
}

void InputField::WhenTapped(const PointerEvent& event) {
    if (!IsEditing()) return BeginEditing();
    const float x = event.PositionIn(Label->GetNode()).x;
    const auto distance = [&](int index) { return std::abs(Label->CaretPosition(index).x - x); };
    // The label holds only the visible part, so its nearest gap is counted on from firstShown_:
    // gap 2 in a view that begins at 5 is caret 7. The range has one more entry than there are
    // characters, for the gap after the last.
    MoveCaret(firstShown_ + std::ranges::min(std::views::iota(0, CodePointCount(Label->Value) + 1), {}, distance));
}

bool InputField::Allows(std::string_view value) const {
    if (CharacterLimit > 0 && CodePointCount(value) > CharacterLimit) return false;
    return Filter == InputFilter::Any || StartsNumber(value, Filter == InputFilter::Decimal ? 1 : 0);
}

std::string_view InputField::Part(int start, int end) const {
    return CodePointSubstring(value_, start, end - start);
}

void InputField::Replace(int start, int end, std::string_view text) {
    std::string value = std::string(Part(0, start)).append(text).append(CodePointSubstring(value_, end));
    if (value == value_) return;
    value_ = std::move(value);
    // The caret is settled before the announcement, so a handler that sets another text has the
    // last word on both.
    MoveCaret(start + CodePointCount(text));
    Announce(Changed);
}

/// With a copy, since a handler may set the value again.
void InputField::Announce(const Event<const std::string&>& event) const {
    event.Fire(std::string(value_));
}

void InputField::MoveCaret(int caret) {
    caret_ = std::clamp(caret, 0, CodePointCount(value_));
    blinkStart_ = EngineTime::UnscaledNow();
    Show();
}

void InputField::Show() {
    const bool editing = IsEditing();
    ShowAround(editing ? caret_ : 0);
    if (Placeholder) Placeholder->SetActive(value_.empty());
    if (!Caret) return;
    Caret->SetActive(editing);
    if (editing) Caret->SetPosition(Label->GetNode().ToWorld().Point(Label->CaretPosition(caret_ - firstShown_)));
}

void InputField::ShowAround(int index) {
    shownWidth_ = Label->GetNode().Size().x;
    const auto fits = [this](int start, int end) {
        Label->Value = Part(start, end);
        return Label->PreferredWidth() <= shownWidth_;
    };

    // Back to where the view began, on as far as there is room, and then back again into what room is left.
    const int length = CodePointCount(value_);
    // Starts as an empty run at the index and widens while it fits. With room for 4 equally wide
    // characters out of 10, a view from 3 and the caret at 9, it grows back to 5 and then stops,
    // showing 5 to 8 with the caret at the right edge.
    int start = index;
    int end = index;
    while (start > firstShown_ && fits(start - 1, end)) --start;
    while (end < length && fits(start, end + 1)) ++end;
    while (end == length && start > 0 && fits(start - 1, end)) --start;
    firstShown_ = start;
    // Needed again, as a failed try in fits leaves its longer text in the label.
    Label->Value = Part(start, end);
}

}  // namespace Quondel
