#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Fields.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Dropdown;
class InputField;
class Text;
class Toggle;

/// One row of a property panel: the field's label and the controls of its kind. Rows are made from the panel's
/// templates; a template carries only the controls that its kind uses.
class ToolPropertyRow : public Component {
public:
    static void Describe(Fields<ToolPropertyRow>& fields);

    Ref<Text> Label;
    /// A number or a text; the x of a vector.
    Ref<InputField> Input;
    Ref<InputField> InputY;
    Ref<Dropdown> Choice;
    Ref<Toggle> Switch;
};

/// A form over a record's field table. It lays out a row for each labelled field (integers, decimals, texts,
/// enumerations, switches and 2D vectors; a 3D vector shows x and y and writes z = 0), writes each edit into the record
/// in place, and refuses what does not parse or lies outside the field's range without writing.
///
/// A window adds a field to its form by giving the field a label in the record's Describe.
class ToolPropertyPanel : public Component {
public:
    static void Describe(Fields<ToolPropertyPanel>& fields);

    /// Inactive templates of the rows, by kind. A kind without one is left out of the form.
    Ref<ToolPropertyRow> IntegerRow;
    Ref<ToolPropertyRow> DecimalRow;
    Ref<ToolPropertyRow> TextRow;
    Ref<ToolPropertyRow> EnumRow;
    Ref<ToolPropertyRow> ToggleRow;
    Ref<ToolPropertyRow> VectorRow;
    /// Where the rows go.
    Ref<Node> Rows;

    /// After an edit has been written, with the field's key.
    Event<std::string_view> Changed;
    /// After an edit has been refused, with the field's key.
    Event<std::string_view> Rejected;

    /// Lays out the record's labelled fields, or only those of `keys` in the table's order, and shows their values.
    template <class T>
    void Bind(std::shared_ptr<T> record, std::vector<std::string_view> keys = {}) {
        BindView(RecordView::Of(*record), std::shared_ptr<void>(record), std::move(keys));
    }
    /// Removes the rows and lets go of the record.
    void Unbind();
    /// Shows the record's values again, firing nothing.
    void Refresh();

    /// The row of a key, for a test or a window that greys one.
    Ref<ToolPropertyRow> RowOf(std::string_view key) const;

private:
    struct Binding {
        const Quondel::Field* Member = nullptr;
        void* Owner = nullptr;
        Ref<ToolPropertyRow> Row;
    };

    void BindView(RecordView view, std::shared_ptr<void> keepAlive, std::vector<std::string_view> keys);
    Ref<ToolPropertyRow> TemplateOf(const ValueType& type) const;
    void Show(const Binding& binding) const;
    void Edit(std::size_t index, int part, const std::string& text);
    void Choose(std::size_t index, int choice);
    void Switch(std::size_t index, bool on);
    /// Answers whether the text was written.
    bool Write(const Binding& binding, int part, const std::string& text) const;

    std::shared_ptr<void> record_;
    std::vector<Binding> bindings_;
};

}  // namespace Quondel
