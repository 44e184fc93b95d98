/*
 * Builds an editing form for a record from its field descriptions and writes edits straight into
 * the record. BindView clones a row template for each wanted field, connects its controls and
 * fills them through Refresh. A change in a control comes back by binding index to Edit, Choose or
 * Switch, which store the value and fire Changed, or fire Rejected where it is refused. Bindings
 * hold plain pointers into the record, so record_ keeps it alive until Unbind.
 */
#include "tools/leveleditor/base/ToolPropertyPanel.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/EnumTable.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/Parse.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace Quondel {
namespace {

bool IsInteger(ValueKind kind) {
    return kind == ValueKind::Int16 || kind == ValueKind::Int32 || kind == ValueKind::Int64 ||
           kind == ValueKind::UInt32;
}

bool IsDecimal(ValueKind kind) {
    return kind == ValueKind::Float || kind == ValueKind::Double;
}

// Compares as double, so that one test serves signed and unsigned kinds: 40000 fails for a 16-bit
// member, whose top is 32767, and -1 fails for an unsigned one.
template <class T>
bool Fits(double value) {
    return value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           value <= static_cast<double>(std::numeric_limits<T>::max());
}

/// Writes a whole number into a member of that kind; false when it does not fit.
bool StoreInteger(ValueKind kind, void* member, std::int64_t value) {
    // The null pointer passed in is never read; it only tells the lambda which type to store. A
    // value that does not fit leaves the member untouched.
    const auto store = [&]<class T>(T*) {
        if (!Fits<T>(static_cast<double>(value))) return false;
        *static_cast<T*>(member) = static_cast<T>(value);
        return true;
    };
    switch (kind) {
        case ValueKind::Int16: return store(static_cast<std::int16_t*>(nullptr));
        case ValueKind::Int32: return store(static_cast<std::int32_t*>(nullptr));
        case ValueKind::Int64: return store(static_cast<std::int64_t*>(nullptr));
        case ValueKind::UInt32: return store(static_cast<std::uint32_t*>(nullptr));
        default: return false;
    }
}

// Narrower kinds are widened to 64 bits first, so an unsigned 4000000000 is shown as itself and
// not as a negative number.
std::string IntegerText(ValueKind kind, const void* member) {
    switch (kind) {
        case ValueKind::Int16: return ToString(std::int64_t{*static_cast<const std::int16_t*>(member)});
        case ValueKind::Int32: return ToString(std::int64_t{*static_cast<const std::int32_t*>(member)});
        case ValueKind::Int64: return ToString(*static_cast<const std::int64_t*>(member));
        case ValueKind::UInt32: return ToString(std::int64_t{*static_cast<const std::uint32_t*>(member)});
        default: return {};
    }
}

std::string DecimalText(float value) {
    return ToString(value);
}

/// A finite number that the field accepts.
std::optional<float> ParseDecimal(const Field& field, std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    // A parsed infinity or NaN is refused here, before the field's own limits are asked.
    if (!value || !std::isfinite(*value) || !field.Accepts(*value)) return std::nullopt;
    return value;
}

// Gives a position in the member list, not a value. A value that no member has is shown as the
// nearest: with members 0, 10 and 20, 14 gives position 1. On a tie such as 15 the earlier member
// stays. The record itself keeps its value until the user picks another.
int ChoiceOf(const EnumType& type, const void* member) {
    const std::int64_t value = type.Get(member);
    const std::vector<EnumMember>& members = type.Info().Members;
    int nearest = 0;
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        if (members[i].Value == value) return i;
        if (std::abs(members[i].Value - value) < std::abs(members[nearest].Value - value)) nearest = i;
    }
    return nearest;
}

}  // namespace

void ToolPropertyRow::Describe(Fields<ToolPropertyRow>& fields) {
    fields.Add("Label", &ToolPropertyRow::Label);
    // The parts are optional because each template carries only what its kind needs. Show uses
    // them untested: number and text rows need Input, a vector row Input and InputY, an enum row
    // Choice and a toggle row Switch.
    fields.Add("Input", &ToolPropertyRow::Input).Optional();
    fields.Add("InputY", &ToolPropertyRow::InputY).Optional();
    fields.Add("Choice", &ToolPropertyRow::Choice).Optional();
    fields.Add("Switch", &ToolPropertyRow::Switch).Optional();
}

void ToolPropertyPanel::Describe(Fields<ToolPropertyPanel>& fields) {
    // A field whose kind has no template in the scene gets no row.
    fields.Add("IntegerRow", &ToolPropertyPanel::IntegerRow).Optional();
    fields.Add("DecimalRow", &ToolPropertyPanel::DecimalRow).Optional();
    fields.Add("TextRow", &ToolPropertyPanel::TextRow).Optional();
    fields.Add("EnumRow", &ToolPropertyPanel::EnumRow).Optional();
    fields.Add("ToggleRow", &ToolPropertyPanel::ToggleRow).Optional();
    fields.Add("VectorRow", &ToolPropertyPanel::VectorRow).Optional();
    fields.Add("Rows", &ToolPropertyPanel::Rows);
}

// Works in two passes: the rows are made first, then connected by their index in bindings_.
// `keepAlive` has to own what `view` points into.
void ToolPropertyPanel::BindView(RecordView view, std::shared_ptr<void> keepAlive, std::vector<std::string_view> keys) {
    // The old rows go first. The new record is already held by the parameter, so binding the same
    // record again does not lose it.
    Unbind();
    record_ = std::move(keepAlive);
    view.ForEach([&](const Field& field, void* owner) {
        // Without keys, the labelled fields are shown; with keys, exactly the named ones are
        // wanted, labelled or not. The rows follow the record's field order, not the order of the
        // keys.
        const bool wanted = keys.empty() ? !field.LabelText.empty() : std::ranges::find(keys, field.Key) != keys.end();
        const Ref<ToolPropertyRow> source = wanted ? TemplateOf(*field.Type) : nullptr;
        if (!source) return;
        const Ref<ToolPropertyRow> row = source->GetNode().Clone(Rows)->Get<ToolPropertyRow>();
        row->GetNode().Name = std::string(field.Key);
        row->GetNode().SetActive(true);
        row->Label->Value = field.LabelText.empty() ? std::string(field.Key) : std::string(field.LabelText);
        bindings_.push_back({&field, owner, row});
    });
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        ToolPropertyRow& row = *bindings_[i].Row;
        const std::string_view hint = bindings_[i].Member->DefaultText;
        // Part 0 is the only input of a number or text row and the x of a vector; part 1 is y.
        // Rows without a second input skip it.
        for (const auto& [input, part] : {std::pair(row.Input, 0), std::pair(row.InputY, 1)}) {
            if (!input) continue;
            // Handlers capture the index and not a reference into bindings_, because a rebind
            // empties that vector; the index is checked again on arrival.
            input->Changed.Add({this, [this, i, part](const std::string& text) { Edit(i, part, text); }});
            if (const Ref<Text> placeholder = input->Placeholder ? input->Placeholder->Get<Text>() : nullptr) {
                // Without a default text the template's own placeholder stays.
                if (!hint.empty()) placeholder->Value = std::string(hint);
            }
        }
        if (row.Choice) {
            const EnumInfo& info = bindings_[i].Member->Type->As<EnumType>().Info();
            std::vector<std::string> options;
            // As files spell the member, where they spell it otherwise: a level is its digit.
            for (const EnumMember& member : info.Members) {
                options.emplace_back(member.Texts.empty() ? member.Name : member.Texts.front());
            }
            // One option for each member, in member order: ChoiceOf and Choose both rely on an
            // option's position being its member's position.
            row.Choice->SetOptions(std::move(options));
            row.Choice->Changed.Add({this, [this, i](int choice) { Choose(i, choice); }});
        }
        if (row.Switch) row.Switch->Changed.Add({this, [this, i](bool on) { Switch(i, on); }});
    }
    // Comes last and sets the controls silently, so binding a record fires neither Changed nor
    // Rejected.
    Refresh();
}

// The bindings go before the record, since they point into it. An empty record_ also makes a late
// event from an old row end at once in Edit, Choose or Switch.
void ToolPropertyPanel::Unbind() {
    for (const Binding& binding : bindings_) {
        if (binding.Row) binding.Row->GetNode().Destroy();
    }
    bindings_.clear();
    record_.reset();
}

// For the owner to call after changing the record by other means; the controls do not follow it by
// themselves.
void ToolPropertyPanel::Refresh() {
    for (const Binding& binding : bindings_) Show(binding);
}

// Null when the key is not bound, which includes a field that was left out for want of a template.
Ref<ToolPropertyRow> ToolPropertyPanel::RowOf(std::string_view key) const {
    for (const Binding& binding : bindings_) {
        if (binding.Member->Key == key) return binding.Row;
    }
    return nullptr;
}

Ref<ToolPropertyRow> ToolPropertyPanel::TemplateOf(const ValueType& type) const {
    const ValueKind kind = type.Kind;
    if (IsInteger(kind)) return IntegerRow;
    if (IsDecimal(kind)) return DecimalRow;
    if (kind == ValueKind::Text) return TextRow;
    if (kind == ValueKind::Enum) return EnumRow;
    if (kind == ValueKind::Bool) return ToggleRow;
    // Both vector kinds share the two-input row, so z has no control.
    if (kind == ValueKind::Vec2 || kind == ValueKind::Vec3) return VectorRow;
    return nullptr;
}

// Copies one field from the record to its row. The silent setters matter: an ordinary change would
// come back through the handlers and be written as if the user had typed it.
void ToolPropertyPanel::Show(const Binding& binding) const {
    if (!binding.Row) return;
    ToolPropertyRow& row = *binding.Row;
    const ValueKind kind = binding.Member->Type->Kind;
    binding.Member->Get(binding.Owner, [&](const void* member) {
        if (IsInteger(kind)) {
            row.Input->SetValueSilently(IntegerText(kind, member));
        } else if (kind == ValueKind::Float) {
            row.Input->SetValueSilently(DecimalText(*static_cast<const float*>(member)));
        } else if (kind == ValueKind::Double) {
            // Shown with the precision of a float, which is also what Write parses for a double.
            row.Input->SetValueSilently(DecimalText(static_cast<float>(*static_cast<const double*>(member))));
        } else if (kind == ValueKind::Text) {
            row.Input->SetValueSilently(*static_cast<const std::string*>(member));
        } else if (kind == ValueKind::Enum) {
            row.Choice->SetValueSilently(ChoiceOf(binding.Member->Type->As<EnumType>(), member));
        } else if (kind == ValueKind::Bool) {
            row.Switch->SetOnSilently(*static_cast<const bool*>(member));
        } else if (kind == ValueKind::Vec2 || kind == ValueKind::Vec3) {
            // Both kinds are read through a pointer to x, with y as the next float.
            const float* xy =
                kind == ValueKind::Vec2 ? &static_cast<const Vec2*>(member)->x : &static_cast<const Vec3*>(member)->x;
            row.Input->SetValueSilently(DecimalText(xy[0]));
            row.InputY->SetValueSilently(DecimalText(xy[1]));
        }
    });
}

// Leaves the typed text alone in both outcomes, so an entry passing through an unreadable state,
// such as a lone minus sign, can be finished. Meanwhile the record keeps its last accepted value.
void ToolPropertyPanel::Edit(std::size_t index, int part, const std::string& text) {
    if (index >= bindings_.size() || !record_) return;
    // The handlers may rebind the panel: they hear a copy of the key.
    const std::string_view key = bindings_[index].Member->Key;
    if (Write(bindings_[index], part, text)) {
        Changed.Fire(key);
    } else {
        Rejected.Fire(key);
    }
}

// Returns false with the member unchanged when the text does not parse, the field does not accept
// the value, or the member's type cannot hold it.
bool ToolPropertyPanel::Write(const Binding& binding, int part, const std::string& text) const {
    const Field& field = *binding.Member;
    const ValueKind kind = field.Type->Kind;
    bool written = false;
    if (IsInteger(kind)) {
        const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(text, NumberStyle::Integer);
        if (!value || !field.Accepts(static_cast<double>(*value))) return false;
        // The result comes from inside the callback, since only StoreInteger knows whether the
        // number fits the kind. The field's limits were asked before, as a separate test.
        field.Set(binding.Owner, [&](void* member) { written = StoreInteger(kind, member, *value); });
    } else if (IsDecimal(kind)) {
        const std::optional<float> value = ParseDecimal(field, text);
        if (!value) return false;
        field.Set(binding.Owner, [&](void* member) {
            if (kind == ValueKind::Float) *static_cast<float*>(member) = *value;
            if (kind == ValueKind::Double) *static_cast<double*>(member) = *value;
        });
        written = true;
    } else if (kind == ValueKind::Text) {
        // Any text is taken as it is, the empty one included, so a text row never fires Rejected.
        field.Set(binding.Owner, [&](void* member) { *static_cast<std::string*>(member) = text; });
        written = true;
    } else if (kind == ValueKind::Vec2 || kind == ValueKind::Vec3) {
        const std::optional<float> value = ParseDecimal(field, text);
        if (!value) return false;
        // The other axis is read from the record, not from its input, whose text may be half typed.
        field.Set(binding.Owner, [&](void* member) {
            float* xy = kind == ValueKind::Vec2 ? &static_cast<Vec2*>(member)->x : &static_cast<Vec3*>(member)->x;
            // Typing 2.5 into the second input of (1, 4) gives (1, 2.5).
            xy[part] = *value;
            // An edit of either axis flattens a Vec3 to z 0; binding and showing it leave z as it
            // was.
            if (kind == ValueKind::Vec3) static_cast<Vec3*>(member)->z = 0;
        });
        written = true;
    }
    // Still false for kinds that are not typed: enums go through Choose and booleans through
    // Switch.
    return written;
}

void ToolPropertyPanel::Choose(std::size_t index, int choice) {
    if (index >= bindings_.size() || !record_) return;
    const Binding& binding = bindings_[index];
    const EnumType& type = binding.Member->Type->As<EnumType>();
    const std::vector<EnumMember>& members = type.Info().Members;
    const std::string_view key = binding.Member->Key;
    if (choice < 0 || choice >= static_cast<int>(members.size())) {
        // Unlike typed text, a choice outside the members is put back to what the record holds
        // before Rejected fires.
        Show(binding);
        Rejected.Fire(key);
        return;
    }
    // The position is turned back into the member's value: with members 0, 10 and 20, choice 2
    // stores 20.
    binding.Member->Set(binding.Owner, [&](void* member) { type.Set(member, members[choice].Value); });
    Changed.Fire(key);
}

// Has no refusal, since both states of a toggle are valid values.
void ToolPropertyPanel::Switch(std::size_t index, bool on) {
    if (index >= bindings_.size() || !record_) return;
    const Binding& binding = bindings_[index];
    binding.Member->Set(binding.Owner, [&](void* member) { *static_cast<bool*>(member) = on; });
    Changed.Fire(binding.Member->Key);
}

}  // namespace Quondel
