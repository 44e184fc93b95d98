#pragma once

#include <vector>

#include "config/shop/AttendanceRewardConfig.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "lobby/dialogs/AttendanceDayCell.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ScrollView;

/// The attendance calendar. It claims nothing: the lobby takes the day's reward, and opens this with the outcome.
class AttendanceRewardPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/AttendanceRewardPopupDialog";

    static void Describe(Fields<AttendanceRewardPopupDialog>& fields);

    /// `granted` is what today's claim gave. The day itself is read from the saved game.
    static Ref<AttendanceRewardPopupDialog> OpenPopup(bool isRewarded, std::vector<InGameRewardInfo> granted,
                                                      Action onClose = nullptr);
    /// Whether today's reward is still to be taken.
    static bool IsAvailableOpen();

    void OnUpdateView() override;

private:
    void WhenCreated() override { cells_.TryInit(boxPrefabView_); }
    void OnWillOpen() override { StartRoutine(DrawOnceLaidOut()); }
    void OnWillClose() override;

    Routine DrawOnceLaidOut();
    InGameRewardInfo RewardOf(const AttendanceRewardConfig& day, int today) const;
    void DrawDay(AttendanceDayCell& cell, const AttendanceRewardConfig& day, int today) const;
    void ScrollTo(const Node& cell);

    Ref<ScrollView> scrollView_;
    Ref<AttendanceDayCell> boxPrefabView_;
    InHierarchyPrefabFactory<AttendanceDayCell> cells_;
    bool isRewarded_ = false;
    std::vector<InGameRewardInfo> granted_;
};

}  // namespace Quondel
