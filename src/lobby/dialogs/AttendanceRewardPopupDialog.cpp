#include "lobby/dialogs/AttendanceRewardPopupDialog.h"

#include "config/rewards/RewardUtil.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

constexpr float ScrollSeconds = 0.1f;

/// Shows the one of a cell's three faces that suits the reward.
Node& ShowFace(Node& cell, const InGameRewardInfo& reward) {
    const bool isGhost = reward.IsGhost() || reward.IsGhostRandomItem();
    const bool isWeapon = reward.IsEquipItem() || reward.IsRandomEquipItem();
    Node& plain = cell.At("Base/Base_TypeA");
    Node& ghost = cell.At("Base/Base_TypeB");
    Node& weapon = cell.At("Base/Base_TypeC");
    Node& chosen = isGhost ? ghost : isWeapon ? weapon : plain;
    for (Node* face : {&plain, &ghost, &weapon}) face->SetActive(face == &chosen);
    return chosen;
}

}  // namespace

void AttendanceRewardPopupDialog::Describe(Fields<AttendanceRewardPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("ScrollView", &AttendanceRewardPopupDialog::scrollView_);
    fields.Add("BoxPrefabView", &AttendanceRewardPopupDialog::boxPrefabView_);
}

Ref<AttendanceRewardPopupDialog> AttendanceRewardPopupDialog::OpenPopup(bool isRewarded,
                                                                        std::vector<InGameRewardInfo> granted,
                                                                        Action onClose) {
    const auto takeOutcome = [&](AttendanceRewardPopupDialog& dialog) {
        dialog.isRewarded_ = isRewarded;
        dialog.granted_ = std::move(granted);
    };
    return Open<AttendanceRewardPopupDialog>("AttendanceRewardPopupDialog", takeOutcome, std::move(onClose));
}

bool AttendanceRewardPopupDialog::IsAvailableOpen() {
    const auto record = Logic().AttendanceRewardInfo();
    return record && TimeManager::IsOneDayPasses(record->RewardTime);
}

Routine AttendanceRewardPopupDialog::DrawOnceLaidOut() {
    co_await EndOfFrame();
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
    if (record.RewardNum > 0 && record.RewardNum <= cells_.LiveCount()) ScrollTo(*cells_.GetAt(record.RewardNum - 1));
}

InGameRewardInfo AttendanceRewardPopupDialog::RewardOf(const AttendanceRewardConfig& day, int today) const {
    const InGameRewardInfo reward = day.Reward(Logic().GetUserHigiestHeroLevel());
    const bool wasDrawn = day.GroupIndex == today && (reward.IsGhostRandomItem() || reward.IsRandomEquipItem());
    return wasDrawn && !granted_.empty() ? granted_.front() : reward;
}

void AttendanceRewardPopupDialog::DrawDay(Node& cell, const AttendanceRewardConfig& day, int today) const {
    cell.Name = Format("Reward{0:D2}", day.UniqueNum);
    cell.At("Base/CompleteBase").SetActive(day.GroupIndex < today);
    cell.At("Base/GetBase").SetActive(day.GroupIndex == today && isRewarded_);
    cell.At("Base/DisBase").SetActive(day.GroupIndex > today);

    const InGameRewardInfo reward = RewardOf(day, today);
    const Node& face = ShowFace(cell, reward);
    face.At<Text>("DecoTop/DayCount").Value = Format("DAY{0}", day.GroupIndex);
    face.At<Image>("ItemBase/ItemImg").Sprite = RewardIcon(reward);
    face.At<Text>("ItemBase/ItemName").Value = RewardItemName(reward);
    face.At<Text>("ItemBase/ItemNum").Value = ToString(reward.Count);

    Image& background = face.At<Image>("ItemBase/ItemBg");
    background.Sprite = RewardBackground(reward);
    background.SetActive(background.Sprite != nullptr);
}

void AttendanceRewardPopupDialog::ScrollTo(const Node& cell) {
    Node& content = *scrollView_->Content;
    scrollView_->CentreOn(cell);
    const float target = content.LocalPosition().y;
    scrollView_->ScrollToTop();
    Tweens::MoveLocalY(content, target, ScrollSeconds);
}

}  // namespace Quondel
