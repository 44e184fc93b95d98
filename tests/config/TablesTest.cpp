/*
 * Loads small workbooks from JSON text and checks the lookups, groupings and derived values built
 * from their tables. Rows give just the fields a case needs, so two sparse rows often share a
 * default key on purpose. Where an answer depends on the time, the hero's level or the progress, a
 * FakeConfigContext in the same scope supplies it and can be changed between two lookups on the
 * same data. Cases that expect logged errors hold a LogCapture from before the call that logs
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FakeConfigContext.h"
#include "support/LogCapture.h"
#include "support/TestWorkbook.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

TEST(Tables, ARepeatedKeyFailsTheLoadAndNamesItsTable) {
    // The second name is given where the error speaks of something other than the table's name in
    // the workbook.
    const std::pair<std::string, std::string> cases[] = {
        {"HeroConfig", "HeroCharacterConfig"},
        {"VidadezLevel", "FightHeroLevelConfig"},
        {"LevelingPackageConfig", ""},
        {"BaseArrowAdvanceLevelConfig", ""},
        {"FightInstantBuffConfig", ""},
        {"PassRewardConfig", ""},
        {"AttendanceRewardConfig", ""},
        {"DefenceModeDropConfig", ""},
        {"DefenceModeMissionConfig", ""},
        {"EquipItemInfoBaseConfig", ""},
        {"GhostConfig", ""},
        {"GhostCollectionConfig", ""},
        {"GhostCollectionLevelUpConfig", ""},
        {"EventRewardConfig", ""},
        {"MysteryBoxGoldRewardConfig", ""},
    };
    for (const auto& [table, record] : cases) {
        LogCapture log;
        GameConfigs configs;
        // Two empty rows have the same default key, which is enough to make the load fail.
        const std::string text = WorkbookWith(R"("EventConfig": [{}], ")" + table + R"(": [{}, {}])");
        EXPECT_FALSE(GameConfigLoader::LoadFromString(text, configs)) << table;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(record.empty() ? table : record)));
    }
}

TEST(Tables, ElsewhereTheFirstOfTwoRowsWins) {
    LogCapture log;
    // Both rows of each table leave the key alone and differ in another field, so the value found
    // tells which row was kept. The load itself succeeds, unlike with the tables of the case
    // above.
    const GameConfigLookups data = LoadTables(R"(
        "AchievementConfig": [{"Id": 1, "ConditionType": "StagePlay"}, {"Id": 2, "ConditionType": "StagePlay"}],
        "SingleStageRankingRewardConfig": [{"Rank": 1}, {"Rank": 2}],
        "NormalChapterConfig": [{"DropGold": 1}, {"DropGold": 2}],
        "EquipItemLevelUpPropertyConfig": [{"LevelUpCost": 1}, {"LevelUpCost": 2}],
        "ChallangeChapterConfig": [{"Index": 1}, {"Index": 2}],
        "HeroCostumeLevelUpConfig": [{"LevelUpCost": 1}, {"LevelUpCost": 2}],
        "HeroCostumeAdvanceLevelUpConfig": [{"Param": 1}, {"Param": 2}])");
    // Seven tables repeat a key but just three lines are logged, so a dropped row is not always
    // reported.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("StageNumber"), HasSubstr("Costume Level Up"), HasSubstr("Costume Advance")));

    EXPECT_EQ(data.FightModeConfigsManagement().GetAchievementList(AchievementType::NormalStagePlay)->Get(0)->Id, 1);
    EXPECT_EQ(data.FightModeConfigsManagement().GetSingleStageRankingRewardByGroup(0)->Get(0)->Rank, 1);
    EXPECT_EQ(data.StageConfigsDirector().GetNormalChapterConfig(0, 0)->DropGold, 1);
    // These rows name neither part nor chapter and are found under -1, not under 0 as in the other
    // tables here.
    EXPECT_EQ(data.FindChallengeModeRewardConfig(-1, -1)->Index, 1);
    EXPECT_EQ(data.GameItemDirector().TryGetEquipItemLevelUpPropertyConfigs(0, 0)->LevelUpCost, 1);
    EXPECT_EQ(data.GameItemDirector().FindCostumeLevelUpConfig(0, 0)->LevelUpCost, 1);
    EXPECT_EQ(data.GameItemDirector().FindCostumeAdvanceLevelUpConfig(0, 0)->Param, 1);
}

TEST(Tables, AMissInsideAGroupIsNull) {
    const GameConfigLookups data = LoadTables(R"(
        "AttendanceRewardConfig": [{"Group": 1, "GroupIndex": 7, "RewardGroup": 4}, {"Group": 1, "GroupIndex": 1}],
        "AttendanceRewardGroupConfig": [{"RewardGroup": 3}, {"RewardGroup": 4, "Reward": {"count": 5}}],
        "LobbyMainGhostConfig": [{"Chapter": 1, "StageRange": "1~5"}],
        "DefenceModeMissionConfig": [{"Group": 1, "Index": 1}, {"Group": 1, "Index": 2}])");
    const FightModeConfigManagement& tables = data.FightModeConfigsManagement();

    // The reward is reached through two tables: day 7 of group 1 points to reward group 4, whose
    // row holds the count of 5.
    EXPECT_EQ(tables.GetAttendanceReward(1, 7)->Reward(1).Count, 5);
    EXPECT_EQ(tables.GetAttendanceReward(1, 2), nullptr);
    // Day 7 stands before day 1 in the table and is still the last one, so the highest index
    // decides and not the row order.
    EXPECT_TRUE(tables.IsLastAttendanceReward(1, 7));
    EXPECT_FALSE(tables.IsLastAttendanceReward(1, 1));
    EXPECT_FALSE(tables.IsLastAttendanceReward(2, 7));
    // The stage range includes its upper end: 5 belongs to "1~5" and 6 does not.
    EXPECT_NE(tables.GetLobbyMainGhostConfig(1, 5), nullptr);
    EXPECT_EQ(tables.GetLobbyMainGhostConfig(1, 6), nullptr);
    EXPECT_EQ(data.DefenceModeConfigs().FindMissionConfig(1, 3), nullptr);
    EXPECT_TRUE(data.DefenceModeConfigs().ExistsNextReward(1, 1));
    EXPECT_FALSE(data.DefenceModeConfigs().ExistsNextReward(1, 2));
}

TEST(Hero, OnlyTheFirstHasLevelsAndLevelZeroJoinsNoGroup) {
    const LogCapture log;  // hero 2 is not a member of HeroIds, so reading it warns
    const GameConfigLookups data = LoadTables(R"(
        "HeroConfig": [{"Hero": "None"}, {"Hero": "Vidadez"}, {"Hero": 2}],
        "VidadezLevel": [{"Level": 0, "BulletLv": 1}, {"Level": 1, "BulletLv": 1}, {"Level": 2, "Grade": "C+", "BulletLv": 1}])");
    // The row for None has number 0 and cannot be looked up.
    EXPECT_EQ(data.FindHeroConfig(0), nullptr);
    EXPECT_NE(data.FindHeroConfig(2), nullptr);
    // Hero 2 has a row of its own, but the level table belongs to Vidadez, whose number is 1.
    EXPECT_EQ(data.FindHeroLevelConfig(2, 1), nullptr);
    EXPECT_NE(data.FindHeroLevelConfig(1, 0), nullptr);
    EXPECT_EQ(data.FindHeroConfig(1)->GetMaxLevelCount(GradePosition::C), 1);
    // Three rows have BulletLv 1, but level 0 is left out of the group, which leaves two. The
    // direct lookup above still finds level 0.
    EXPECT_THAT(data.FightModeConfigsManagement().GetLevelConfigs(HeroIds::Vidadez, 1), SizeIs(2));
}

TEST(Ghosts, ACollectionHasItsGhostsAndTheLevelsOfItsGrade) {
    const GameConfigLookups data = LoadTables(R"(
        "GhostConfig": [{"UniqueNumber": 5, "Group": 1}, {"UniqueNumber": 6, "Group": 2}, {"UniqueNumber": 2, "Group": 1}],
        "GhostCollectionConfig": [{"Group": 1, "Grade": "B", "Damage": 10}],
        "GhostCollectionLevelUpConfig": [{"Grade": "B", "Level": 1, "Damage": 3}, {"Grade": "C", "Level": 2}],
        "GhostCaptureRewardsConfig": [{"Group": 2, "LevelRange": "1~9"}, {"Group": 1, "LevelRange": "1~5"}, {"Group": 1, "LevelRange": "5~20"}])");
    const auto collection = data.FindGhostCollectionConfig(1);
    // Ghosts keep the order of their rows, so 5 comes before 2.
    EXPECT_THAT(collection->Ghosts, ElementsAre(data.FindGhostConfig(5), data.FindGhostConfig(2)));
    EXPECT_EQ(data.FindGhostConfig(2)->Collection(), collection);
    EXPECT_EQ(data.FindGhostConfig(6)->Collection(), nullptr);
    // The base damage of 10 and the 3 of grade B at level 1 make 13. Level 2 exists for grade C
    // alone, and for this B collection the answer is 0 rather than the base damage.
    EXPECT_EQ(collection->FindDamage(1), 13);
    EXPECT_EQ(collection->FindDamage(2), 0);
    // Level 5 fits both "1~5" and "5~20" of group 1; the earlier row wins.
    EXPECT_EQ(data.FindGhostCaptureRewardConfig(1, 5)->LevelRange.Max, 5);
}

TEST(Achievements, ATargetIsANumberOrAGradesMemberName) {
    // Builds the config directly, without loading a workbook, because the target is worked out
    // from the type and the text alone.
    const auto target = [](AchievementType type, const char* text) {
        return AchievementConfig{.AchievementType = type, .Condition = text}.ConditionParm();
    };
    // A grade may be given by its member name or its number. The form with a plus sign, "SS+", is
    // not a member name and gives -1, as does a grade's name for a type that counts something
    // else.
    EXPECT_EQ(target(AchievementType::AchieveCharGrade, "SS_PLUS"), 9);
    EXPECT_EQ(target(AchievementType::AchieveCharGrade, "4"), 4);
    EXPECT_EQ(target(AchievementType::AchieveCharGrade, "SS+"), -1);
    EXPECT_EQ(target(AchievementType::KillMonster, "250"), 250);
    EXPECT_EQ(target(AchievementType::KillMonster, "B"), -1);
}

TEST(DailyGifts, TheRememberedBandHoldsWhileItFits) {
    FakeConfigContext context;
    const GameConfigLookups data = LoadTables(R"(
        "DailyAdsRewardsConfig": [{"UniqueNum": 1, "RewardGroup": 8}],
        "DailyAdsLevelByRewardsConfig": [{"Group": 8, "LevelRange": "1~10", "FCount": 1}, {"Group": 8, "LevelRange": "5~20", "FCount": 2},
                                         {"Group": 1, "LevelRange": "1~99", "FCount": 3}])");
    std::vector<int> counts;
    // The order matters because a lookup remembers its band. Level 7 fits both bands of group 8
    // and first gets the second one (2); level 3 fits just the first (1); level 30 fits neither
    // (0). Back at 7 the first band is still remembered and still fits, so the answer is 1: a miss
    // does not clear the memory.
    for (const int level : {7, 3, 30, 7}) {
        context.HeroLevel = level;
        const auto band = data.FindDailyAdsLevelRewardConfig(1);
        counts.push_back(band ? band->FreeReward().Count : 0);
    }
    EXPECT_THAT(counts, ElementsAre(2, 1, 0, 1));
    // The lookup takes the UniqueNum of the gift, not its reward group, so 8 finds nothing. In the
    // same way the "1~99" band of group 1 is not used for gift 1.
    EXPECT_EQ(data.FindDailyAdsLevelRewardConfig(8), nullptr);
}

TEST(Stages, RanksSkipsAndChallengeChapters) {
    const GameConfigLookups data = LoadTables(R"(
        "StageRankConfig": [{"Time": "0~8", "Rank": 1}, {"Time": "8~14", "Rank": 2}],
        "NormalChapterConfig": [
            {"Chapter": 2, "Stage": 4, "ClearGold": 1}, {"Chapter": 2, "Stage": 5, "ClearGold": 10, "SkipHammer": 2},
            {"Chapter": 2, "Stage": 7, "ClearGold": 100, "SkipHammer": 3}, {"Chapter": 2, "Stage": 8, "ClearGold": 1}],
        "ChallangeChapterConfig": [{"PartNum": 3, "ChapterNum": 12}, {"PartNum": 3, "ChapterNum": 2}, {"PartNum": 1, "ChapterNum": 12}])");
    const FightModeStageConfigDirector& stages = data.StageConfigsDirector();

    // A time range includes its start and excludes its end: 8 falls in "8~14" and not in "0~8",
    // and 14 falls in none.
    EXPECT_EQ(stages.TryFindSkipConfig(8)->Rank, 2);
    EXPECT_EQ(stages.TryFindSkipConfig(14), nullptr);
    // Skipping from stage 5 to 7 counts both ends: gold 10 + 100 = 110 and hammers 2 + 3 = 5.
    // Stage 6 has no row and adds nothing; stages 4 and 8 lie outside.
    EXPECT_EQ(stages.GetNormalChapterRewardBySkip(2, 5, 7), (Int2{110, 5}));
    EXPECT_EQ(stages.GetNormalChapterRewardBySkip(1, 5, 7), Int2());
    // Chapter 12 is in parts 3 and 1, and a search by chapter alone gives part 1 although the row
    // of part 3 comes first.
    EXPECT_EQ(stages.GetChallengeModeConfig(12)->PartNum, 1);
    EXPECT_EQ(stages.GetChallengeModeConfig(2)->PartNum, 3);
    // The last chapter of a part is the one with the highest number, while the list below keeps
    // the order of the rows.
    EXPECT_EQ(stages.GetPartLastStageConfig(3)->ChapterNumber, 12);
    EXPECT_THAT(*stages.GetPartChapterList(3), ElementsAre(Key(12), Key(2)));

    LogCapture log;
    // A chapter without rewards to pick from still pays 10 gold and logs one error.
    EXPECT_EQ(stages.GetChallengeModeConfig(2)->PickRandomReward(), (InGameRewardInfo{InGameRewardType::Gold, 0, 10}));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST(BossMode, ChaptersRotateFromTheStartsTimeOfDay) {
    FakeConfigContext context;
    const auto load = [](const std::string& cycle) {
        return LoadTables(
            R"("BossModeConfig": {"StartTime": "2024-01-10 06:00", "ChapterSequence": [2, 5, 7], "Cycle": )" + cycle +
            R"(},
            "BossModeStageConfig": [{"Chapter": 1}, {"Chapter": 2, "Stage": 12}, {"Chapter": 5}, {"Chapter": 2, "Stage": 10}])");
    };
    const GameConfigLookups data = load("3");
    // Sets the clock to a number of days after the configured start and gives 0 when no stage is
    // found. With MinValue as the start, the configured one counts.
    const auto chapterOn = [&](double day, const GameConfigLookups& tables, DateTime start = DateTime::MinValue()) {
        context.Time = DateTime(2024, 1, 10, 6).AddDays(day);
        const auto stage = tables.BossModeConfigs().GetCurStartChapterStage(start);
        return stage ? stage->Chapter : 0;
    };
    // Before the start and through the first day, chapter 1 is shown. After that the whole days
    // divided by the cycle of 3 pick the place in 2, 5, 7: day 2.99 gives place 0 (chapter 2), day
    // 3 gives place 1 (chapter 5), and day 9 gives place 3, which wraps to 0. Day 6 picks chapter
    // 7, which has no stage row, hence 0.
    const std::pair<double, int> cases[] = {{-4, 1}, {0.99, 1}, {1, 2}, {2.99, 2}, {3, 5}, {6, 0}, {9, 2}};
    for (const auto& [day, chapter] : cases) EXPECT_EQ(chapterOn(day, data), chapter) << day;
    // A start passed in replaces the configured one: four whole days have gone by since January 6,
    // and 4 / 3 = 1 picks chapter 5.
    EXPECT_EQ(chapterOn(0, data, DateTime(2024, 1, 6)), 5);
    // A cycle of 0 does not divide by zero; day 1 gives the same chapter as a cycle of one day
    // would.
    EXPECT_EQ(chapterOn(1, load("0")), 5);

    // Here the last row of the chapter decides, not the highest number: stage 10 comes after stage
    // 12 in the table.
    EXPECT_TRUE(data.BossModeConfigs().IsLastStage(2, 10));
    EXPECT_FALSE(data.BossModeConfigs().IsLastStage(2, 12));
}

TEST(DefenceMode, SeasonsCountTowardsZero) {
    FakeConfigContext context;
    DefenceModeBaseConfig config;
    // The division drops the fraction towards zero, so a date shortly before the first season,
    // such as May 20, already counts as season 1, and May 1 lies far enough back to give 0.
    const std::pair<DateTime, int> cases[] = {
        {{2023, 5, 1}, 0}, {{2023, 5, 20}, 1}, {{2023, 6, 28, 23, 59}, 1}, {{2023, 6, 29}, 2}};
    for (const auto& [now, season] : cases) {
        context.Time = now;
        EXPECT_EQ(config.GetCurrentSeasonNum(), season) << now.ToString();
    }
    // The clock still stands at June 29, the first day of season 2, and the season ends 28 days
    // later.
    EXPECT_EQ(config.GetCurrentSeasonEndTime(), DateTime(2023, 7, 27));
    config.SeasonDurationDate = 0;
    // With a length of 0 a season ends on the next day instead of dividing by zero.
    EXPECT_EQ(config.GetCurrentSeasonEndTime(), DateTime(2023, 6, 30));
}

TEST(StoryMode, FindsDialoguesAndCountsStagesOnceOpen) {
    FakeConfigContext context;
    const auto configs = std::make_shared<GameConfigs>();
    ASSERT_TRUE(GameConfigLoader::LoadFromString(R"({"ConfigInfo": {"Version": 1, "StoryModeOpenStage": 8},
        "StoryModeStageConfig": [{"Chapter": 2, "Stage": 1}, {"Chapter": 1, "Stage": 1, "StartStory": 4},
                                 {"Chapter": 1, "Stage": 2, "ClearStory": 5}, {"Chapter": 3, "Stage": 1}],
        "StoryModeStageStoryConfig": [{"UniqueNum": 4}, {"UniqueNum": 0}, {"UniqueNum": 4}]})",
                                                 *configs));
    const StoryModeConfigManagement& story = configs->StoryModeConfigs;

    // Chapters are listed in the order of their first row, without sorting.
    EXPECT_THAT(story.GetChapterList(), ElementsAre(2, 1, 3));
    // Story 4 has two dialogue rows and both are returned. The row numbered 0 is not taken for the
    // clear story that this stage leaves out.
    EXPECT_THAT(story.GetStoryList(1, 1, StoryShowType::Start), SizeIs(2));
    EXPECT_THAT(story.GetStoryList(1, 1, StoryShowType::Clear), IsEmpty());
    // This looks at the number on the stage alone: story 5 is named there but has no dialogue row.
    EXPECT_TRUE(story.IsExistStory(1, 2, StoryShowType::Clear));

    // Story mode opens at stage 8 of chapter 1. Progress is compared by chapter first, so stage 1
    // of chapter 2 counts as beyond it, and no progress at all counts as closed.
    const std::pair<std::optional<NormalProgress>, int> cases[] = {
        {std::nullopt, 0}, {NormalProgress{1, 7}, 0}, {NormalProgress{1, 8}, 3}, {NormalProgress{2, 1}, 3}};
    for (const auto& [progress, total] : cases) {
        context.Progress = progress;
        // The two stages of chapter 1 and the first stage of chapter 2 make 3, whatever order the
        // rows have.
        EXPECT_EQ(story.GetTotalChapterNumber(2, 1), total);
    }
}

TEST(Events, QuestGroupsOpenAtMidnight) {
    FakeConfigContext context;
    const GameConfigLookups data = LoadTables(R"("EventConfig": [{"Id": 1}],
        "EventQuestGroupConfig": [
            {"EventIndex": 1, "Group": 1, "Conditions": ["DailyLogin"]}, {"EventIndex": 1, "Group": 2, "OpenDay": 1, "Conditions": ["KillMonster"]},
            {"EventIndex": 1, "Group": 2}, {"EventIndex": 2, "Group": 3, "Conditions": ["UseCandy"]}],
        "EventQuestConfig": [{"EventIndex": 1, "Group": 2}, {"EventIndex": 2, "Group": 3}, {"EventIndex": 1, "Group": 1}])");
    const auto event = data.EventQuestConfigManagement().FindEventConfig(1);
    // Groups follow the order of the quest rows, and group 3 is missing because it belongs to
    // event 2.
    EXPECT_THAT(event->GaugeEventQuestConfigs, ElementsAre(Key(2), Key(1)));

    // The event starts half an hour before midnight, and a group with OpenDay 1 opens at the
    // change of date rather than 24 hours later.
    const DateTime start(2027, 3, 2, 23, 30);
    context.Time = start;
    EXPECT_TRUE(event->IsQuestActiveCondition(start, EventQuestCondition::DailyLogin));
    EXPECT_FALSE(event->IsQuestActiveCondition(start, EventQuestCondition::KillMonster));
    // Group 2 has a second row that names no OpenDay; the day in the first row is still the one
    // that holds.
    EXPECT_FALSE(event->IsQuestOpenCheck(start, 2));

    context.Time = DateTime(2027, 3, 3);
    EXPECT_TRUE(event->IsQuestActiveCondition(start, EventQuestCondition::KillMonster));
    EXPECT_TRUE(event->IsQuestOpenCheck(start, 2));
    // The condition and the group belong to event 2, so event 1 denies them however late it is.
    EXPECT_FALSE(event->IsQuestActiveCondition(start, EventQuestCondition::UseCandy));
    EXPECT_FALSE(event->IsQuestOpenCheck(start, 3));
}

}  // namespace
}  // namespace Quondel
