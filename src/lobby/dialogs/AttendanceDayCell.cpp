/*
 * Fills one day of the attendance calendar. The cell sets its marks from the day's standing, picks
 * one of its faces by the kind of reward, and lets that face draw the day and the reward.
 */
#include "lobby/dialogs/AttendanceDayCell.h"

#include "base/Format.h"
#include "config/rewards/RewardUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

// The values are indexes into faces_, so their order must match the order of the faces bound in
// the prefab.
enum Face { Plain, Ghost, Weapon };

Face FaceFor(const InGameRewardInfo& reward) {
    if (reward.IsGhost() || reward.IsGhostRandomItem()) return Ghost;
    if (reward.IsEquipItem() || reward.IsRandomEquipItem()) return Weapon;
    return Plain;
}

}  // namespace

void AttendanceDayFace::Describe(Fields<AttendanceDayFace>& fields) {
    using Self = AttendanceDayFace;
    fields.Add("DayCount", &Self::dayCount_);
    fields.Add("ItemImg", &Self::itemImage_);
    fields.Add("ItemBg", &Self::itemBackground_);
    fields.Add("ItemName", &Self::itemName_);
    fields.Add("ItemNum", &Self::itemCount_);
}

void AttendanceDayFace::Set(int day, const InGameRewardInfo& reward) {
    dayCount_->Value = Format("DAY{0}", day);
    itemImage_->Sprite = RewardIcon(reward);
    itemName_->Value = RewardItemName(reward);
    itemCount_->Value = Format("{0:N0}", reward.Count);
    itemBackground_->Sprite = RewardBackground(reward);
    // A reward without a background hides the node, and a later reward that has one shows it
    // again.
    itemBackground_->SetActive(itemBackground_->Sprite != nullptr);
}

void AttendanceDayCell::Describe(Fields<AttendanceDayCell>& fields) {
    using Self = AttendanceDayCell;
    fields.Add("Faces", &Self::faces_);
    fields.Add("CompleteBase", &Self::claimedMark_);
    fields.Add("GetBase", &Self::todayMark_);
    fields.Add("DisBase", &Self::aheadCover_);
}

// Today has no mark of its own: all three nodes are off for a day that is due but unclaimed.
void AttendanceDayCell::Set(int day, const InGameRewardInfo& reward, Standing standing) {
    claimedMark_->SetActive(standing == Standing::Claimed);
    todayMark_->SetActive(standing == Standing::ClaimedToday);
    aheadCover_->SetActive(standing == Standing::Ahead);

    const auto shown = faces_.begin() + FaceFor(reward);
    // Every face is switched, not just the chosen one, so a cell that is set again drops its
    // former face.
    for (auto face = faces_.begin(); face != faces_.end(); ++face) face->Get()->SetActive(face == shown);
    if (shown < faces_.end()) (*shown)->Set(day, reward);
}

}  // namespace Quondel
