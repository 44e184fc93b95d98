/*
 * Describes a stage file with its waves, finds waves by number and works out the values that are
 * not stored. After a stage is read, OnAfterDeserialize has to run before StageLevelString and
 * IsBossStage mean anything.
 */
#include "config/stages/FightCommonStageConfig.h"

#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<FightStageType>& table) {
    using enum FightStageType;
    table.AddNamed<Normal, Bonus>();
}

void Describe(EnumTable<FightLevel>& table) {
    using enum FightLevel;
    // An identifier cannot begin with a digit, so the text that files use is given by hand.
    table.Add<_1>("1").Add<_2>("2").Add<_3>("3").Add<_4>("4").Add<_5>("5");
    table.Add<_6>("6").Add<_7>("7").Add<_8>("8").Add<_9>("9");
}

void FightSubStageConfig::Describe(Fields<FightSubStageConfig>& fields) {
    fields.Add("Ver", &FightSubStageConfig::Version);
    fields.Add("StageNumber", &FightSubStageConfig::SubStageNumber);
    fields.Add("Monsters", &FightSubStageConfig::Monsters);
    fields.Add("Obstacles", &FightSubStageConfig::Obstacles);
}

std::shared_ptr<FightSubStageConfig> FightCommonStageConfig::FindSubStage(int wave) const {
    // Waves count from 1 and the list from 0. With three waves, 3 gives SubStages[2], while 0 and
    // 4 give null.
    return IsAvailableSubStage(wave) ? SubStages[wave - 1] : nullptr;
}

void FightCommonStageConfig::OnAfterDeserialize() {
    // The text is fixed at this moment; a later change of Level does not reach it until this runs
    // again.
    StageLevelString = Translate(TextKey::BuiltFromRow(LevelKey(Level)));
    for (const auto& wave : SubStages) {
        // One Boss in any wave is enough, and a SmallBoss does not count. The flag is only ever
        // raised here, so it relies on starting as false. Each wave must be non-null.
        if (FindRow(wave->Monsters, &FightMonsterBuilderConfig::Monster, MonsterType::Boss)) IsBossStage = true;
    }
}

std::string FightCommonStageConfig::LevelKey(FightLevel level) {
    return Format("stagelevel/{0}", level);
}

void FightCommonStageConfig::Describe(Fields<FightCommonStageConfig>& fields) {
    fields.Add("Ver", &FightCommonStageConfig::Version);
    fields.Add("Stage", &FightCommonStageConfig::StageNumber);
    fields.Add("Limite", &FightCommonStageConfig::FightLimiteTime).Label("제한 시간");
    fields.Add("Type", &FightCommonStageConfig::Type).Label("스테이지 타입");
    fields.Add("Level", &FightCommonStageConfig::Level).Label("난이도");
    fields.Add("SubStages", &FightCommonStageConfig::SubStages);
    fields.Add("FightBG", &FightCommonStageConfig::FightBGFileName);
    fields.Add("InvincibleTime", &FightCommonStageConfig::InvincibleTime).Label("무적 시간").Range(0, 60);
    fields.Add("CharScale", &FightCommonStageConfig::CharScale).Label("캐릭터 크기").Range(0.01, 10);
    fields.Add("HPModify", &FightCommonStageConfig::HPModify).Label("체력 배율").Range(0, 1000);
    fields.Add("MonsterPool", &FightCommonStageConfig::MonsterPool);
}

}  // namespace Quondel::inline Datastructure
