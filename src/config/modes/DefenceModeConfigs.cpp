/*
 * Computes the defence mode's season calendar and words its missions, besides naming the columns
 * of its three row types. The calendar rests on a start time and a season length, and both the
 * season number and its end go through SeasonDays so that they agree. A mission's text is chosen
 * by its condition, with the monster's name fetched through the key that MonsterNameKey builds.
 */
#include "config/modes/DefenceModeConfigs.h"

#include <algorithm>

#include "base/Parse.h"
#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

int DefenceModeBaseConfig::GetCurrentSeasonNum() const {
    // With seasons of 28 days, 30 days after the start is 30 / 28 = 1.07, cut to 1, which gives
    // season 2. Ten days before the start is -0.36, cut to 0, hence season 1.
    return Saturate<int>((ConfigContext::Current().Now() - SeasonStartTime).TotalDays() / SeasonDays()) + 1;
}

DateTime DefenceModeBaseConfig::GetCurrentSeasonEndTime(int season) const {
    // Season 2 of 28 days ends 56 days after the start, the moment at which season 3 begins.
    return SeasonStartTime.AddDays(season * SeasonDays());
}

double DefenceModeBaseConfig::SeasonDays() const {
    // A length of zero or less counts as one day, which keeps the division in GetCurrentSeasonNum
    // valid.
    return std::max(SeasonDurationDate, 1);
}

void DefenceModeBaseConfig::Describe(Fields<DefenceModeBaseConfig>& fields) {
    fields.Add("EnterStage", &DefenceModeBaseConfig::EnterStage);
    fields.Add("DefenceHpBase", &DefenceModeBaseConfig::DefenceHpBase);
    fields.Add("DailyPlayCount", &DefenceModeBaseConfig::DailyPlayCount);
    fields.Add("SeasonDurationDate", &DefenceModeBaseConfig::SeasonDurationDate);
    fields.Add("SeasonStartTime", &DefenceModeBaseConfig::SeasonStartTime);
    fields.Add("PropertyGroup", &DefenceModeBaseConfig::PropertyGroup);
    fields.Add("PropertyCount", &DefenceModeBaseConfig::PropertyCount);
    fields.Add("PassGroupNumber", &DefenceModeBaseConfig::PassGroupNumber);
}

void DefenceModeDropConfig::Describe(Fields<DefenceModeDropConfig>& fields) {
    fields.Add("Chapter", &DefenceModeDropConfig::Chapter);
    fields.Add("Stage", &DefenceModeDropConfig::Stage);
    fields.Add("ClearSkein", &DefenceModeDropConfig::ClearSkein);
    fields.Add("SkipClearSkein", &DefenceModeDropConfig::SkipClearSkein);
}

std::string DefenceModeMissionConfig::DescText() const {
    // This condition counts kills over all waves, so Stage plays no part in its text.
    if (ConditionType == EventQuestCondition::KillMonster) {
        return "ALL WAVE\n" + TranslateFormat("shootingquest/msg/title/03"_key, ConditionCount);
    }
    const std::string key = MonsterNameKey();
    // An empty key covers both another condition and an unreadable number, and must not reach the
    // translation.
    if (key.empty()) return "-";

    const std::string name = Translate(TextKey::BuiltFromRow(key));
    return Format("WAVE {0} \n{1}", Stage, TranslateFormat("shootingquest/msg/title/21"_key, name, ConditionCount));
}

std::string DefenceModeMissionConfig::MonsterNameKey() const {
    const std::optional<int> monster = ParseInt(ConditionParm);
    if (ConditionType != EventQuestCondition::KillSpecificMonster || !monster) return {};
    // Monster 7 gives "ghost/resname/007".
    return Format("ghost/resname/{0:D3}", *monster);
}

void DefenceModeMissionConfig::Describe(Fields<DefenceModeMissionConfig>& fields) {
    fields.Add("Id", &DefenceModeMissionConfig::Id);
    fields.Add("Group", &DefenceModeMissionConfig::Group);
    fields.Add("Index", &DefenceModeMissionConfig::Index);
    fields.Add("Stage", &DefenceModeMissionConfig::Stage);
    fields.Add("ConditionType", &DefenceModeMissionConfig::ConditionType);
    fields.Add("ConditionParm", &DefenceModeMissionConfig::ConditionParm);
    fields.Add("ConditionCount", &DefenceModeMissionConfig::ConditionCount);
    fields.Add("RewardType", &DefenceModeMissionConfig::RewardType);
    fields.Add("RewardIdentity", &DefenceModeMissionConfig::RewardIdentity);
    fields.Add("RewardCount", &DefenceModeMissionConfig::RewardCount);
}

}  // namespace Quondel::inline Datastructure
