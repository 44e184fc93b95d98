#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/items/NoticePopupOpenSystemConfig.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

/// An announcement, whose template the caller names. A notice record picks the sections to show, and their order.
class CommonNoticePopupDialog : public GameDialog {
public:
    using Notice = std::shared_ptr<const NoticePopupOpenSystemConfig>;

    static void Describe(Fields<CommonNoticePopupDialog>& fields);

    /// Without a record, the dialog keeps the last one that it had, or else shows the template as it is.
    static Ref<CommonNoticePopupDialog> OpenPopup(std::string_view name, Notice notice = nullptr);
    /// The preference that holds the Index of the notice of that name that was seen last.
    static std::string LastSeenKey(const std::string& popupName) { return "userlast" + popupName; }

private:
    void OnWillOpen() override;

    /// Its children are the sections.
    Ref<Node> mainView_;
    Notice notice_;
};

}  // namespace Quondel
