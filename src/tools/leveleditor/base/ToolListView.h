#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Button;
class Text;

/// One row of a list view: its label, the button that selects it, and optionally one that removes it and a mark
/// shown while it is selected.
class ToolListRow : public Component {
public:
    static void Describe(Fields<ToolListRow>& fields);

    Ref<Text> Label;
    Ref<Button> SelectButton;
    Ref<Button> RemoveButton;
    Ref<Node> SelectedMark;
};

/// A list of records, one row each, from a row template. The owner keeps the records; the view tells it which row
/// was chosen or asked to go, and is given the labels anew after every change.
class ToolListView : public Component {
public:
    static void Describe(Fields<ToolListView>& fields);

    /// An inactive row, copied for each label.
    Ref<ToolListRow> RowTemplate;
    /// Where the rows go.
    Ref<Node> Rows;

    Event<int> Chosen;
    Event<int> Removed;

    /// Keeps the selection when it is still a row, and clears it otherwise.
    void SetRows(std::vector<std::string> labels);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    /// -1 for none.
    int Selected() const { return selected_; }
    /// Outside the rows clears the selection. Fires nothing.
    void SetSelected(int index);
    Ref<ToolListRow> RowAt(int index) const;

private:
    void Choose(int index);
    void Remove(int index);

    std::vector<Ref<ToolListRow>> rows_;
    int selected_ = -1;
};

}  // namespace Quondel
