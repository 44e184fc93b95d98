/*
 * Describes an achievement row and turns its condition into a number and a translated text. The
 * condition is kept as the text that was stored, because its meaning depends on the achievement
 * type: a grade's name for AchieveCharGrade, a plain number otherwise. Desc builds on
 * ConditionParm, so both read it alike.
 */
#include "config/progress/AchievementConfig.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "config/ConfigContext.h"
#include "config/text/GradeText.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<AchievementType>& table) {
    using enum AchievementType;
    table.Add<None>().Add<NumValues>().Add<NormalStagePlay>("StagePlay");
    // These stored names differ from the members: HasRarePlusWeapon means HasLegendaryWeapon, and
    // HasRareWeapon means HasEpicWeapon.
    table.Add<HasLegendaryWeapon>("HasRarePlusWeapon").Add<HasEpicWeapon>("HasRareWeapon");
    table.AddNamed<StageClear, KillMonster, CompleteCollection, CollectGhost, CollectGold, UseJewel, AchieveDamage,
                   AchieveCharLevel, AchieveCharGrade, ChallengeStagePlay, CollectHammer, AcquireWeapon, PlayStoryMode,
                   PlayBossMode, CollectSkein>();
}

int AchievementConfig::ConditionParm() const {
    if (AchievementType == AchievementType::AchieveCharGrade) {
        if (const auto grade = EnumFromName<GradePosition>(Trim(Condition))) return ToNumber(*grade);
    }
    // Also reached by a grade condition that names no grade. A text of 30 gives 30, and one that
    // is no number gives -1.
    return ParseInt(Condition).value_or(-1);
}

std::string AchievementConfig::DescKey(Datastructure::AchievementType type) {
    return Format("achievement/msg/title/{0:D2}", ToNumber(type));
}

std::string AchievementConfig::Desc() const {
    const std::string name = DescKey(AchievementType);
    const TextKey key = TextKey::BuiltFromRow(name);
    if (AchievementType != AchievementType::AchieveCharGrade) return TranslateFormat(key, ConditionParm());
    // ConditionParm returns the grade as a number, so it is cast back to show the grade's name in
    // place of a figure.
    return TranslateFormat(key, GradeToStringENG(static_cast<GradePosition>(ConditionParm())));
}

void AchievementConfig::Describe(Fields<AchievementConfig>& fields) {
    fields.Add("Id", &AchievementConfig::Id);
    fields.Add("ConditionType", &AchievementConfig::AchievementType);
    fields.Add("Index", &AchievementConfig::Index);
    fields.Add("ConditionParm", &AchievementConfig::Condition);
    fields.Add("Reward", &AchievementConfig::Reward);
}

}  // namespace Quondel::inline Datastructure
