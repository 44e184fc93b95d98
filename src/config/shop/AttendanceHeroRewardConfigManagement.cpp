/*
 * Names the fields of the hero-dependent attendance rewards and looks one up by its number.
 */
#include "config/shop/AttendanceHeroRewardConfigManagement.h"

namespace Quondel::inline Datastructure {

void AttendanceHeroRewardConfig::Describe(Fields<AttendanceHeroRewardConfig>& fields) {
    fields.Add("UniqueNum", &AttendanceHeroRewardConfig::UniqueNum);
    fields.Add("HeroExistReward", &AttendanceHeroRewardConfig::HeroExistReward);
    fields.Add("HeroNoExistReward", &AttendanceHeroRewardConfig::HeroNoExistReward);
}

std::shared_ptr<const AttendanceHeroRewardConfig> AttendanceHeroRewardConfigManagement::GetAttendanceReward(
    int number) const {
    // OnAfterParsing fills this index from rewards_, so look up only once parsing is done.
    return byNumber_.GetValue(number);
}

void AttendanceHeroRewardConfigManagement::Describe(Fields<AttendanceHeroRewardConfigManagement>& fields) {
    // byNumber_ is left out because it is derived from these rows.
    fields.Add("AttendanceHeroRewardConfig", &AttendanceHeroRewardConfigManagement::rewards_);
}

}  // namespace Quondel::inline Datastructure
