/*
 * Draws the attendance calendar from the saved record and the outcome of a claim made beforehand.
 * OpenPopup stores the outcome in the dialog, opening starts a routine that waits out the frame,
 * and OnUpdateView then rebuilds the cells and scrolls to the current day. Cells come from a
 * factory, which is cleaned up before each redraw and on closing.
 */
#include "lobby/dialogs/AttendanceRewardPopupDialog.h"

#include "engine/ui/controls/ScrollView.h"
#include "framework/ui/UIExtensions.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

constexpr float ScrollSeconds = 0.1f;

}  // namespace

void AttendanceRewardPopupDialog::Describe(Fields<AttendanceRewardPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("ScrollView", &AttendanceRewardPopupDialog::scrollView_);
    fields.Add("BoxPrefabView", &AttendanceRewardPopupDialog::boxPrefabView_);
}

Ref<AttendanceRewardPopupDialog> AttendanceRewardPopupDialog::OpenPopup(bool isRewarded,
                                                                        std::vector<InGameRewardInfo> granted,
                                                                        Action onClose) {
    // Captures by reference, so it must run before OpenPopup returns. It moves the rewards out and
    // can serve one dialog only.
    const auto takeOutcome = [&](AttendanceRewardPopupDialog& dialog) {
        dialog.isRewarded_ = isRewarded;
        dialog.granted_ = std::move(granted);
    };
    return Open<AttendanceRewardPopupDialog>("AttendanceRewardPopupDialog", takeOutcome, std::move(onClose));
}

bool AttendanceRewardPopupDialog::IsAvailableOpen() {
    return Logic().AttendanceRewardOffer().IsAllowed();
}

Routine AttendanceRewardPopupDialog::DrawOnceLaidOut() {
    co_await EndOfFrame();
    // The dialog may have closed during the wait, and its cells must not be drawn again then.
    if (IsVisible()) OnUpdateView();
}

void AttendanceRewardPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    cells_.DoCleanup();
}

void AttendanceRewardPopupDialog::OnUpdateView() {
    const UserAttendanceRewardInfo record = Require(Logic().AttendanceRewardInfo());
    cells_.DoCleanup();
    if (const auto* days = Workbook().FightModeConfigsManagement().GetAttendanceRewardByGroup(record.Group)) {
        for (const auto& [number, day] : *days) DrawDay(*cells_.Pop(), *day, record.RewardNum);
    }
    scrollView_->ScrollToTop();
    // Days count from 1 and cells from 0: day 3 scrolls to cell 2. Day 0, or one beyond the cells
    // drawn, leaves the view at the top.
    if (record.RewardNum > 0 && record.RewardNum <= cells_.LiveCount())
        ScrollTo(cells_.GetAt(record.RewardNum - 1)->GetNode());
}

InGameRewardInfo AttendanceRewardPopupDialog::RewardOf(const AttendanceRewardConfig& day, int today) const {
    const InGameRewardInfo reward = day.Reward(Logic().GetUserHigiestHeroLevel());
    // A random reward says nothing of what was drawn, so today's cell shows the first item
    // granted. With nothing granted it keeps the configured reward.
    const bool wasDrawn = day.GroupIndex == today && (reward.IsGhostRandomItem() || reward.IsRandomEquipItem());
    return wasDrawn && !granted_.empty() ? granted_.front() : reward;
}

void AttendanceRewardPopupDialog::DrawDay(AttendanceDayCell& cell, const AttendanceRewardConfig& day, int today) const {
    using enum AttendanceDayCell::Standing;
    cell.GetNode().Name = Format("Reward{0:D2}", day.UniqueNum);
    const int number = day.GroupIndex;
    // With today at 3, day 2 is Claimed and day 4 is Ahead; day 3 itself depends on whether the
    // claim succeeded.
    cell.Set(number, RewardOf(day, today),
             number < today   ? Claimed
             : number > today ? Ahead
             : isRewarded_    ? ClaimedToday
                              : Today);
}

void AttendanceRewardPopupDialog::ScrollTo(const Node& cell) {
    PX::UI::UIExtensions::GlideToCentre(*scrollView_, cell, ScrollSeconds);
}

}  // namespace Quondel
