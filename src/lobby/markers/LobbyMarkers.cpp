/*
 * Keeps two kinds of lobby mark current in two different ways. The notice button polls: a redraw
 * looks up the running notice, shows or hides the button and schedules the next look. The pass
 * mark instead listens to the user's possessions, and only while it is enabled.
 */
#include "lobby/markers/LobbyMarkers.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "config/ConfigContext.h"
#include "engine/platform/Platform.h"
#include "lobby/dialogs/CommonNoticePopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

constexpr float NoticePollSeconds = 2;

bool IsRulesUp() {
    // The order matters: the logic is touched only once the app context is there.
    return AppContext::IsAvailable() && AsksRules::Logic().IsActiveLogic();
}

}  // namespace

void CommonNoticePopupButtonControl::Describe(Fields<CommonNoticePopupButtonControl>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Add("PopupName", &CommonNoticePopupButtonControl::popupName_);
    fields.Add("NewIcon", &CommonNoticePopupButtonControl::newIcon_).Optional();
}

void CommonNoticePopupButtonControl::WhenCreated() {
    ButtonControl::WhenCreated();
    Action = {this, &CommonNoticePopupButtonControl::OnFireOpen};
    // Has to be set before the first OnUpdateView, which reads the preference under this key.
    lastSeenKey_ = CommonNoticePopupDialog::LastSeenKey(popupName_);
    OnUpdateView();
}

void CommonNoticePopupButtonControl::OnUpdateView() {
    // One pending poll, however often the view is refreshed.
    CancelCall(&CommonNoticePopupButtonControl::OnUpdateView);
    // Returns without scheduling, so polling ends here when the rules are down.
    if (!IsRulesUp()) return;
    const auto notice = Workbook().FindNoticePopupSystemConfig(popupName_);
    // Hidden outside its window; the poll brings it back when a window opens.
    SetActive(notice != nullptr);
    if (notice && newIcon_) {
        // With nothing stored this reads 0, so a notice of Index 1 is marked; once 1 is stored,
        // only a higher Index brings the mark back.
        const int seen = Platform::Current().Preferences.GetInt(lastSeenKey_, 0);
        newIcon_->SetActive(seen < notice->Index);
    }
    CallAfter(NoticePollSeconds, &CommonNoticePopupButtonControl::OnUpdateView);
}

void CommonNoticePopupButtonControl::OnFireOpen() {
    CommonNoticePopupDialog::OpenPopup(popupName_, Workbook().FindNoticePopupSystemConfig(popupName_));
    OnUpdateView();
}

void PassRewardStateControl::Describe(Fields<PassRewardStateControl>& fields) {
    fields.Add("PassGroup", &PassRewardStateControl::passGroup_);
    fields.Add("NewMarkView", &PassRewardStateControl::newMarkView_).Optional();
}

void PassRewardStateControl::WhenEnabled() {
    if (!IsRulesUp()) return;
    // Draws first, to catch up on changes that went unheard while disabled.
    OnUpdateView();
    Logic().OnUpdateUserPossessions().Add({this, &PassRewardStateControl::OnUpdateView});
}

void PassRewardStateControl::WhenDisabled() {
    if (IsRulesUp()) Logic().OnUpdateUserPossessions().Remove({this, &PassRewardStateControl::OnUpdateView});
}

void PassRewardStateControl::OnUpdateView() {
    if (newMarkView_) newMarkView_->SetActive(IsVisibleShowAlarmIcon());
}

bool PassRewardStateControl::IsVisibleShowAlarmIcon() {
    if (!IsRulesUp()) return false;
    // An empty list of groups gives false, so no mark.
    return std::ranges::any_of(passGroup_, [](int group) { return Logic().CheckPassRewardNoneReceive(group); });
}

}  // namespace Quondel
