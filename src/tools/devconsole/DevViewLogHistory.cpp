/*
 * Shows the shared log history as a list of pooled rows. Each rebuild gives back the old rows,
 * copies the matching entries, fills one row for each and measures the list. A tap switches a row
 * between the first line of its trace and the whole of it, resizes the row, then runs the page's
 * action so that the content height follows.
 */
#include "tools/devconsole/DevViewLogHistory.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/ui/UIExtensions.h"

namespace Quondel {

using PX::LogHistory;
using PX::LogType;

void DevLogHistoryPieceUI::Describe(Fields<DevLogHistoryPieceUI>& fields) {
    fields.Add("IconImage", &DevLogHistoryPieceUI::iconImage_);
    fields.Add("TitleText", &DevLogHistoryPieceUI::titleText_);
    fields.Add("MessageText", &DevLogHistoryPieceUI::messageText_);
    fields.Add("ButtonArea", &DevLogHistoryPieceUI::buttonArea_);
    fields.Add("ErrorSprite", &DevLogHistoryPieceUI::errorSprite_);
    fields.Add("Warning01Sprite", &DevLogHistoryPieceUI::warning01Sprite_);
    fields.Add("Warning02Sprite", &DevLogHistoryPieceUI::warning02Sprite_);
    fields.Method("OnClickArea", &DevLogHistoryPieceUI::OnClickArea);
}

// "Foo()\nBar()" gives "Foo()". A trace of one line without a break gives nothing while collapsed,
// yet a tap still shows it, since the open row uses the stored trace itself.
std::string DevLogHistoryPieceUI::FindShortStackTrace(std::string_view stackTrace) {
    const std::size_t lineBreak = stackTrace.find('\n');
    if (lineBreak == std::string_view::npos || lineBreak == 0) return {};
    return std::string(stackTrace.substr(0, lineBreak));
}

std::shared_ptr<Sprite> DevLogHistoryPieceUI::FindLogTypeImg(const std::optional<LogHistory::Entry>& entry) const {
    if (!entry) return nullptr;
    // Five types share three sprites: exceptions look like errors, and plain logs look like
    // warnings.
    switch (entry->Type) {
        case LogType::Error:
        case LogType::Exception: return errorSprite_;
        case LogType::Assert: return warning02Sprite_;
        case LogType::Warning:
        case LogType::Log: return warning01Sprite_;
    }
    return nullptr;
}

void DevLogHistoryPieceUI::WhenCreated() {
    // Taken before any tap can resize the row, as this is the size that collapsing and refilling
    // return to.
    orgSizeDelta_ = GetNode().SizeDelta();
}

void DevLogHistoryPieceUI::WhenDisabled() {
    // With no entry, OnClickArea returns early, so a row back in the pool stays inert until
    // OnUpdateView fills it again.
    logEntry_.reset();
    titleText_->Value.clear();
    messageText_->Value.clear();
    buttonArea_->Interactable = false;
}

void DevLogHistoryPieceUI::OnUpdateView(const LogHistory::Entry& entry, Action action) {
    logEntry_ = entry;
    IsActive = false;  // a row from the pool may have been open
    titleText_->Value = entry.Condition;
    messageText_->Value = FindShortStackTrace(entry.StackTrace);
    iconImage_->Sprite = FindLogTypeImg(logEntry_);
    buttonArea_->Interactable = true;
    OnFireSelectedAction = std::move(action);
    GetNode().SetSizeDelta(orgSizeDelta_);
}

void DevLogHistoryPieceUI::OnClickArea() {
    if (!logEntry_) return;
    if (IsActive) {
        messageText_->Value = FindShortStackTrace(logEntry_->StackTrace);
        GetNode().SetSizeDelta(orgSizeDelta_);
    } else {
        messageText_->Value = logEntry_->StackTrace;
        Node& row = GetNode();
        const float width = messageText_->GetNode().Size().x;
        // The full trace must already be set, as its wrapped height is measured here at the text's
        // own width. A preferred height of 200 makes the row 250 high; the row's width stays as it
        // was.
        row.SetSize({row.Size().x, messageText_->PreferredHeight(width) + 50});
    }
    IsActive = !IsActive;
    // Runs a copy, so the callable outlives the call even if the action refills this row and
    // replaces the field.
    const Action action = OnFireSelectedAction;
    if (action) action();
}

void DevViewLogHistory::Describe(Fields<DevViewLogHistory>& fields) {
    fields.Inherit<DevView>();
    fields.Add("PiecePrefab", &DevViewLogHistory::piecePrefab_);
    fields.Add("ScrollRect", &DevViewLogHistory::scrollRect_);
    fields.Method("OnClearLog", &DevViewLogHistory::OnClearLog);
    fields.Method("OnUpdateAllTypeLogView", &DevViewLogHistory::OnUpdateAllTypeLogView);
    fields.Method("OnShowErrors", &DevViewLogHistory::OnShowErrors);
    fields.Method("OnShowWarnings", &DevViewLogHistory::OnShowWarnings);
    fields.Method("OnShowExceptions", &DevViewLogHistory::OnShowExceptions);
    fields.Method("OnShowLogs", &DevViewLogHistory::OnShowLogs);
}

void DevViewLogHistory::TryInit() {
    boxUIs_.TryInit(piecePrefab_);
}

void DevViewLogHistory::SetActive(bool active) {
    DevView::SetActive(active);
    OnUpdateAllTypeLogView();
}

void DevViewLogHistory::OnUpdateView() {
    PX::UI::UIExtensions::CalculateLayoutHeightFromLayout(*scrollRect_->Content);
}

void DevViewLogHistory::Rebuild(std::optional<LogType> type) {
    boxUIs_.DoCleanup();
    // Rows are made from a copy: making one may log.
    std::vector<LogHistory::Entry> entries;
    LogHistory::Instance().ForeachEntries([&](const LogHistory::Entry& entry) {
        // No type lets every entry through. The match is exact: asking for errors leaves out
        // exceptions, although both carry the same icon, and assertions appear just in the whole
        // list.
        if (!type || entry.Type == *type) entries.push_back(entry);
    });
    for (const LogHistory::Entry& entry : entries) {
        boxUIs_.Pop()->OnUpdateView(entry, {this, &DevViewLogHistory::OnUpdateView});
    }
    scrollRect_->ScrollToTop();
    // Comes after the last row is filled, since the content height depends on all of them.
    OnUpdateView();
}

void DevViewLogHistory::OnClearLog() {
    boxUIs_.DoCleanup();
    // Empties the history itself and not just the rows, so later filters find nothing older than
    // this.
    LogHistory::Instance().Clear();
    scrollRect_->ScrollToTop();
    OnUpdateView();
}

}  // namespace Quondel
