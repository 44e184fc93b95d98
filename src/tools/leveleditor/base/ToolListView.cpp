/*
 * Shows labels as cloned rows and reports clicks by row index, while the records stay with the
 * owner. A click on select marks the row and fires Chosen; a click on remove adjusts the selection
 * and fires Removed, and the owner answers with SetRows. Rows are rebuilt on each SetRows, so
 * indices are valid only until the next one.
 */
#include "tools/leveleditor/base/ToolListView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Quondel {

void ToolListRow::Describe(Fields<ToolListRow>& fields) {
    fields.Add("Label", &ToolListRow::Label);
    fields.Add("SelectButton", &ToolListRow::SelectButton);
    fields.Add("RemoveButton", &ToolListRow::RemoveButton).Optional();
    fields.Add("SelectedMark", &ToolListRow::SelectedMark).Optional();
}

void ToolListView::Describe(Fields<ToolListView>& fields) {
    fields.Add("RowTemplate", &ToolListView::RowTemplate);
    fields.Add("Rows", &ToolListView::Rows);
}

void ToolListView::SetRows(std::vector<std::string> labels) {
    for (const Ref<ToolListRow>& row : rows_) {
        if (row) row->GetNode().Destroy();
    }
    rows_.clear();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        const Ref<ToolListRow> row = RowTemplate->GetNode().Clone(Rows)->Get<ToolListRow>();
        row->GetNode().SetActive(true);
        row->Label->Value = std::move(labels[i]);
        // The index is fixed into the handler, which holds because rows are never reordered, only
        // replaced together.
        row->SelectButton->Clicked.Add({this, [this, i] { Choose(i); }});
        if (row->RemoveButton) row->RemoveButton->Clicked.Add({this, [this, i] { Remove(i); }});
        rows_.push_back(row);
    }
    // Marks the new rows again. With 4 selected and only three labels given, the selection becomes
    // -1.
    SetSelected(selected_);
}

void ToolListView::SetSelected(int index) {
    selected_ = index >= 0 && index < RowCount() ? index : -1;
    for (int i = 0; i < RowCount(); ++i) {
        if (rows_[i]->SelectedMark) rows_[i]->SelectedMark->SetActive(i == selected_);
    }
}

Ref<ToolListRow> ToolListView::RowAt(int index) const {
    return index >= 0 && index < RowCount() ? rows_[index] : nullptr;
}

void ToolListView::Choose(int index) {
    SetSelected(index);
    Chosen.Fire(index);
}

// Removing row 1 while 3 is selected leaves 2 selected, and the owner's SetRows then marks that
// row.
void ToolListView::Remove(int index) {
    // The selection stays with its record as the rows below the removed one move up. The owner gives new rows,
    // which destroys the one that is calling.
    if (index == selected_) {
        SetSelected(-1);
    } else if (index < selected_) {
        --selected_;
    }
    Removed.Fire(index);
}

}  // namespace Quondel
