/*
 * Binds the tables of the reward pass, its seasons and its steps, to their fields, and writes a
 * step's goal as text.
 */
#include "config/progress/PassConfig.h"

#include "base/Format.h"

namespace Quondel::inline Datastructure {

// An enumerator added to PassConditionType has to be added here too, or the table holds no entry
// for it.
void Describe(EnumTable<PassConditionType>& table) {
    using enum PassConditionType;
    table.Add<None>().AddNamed<NormalModeStage, StoryModeStage, HeroLevel, DefenceModeStage>();
}

void PassConfig::Describe(Fields<PassConfig>& fields) {
    fields.Add("Group", &PassConfig::Group);
    fields.Add("StartTime", &PassConfig::StartTime);
    fields.Add("EndTime", &PassConfig::EndTime);
}

std::string PassRewardConfig::ConditionString() const {
    // The chapter counts for a story stage alone. A HeroLevel step with Chapter 3 and
    // ConditionCount 20 gives "20", and the 3 is dropped.
    if (ConditionType == PassConditionType::StoryModeStage) return Format("{0}-{1}", Chapter, ConditionCount);
    return ToString(ConditionCount);
}

void PassRewardConfig::Describe(Fields<PassRewardConfig>& fields) {
    fields.Add("Group", &PassRewardConfig::Group);
    fields.Add("Index", &PassRewardConfig::Index);
    fields.Add("Chapter", &PassRewardConfig::Chapter);
    fields.Add("Condition", &PassRewardConfig::ConditionCount);
    fields.Add("ConditionType", &PassRewardConfig::ConditionType);
    fields.Add("FreeReward", &PassRewardConfig::FreeReward);
    fields.Add("PaidReward", &PassRewardConfig::PaidReward);
}

}  // namespace Quondel::inline Datastructure
