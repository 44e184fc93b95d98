/*
 * Exercises the stage checks of the level editor at three levels: the table of monster animations,
 * the check of one stage, and the check of all local stages of a mode. The stages are JSON text
 * put together by Monster and Motion, parsed by the fixture and judged against the animation
 * table. A single-stage check gives the first problem as a message, or no value when the stage
 * passes, while the all-stage check gathers one entry per failing stage. The table is built once
 * and then kept, so a test has to add its templates before the table is made.
 */
#include <gmock/gmock.h>

#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/scene/Scenes.h"
#include "tools/leveleditor/StageFixture.h"
#include "tools/leveleditor/stages/LocalStageFiles.h"

namespace Quondel {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// problem type and not in the unnamed one below. Failed comparisons then print "1-3: " and the
// message.
void PrintTo(const FightStageValidation::StageProblem& problem, std::ostream* out) {
    *out << problem.Chapter << "-" << problem.Stage << ": " << problem.Message;
}

namespace {

using enum FightPlayMode;
using testing::Contains;
using testing::Key;
using testing::Not;
using testing::Optional;
using Check = FightStageValidation;

class StageValidation : public StageFixture {
protected:
    static std::optional<std::string> MessageOf(std::string_view json) {
        // Stage has already recorded a failure when it returns null; the test below only keeps the
        // check from dereferencing it.
        const auto stage = Stage(json);
        return stage ? Check::InternalGetValidCheckStageConfigMessage(*stage, Check::MonsterAnimNames()) : "";
    }
};

TEST_F(StageValidation, TheTableHoldsTheAnimationsOfEachMonsterTemplateOfTheFolderItself) {
    // Neither addition may get an entry: 900 has no FieldGhost at its root, and 901 lies in a
    // subfolder. Both are added before the table is first asked for, as it would not pick them up
    // later.
    game_.AddContent("Fight/Monster/900.xml", "<Node><Node name=\"View\"/></Node>");
    game_.AddContent("Fight/Monster/Old/901.xml", "<FieldGhost number=\"001\"/>");
    const MonsterAnimNameTable& names = Check::MonsterAnimNames();

    EXPECT_TRUE(Check::InternalHashMonsterObjectAnimation(names, "001", "idle"));
    EXPECT_TRUE(Check::InternalHashMonsterObjectAnimation(names, "101", "attack"));
    EXPECT_FALSE(Check::InternalHashMonsterObjectAnimation(names, "001", "dance"));
    // An unknown monster number answers false, just as an unknown animation of a known monster
    // does.
    EXPECT_FALSE(Check::InternalHashMonsterObjectAnimation(names, "999", "idle"));
    EXPECT_THAT(names, Not(Contains(Key("900"))));
    EXPECT_THAT(names, Not(Contains(Key("901"))));
    EXPECT_THAT(names, Not(Contains(Key("Old/901"))));
    // The listing counts both templates added above, hence the 2. Every other template in it must
    // have an entry.
    EXPECT_EQ(names.size(), Resources::List<Template>("Fight/Monster").size() - 2);
    EXPECT_EQ(&Check::MonsterAnimNames(), &names) << "made once";
}

TEST_F(StageValidation, TheTableIsMadeBeforeTheFirstSceneAndSeesNoTemplateAddedAfter) {
    game_.AddContent("Fight/Monster/902.xml", "<FieldGhost number=\"001\"/>");
    game_.AddContent("Scenes/Empty.xml", "<Node/>");
    Scenes::Load("Empty");
    game_.Step(2);
    game_.AddContent("Fight/Monster/903.xml", "<FieldGhost number=\"001\"/>");

    // The test first asks for the table here, when 903 already exists. Its absence therefore shows
    // that the table was made earlier, without this call.
    EXPECT_THAT(Check::MonsterAnimNames(), Contains(Key("902")));
    EXPECT_THAT(Check::MonsterAnimNames(), Not(Contains(Key("903"))));
}

/// A monster of wave 1 with these members added.
std::string Monster(std::string_view members,
                    std::string_view wave2 = R"({"StageNumber": 2, "Monsters": [{"MaxHp": 1}]})") {
    // Doubled braces are literal ones for Format; {0} and {1} are filled in. The members follow
    // "MaxHp": 5 directly, so they must start with a comma. They may also repeat a key: with
    // "MaxHp": 0 added, the later value counts and the monster has no health.
    return Format(
        R"({{"SubStages": [{{"StageNumber": 1, "Monsters": [{{"Uniqe": "m1", "Resources": "001", "MaxHp": 5{0}}}]}},
                     {1}]}})",
        members, wave2);
}

/// A motion whose steps each play these actions.
std::string Motion(std::string_view kind, std::string_view actions) {
    // Step a plays "idle" in each motion and only step b takes the given actions. A problem in b
    // thus shows that the check goes beyond the first step. The text starts with a comma so that
    // it can be passed to Monster as members.
    return Format(R"(, "Tween": {{"{0}": [{{"Name": "a", "OnBegin": {{"AnimName": "idle", "Using": true}}}},
                                       {{"Name": "b", {1}}}]}})",
                  kind, actions);
}

TEST_F(StageValidation, TheFirstProblemOfTheWavesAndTheirMonstersIsReportedInTheEditorsWords) {
    // Put in as wave 2, this is a problem of its own. Combined with a faulty wave 1, it shows that
    // the earlier wave is the one reported.
    const std::string empty = R"({"StageNumber": 2, "Monsters": null})";
    // A complete shot, which passes once a trigger goes with it. The cases below leave out its
    // name or its Json, or give it the type "9", and each omission or change has to be reported.
    const std::string shot = R"({"Uniqe": "s", "Type": "NWAY", "Json": "{}"})";
    // Names both a motion and the shot "s". The t7 triggers in the cases below lack one of the
    // two, and each lack has its own message.
    const std::string trigger = R"({"Uniqe": "t", "Tween": "a", "Barrage": ["s"]})";
    // Several cases hold more than one problem to pin down the order. With "MaxHp": 0, an unknown
    // "dance" and an empty wave 2 together, the health message wins, so health comes before
    // motions and wave 1 before wave 2.
    const struct {
        std::string Stage;
        // No value means that the stage passes. An unknown animation such as "hop" is reported
        // only if its action has Using set to true; without it the same name passes.
        std::optional<std::string> Message;
    } cases[] = {
        {Monster(""), std::nullopt},
        {Monster("", empty), "서브스테이지2에 몬스터 오브젝트가 존재하지 않습니다."},
        {Monster(R"(, "MaxHp": 0)" + Motion("MovePos", R"("OnEnd": {"AnimName": "dance", "Using": true})"), empty),
         "서브스테이지1에 몬스터[m1]체력이 0 이하입니다."},
        {Monster(Motion("MovePos", R"("OnStep": {"AnimName": "dance", "Using": true})")),
         "서브스테이지1에 몬스터[m1] 움지임 패턴에 [dance]애니메이션이 존재하지 않습니다."},
        {Monster(Motion("Scale", R"("OnBegin": {"AnimName": "move", "Using": true},
                                    "OnEnd": {"AnimName": "spin", "Using": true})")),
         "서브스테이지1에 몬스터[m1] 스케일 패턴에 [spin]애니메이션이 존재하지 않습니다."},
        {Monster(Motion("Jump", R"("OnBegin": {"AnimName": "hop", "Using": true})")),
         "서브스테이지1에 몬스터[m1] 점프 패턴에 [hop]애니메이션이 존재하지 않습니다."},
        {Monster(Motion("Jump", R"("OnBegin": {"AnimName": "hop"}, "OnEnd": {"AnimName": "", "Using": true})")),
         std::nullopt},
        {Monster(R"(, "Resources": "999")" + Motion("MovePos", R"("Ease": "Linear")")),
         "서브스테이지1에 몬스터[m1] 움지임 패턴에 [idle]애니메이션이 존재하지 않습니다."},
        {Monster(R"(, "Collisions": [{"Uniqe": "p1", "Target": "m1"}, {"Uniqe": "p2", "Target": "m2"}])"),
         "서브스테이지1에 몬스터[m1의 충돌 오브젝트 정보가 유효하지 않습니다."},
        {Monster(R"(, "Barrage": [{"Uniqe": "s", "Type": "NWAY"}], "BarrageTrigger": [)" + trigger + "]"),
         "서브스테이지 1의 몬스터 [m1]의 탄막설정이 유효하지 않습니다. 타입 문제거나, 저장이 안된것 같습니다.."},
        {Monster(R"(, "Barrage": [{"Uniqe": "s", "Type": "9", "Json": "{}"}], "BarrageTrigger": [)" + trigger + "]"),
         "서브스테이지 1의 몬스터 [m1]의 탄막설정이 유효하지 않습니다. 타입 문제거나, 저장이 안된것 같습니다.."},
        {Monster(R"(, "Barrage": [{"Type": "NWAY", "Json": "{}"}], "BarrageTrigger": [)" + trigger + "]"),
         "서브스테이지 1의 몬스터 [m1]의 탄막 이름이 빈값입니다. 저장이 안된것 같습니다.."},
        {Monster(R"(, "Barrage": [)" + shot + "]"),
         "서브스테이지 1의 몬스터 [m1]에 탄막은 존재하지만, 트리거가 없습니다. 탄막이 발동 안 될 수 있습니다."},
        {Monster(R"(, "Barrage": [)" + shot + R"(], "BarrageTrigger": [)" + trigger + "]"), std::nullopt},
        {Monster(R"(, "BarrageTrigger": [{"Uniqe": "t7", "Barrage": ["s"]}])"),
         "서브스테이지 1의 몬스터 [m1]의 탄막 트리거 t7의 타겟 모션 이름이 비었거나, 존재하지 않습니다."},
        {Monster(R"(, "BarrageTrigger": [{"Uniqe": "t7", "Tween": "a"}])"),
         "서브스테이지 1의 몬스터 [m1]의 탄막 트리거에 발동시킬 탄막이 없습니다."},
        {R"({"SubStages": null})", std::nullopt},
    };
    // The JSON is added to a failure because the cases have no names of their own.
    for (const auto& [stage, message] : cases) EXPECT_EQ(MessageOf(stage), message) << stage;
}

TEST_F(StageValidation, TheOpenStagesCheckNeedsAChapterAndSaysWhenAllIsWell) {
    const auto stage = Stage(Monster(""));
    const FightChapterConfig chapter{.ChapterNumber = 1};
    const MonsterAnimNameTable& names = Check::MonsterAnimNames();
    // The same stage passes two lines on, so the missing chapter alone causes this message.
    EXPECT_EQ(Check::ValidCheckOpenStageMessage(nullptr, stage.get(), names), "스테이지가 유효하지 않습니다.");
    EXPECT_EQ(Check::ValidCheckOpenStageMessage(&chapter, stage.get(), names), "아직까진 문제가 없는것 같습니다..");
    // Wave 2 of the default text gives its monster no name, so the brackets in the expected
    // message stay empty. Wave 1 still passes, which lets the check get as far as wave 2.
    stage->SubStages[1]->Monsters[0]->MaxHp = -3;
    EXPECT_EQ(Check::ValidCheckOpenStageMessage(&chapter, stage.get(), names),
              "서브스테이지2에 몬스터[]체력이 0 이하입니다.");
}

TEST_F(StageValidation, AnEmptyTriggerListPassesWhereAnAbsentOneFails) {
    const auto stage = Stage(Monster(R"(, "Barrage": [{"Uniqe": "s", "Type": "NWAY", "Json": "{}"}])"));
    FightMonsterBuilderConfig& monster = *stage->SubStages[0]->Monsters[0];
    // Makes sure that the list is absent rather than empty, as the two expectations below differ
    // only in that.
    ASSERT_FALSE(monster.BarrageShotTrigger);
    EXPECT_TRUE(Check::InternalGetValidCheckStageConfigMessage(*stage, Check::MonsterAnimNames()));
    // Creates a list with no elements. This state exists only in memory: the save test shows that
    // such a list is written as null and reads back as absent.
    monster.BarrageShotTrigger.emplace();
    EXPECT_FALSE(Check::InternalGetValidCheckStageConfigMessage(*stage, Check::MonsterAnimNames()));
}

TEST_F(StageValidation, AChapterListThatCannotBeReadIsNoPass) {
    // The JSON breaks off after the first member, so the list exists but cannot be parsed. The
    // check must answer with its own message rather than the one for a pass, and move the file
    // aside under the added ending.
    WriteLocal("Levels/Fight/ChapterConfg.txt", R"({"BossChapters": [{"Number": 1,)");
    EXPECT_EQ(Check::InternalGetValidCheckAllStage(FightBoss, Check::MonsterAnimNames()),
              "챕터 목록 파일을 읽을 수 없어 검증하지 못했습니다. 읽지 못한 파일은 따로 옮겨 두었습니다.");
    EXPECT_TRUE(std::filesystem::exists(Local("Levels/Fight/ChapterConfg.txt.unreadable")));
    log_.TakeErrors();
}

TEST_F(StageValidation, TheAllStageCheckNamesEveryLocalStageThatFailsOrIsMissingByChapterAndNumber) {
    // Without a local chapter list there is nothing to check, and the result is a pass. The folder
    // has to exist afterwards.
    EXPECT_EQ(Check::InternalGetValidCheckAllStage(FightBoss, Check::MonsterAnimNames()), "검증 통과하였습니다.");
    EXPECT_TRUE(std::filesystem::is_directory(Local("Levels/Fight")));

    // The normal chapter claims nine stages that have no files. None of them may show up, because
    // only the boss mode is checked.
    WriteLocal("Levels/Fight/ChapterConfg.txt", R"({"BossChapters": [{"Number": 1, "MaxStage": 4},
                                                    {"Number": 3, "MaxStage": 1}], "NormalChapters": [{"Number": 1, "MaxStage": 9}]})");
    // Inserts behind the opening brace, at index 1, so number 3 turns {"SubStages": ...} into
    // {"Stage": 3, "SubStages": ...}.
    const auto numbered = [](int number, std::string stage) {
        return stage.insert(1, Format(R"("Stage": {0}, )", number));
    };
    WriteLocal("Levels/Fight/ShootingBoss/Chapter/001/0001.txt", numbered(1, Monster("")));
    // 2 is missing, 3 fails and 4 cannot be read.
    WriteLocal("Levels/Fight/ShootingBoss/Chapter/001/0003.txt", numbered(3, Monster(R"(, "MaxHp": 0)")));
    WriteLocal("Levels/Fight/ShootingBoss/Chapter/001/0004.txt", "{");
    // A stage without waves passes, so chapter 3 adds nothing to the problems expected below.
    WriteLocal("Levels/Fight/ShootingBoss/Chapter/003/0001.txt", R"({"Stage": 1})");

    // The expected order is by chapter and then by number. A missing file and an unreadable one
    // share a message; a stage that can be read carries the message of the single-stage check.
    const auto problems = Check::CheckAllLocalStages(FightBoss, Check::MonsterAnimNames());
    EXPECT_THAT(problems,
                testing::ElementsAre(Check::StageProblem{1, 2, "스테이지 파일이 없거나 읽을 수 없습니다."},
                                     Check::StageProblem{1, 3, "서브스테이지1에 몬스터[m1]체력이 0 이하입니다."},
                                     Check::StageProblem{1, 4, "스테이지 파일이 없거나 읽을 수 없습니다."}));
    EXPECT_EQ(Check::AllStageReport(problems), "- 문제가 있는 스테이지 리스트 -\n1-2, 1-3, 1-4, ");
    // Only stage 4 may be logged. The missing stage 2 is reported as a problem but logs no error.
    EXPECT_EQ(log_.TakeErrors().size(), 1u) << "the unreadable stage";

    // A count typed with a few digits too many is checked as far as stage files can be numbered.
    WriteLocal("Levels/Fight/ChapterConfg.txt", R"({"BossChapters": [{"Number": 3, "MaxStage": 2000000000}]})");
    const auto many = Check::CheckAllLocalStages(FightBoss, Check::MonsterAnimNames());
    // Stage 1 of chapter 3 still has its file from above and passes. Stages 2 to 9999 are missing,
    // which makes 9998 problems, and one more for the count itself gives 9999.
    ASSERT_EQ(many.size(), 9999u);
    // The last entry carries the typed count in place of a stage number, which tells it apart from
    // the entries for missing files.
    EXPECT_EQ(many.back(), (Check::StageProblem{3, 2000000000, "챕터의 스테이지 수가 9999를 넘습니다."}));
}

TEST_F(StageValidation, EveryShippedStageOfEveryModePasses) {
    const auto chapters = FightStageConfigIOExtention::ReadChapterConfigsFile(false);
    ASSERT_TRUE(chapters);
    int checked = 0;
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : chapters->Chapters(mode)) {
            for (int number = 1; number <= chapter->MaxStageCount; ++number, ++checked) {
                const auto stage =
                    FightStageConfigIOExtention::ReadStageConfigFile(mode, chapter->ChapterNumber, number, false);
                // Built before the assertion, so a stage that cannot be read is named by mode,
                // chapter and number as well.
                const std::string where = Format("{0} {1}-{2}", mode, chapter->ChapterNumber, number);
                ASSERT_TRUE(stage) << where;
                EXPECT_EQ(Check::InternalGetValidCheckStageConfigMessage(*stage, Check::MonsterAnimNames()),
                          std::nullopt)
                    << where;
            }
        }
    }
    // Guards against a chapter list that is empty or nearly so, with which the loops would pass
    // after checking next to nothing.
    EXPECT_GT(checked, 100);

    // And so does every mode's all-stage check, once the tool has copied them.
    EXPECT_TRUE(LocalStageFiles::CopyShippedStagesWhenNoLocalList().IsCopied);
    // Needs the copy above: with no local list each mode would pass without a single stage being
    // looked at.
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        EXPECT_EQ(Check::InternalGetValidCheckAllStage(mode, Check::MonsterAnimNames()), "검증 통과하였습니다.")
            << ToNumber(mode);
    }
}

}  // namespace
}  // namespace Quondel
