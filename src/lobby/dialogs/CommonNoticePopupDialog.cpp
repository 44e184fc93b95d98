/*
 * Opens a notice from a template chosen by name. OpenPopup passes the record on through a
 * callback, and OnWillOpen then marks the notice as seen and shows just the sections that it
 * lists.
 */
#include "lobby/dialogs/CommonNoticePopupDialog.h"

#include "config/resources/GameResources.h"
#include "engine/platform/Platform.h"

namespace Quondel {

void CommonNoticePopupDialog::Describe(Fields<CommonNoticePopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("MainView", &CommonNoticePopupDialog::mainView_);
}

Ref<CommonNoticePopupDialog> CommonNoticePopupDialog::OpenPopup(std::string_view name, Notice notice) {
    // The callback holds the notice by reference, so it is valid only until OpenPopup returns.
    const auto takeNotice = [&](CommonNoticePopupDialog& dialog) {
        if (notice) dialog.notice_ = notice;
    };
    return OpenFrom<CommonNoticePopupDialog>(GameResources::NoticePopupTemplate(name), name, takeNotice);
}

void CommonNoticePopupDialog::OnWillOpen() {
    if (!notice_) return;
    Platform::Current().Preferences.SetInt(LastSeenKey(notice_->PopupName), notice_->Index);
    // Everything is hidden first, so that no section of an earlier notice stays visible.
    for (Node& section : mainView_->Children()) section.SetActive(false);
    for (const std::string& name : notice_->ViewNames) {
        const Ref<Node> section = mainView_->Find(name);
        if (!section) continue;
        section->SetActive(true);
        // Moving each section in list order leaves the last one named in front. Names without a
        // matching child are skipped.
        section->MoveToFront();
    }
}

}  // namespace Quondel
