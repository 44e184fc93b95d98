/*
 * Checks stage content as it is read from JSON, linked, copied, edited and written back. One
 * monster text serves the round trip, the copy and the barrage trigger, so a change to it reaches
 * several tests. Reading gives the plain data; OnAfterDeserialize, BuildShotConfig and
 * BuildShooter are separate calls that derive the level text, the boss flag, the trigger's
 * patterns and the shooter scripts. The last test edits a motion's steps together with the list
 * that orders them.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/barrage/FightShootPatternConfig.h"
#include "config/stages/FightCommonStageConfig.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "support/FakeConfigContext.h"
#include "support/LogCapture.h"

namespace Quondel {
namespace {

using PX::JsonIO::JsonReader::ReadShared;
using PX::JsonIO::JsonWriter::WriteToString;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Numbers and flags are written as text, since the round trip compares the printed result letter
// by letter. MaxHp is beyond 32 bits. The trigger names a twice and x once, and no barrage is
// called x, which the trigger test relies on.
constexpr std::string_view Monster = R"({"Ver": "2", "Uniqe": "m", "Type": "Boss", "Resources": "101",
    "MaxHp": "5000000000", "Gold": "7", "Position": "1,2.5,0", "Scale": "1,1,1", "Limite": "60", "SelfAnim": "True",
    "ZOrder": "6", "VisibleStatus": "False",
    "Tween": {"Ver": "2", "MovePos": null, "Scale": null,
        "Jump": [{"Ver": "2", "Name": "hop", "Position": "1,0,0", "Ease": "OutSine", "LoopCount": "2",
            "LoopType": "none", "JumpPower": "0.5", "NumJumps": "3", "Duration": "1.5",
            "OnStep": {"AnimName": "move", "FlipX": "True", "Scale": "1", "Using": "True", "Bullet": "b"},
            "OnBegin": {"AnimName": "attack", "FlipX": "False", "Scale": "2", "Using": "True"},
            "OnEnd": {"AnimName": "idle", "FlipX": "False", "Scale": "0", "Using": "False"}}],
        "Sequence": [{"Tween": "Jump", "Sequence": "1", "name": "hop", "Interval": "0.25"}],
        "LoopType": "Yoyo", "LoopCount": "-1", "Delay": "1"},
    "Collisions": [{"Ver": "2", "Uniqe": "p", "Target": "m", "Resources": "01", "ZOrder": "9", "Position": "0,1,0",
        "Scale": "2,2,1"}],
    "BarrageTrigger": [{"Uniqe": "t", "Move": "True", "Tween": "hop", "Action": "End", "Barrage": ["a", "x", "a"]}],
    "Barrage": [{"Uniqe": "a", "Type": "Circle", "Json": "{\"Shotcount\": 3, \"Traking\": true}"}],
    "MonsterPool": [{"num": "007", "scale": "1.5"}]})";

TEST(StageContent, AStageReadAndWrittenAgainIsTheSameText) {
    const std::string text = R"({"Ver": "2", "Stage": "4", "Limite": "-1", "Type": "Bonus", "Level": "5",
        "SubStages": [{"Ver": "2", "StageNumber": "1", "Monsters": [)" +
                             std::string(Monster) + R"(],
            "Obstacles": [{"Ver": "2", "Uniqe": "o", "ZOrder": "3", "Position": "0,0,0", "Scale": "1,2,1",
                "Resources": "02", "Explosion": "True", "Reflection": "True"}]}],
        "FightBG": "Marsh", "InvincibleTime": "2", "CharScale": "0.5", "HPModify": "1.25", "MonsterPool": null})";

    const auto stage = ReadShared<FightCommonStageConfig>(text);
    // This runs before the writing, so the values derived here must not appear in the written
    // text.
    stage->OnAfterDeserialize();
    // Parsing and printing the source evens out its layout, while the order of keys, the nulls and
    // the spelling of values still have to match.
    EXPECT_EQ(WriteToString(*stage), Json::Parse(text).Print());
    EXPECT_EQ(stage->StageLevelString, "stagelevel/_5");
    // The text OutSine is read as InOutSine and yet written back as OutSine, so the enumerator and
    // its stored name differ. Using the enumerator's own name in the data would break the round
    // trip.
    EXPECT_EQ(stage->SubStages[0]->Monsters[0]->TransformTween->Jump[0]->Ease, TransformTweenCurveEase::InOutSine);
}

TEST(StageContent, OnlyAFullBossMakesABossStage) {
    for (const std::string type : {"SmallBoss", "Boss"}) {
        // The monster stands in the second wave and the first has no monster list at all, so the
        // search must pass over a wave without one.
        const auto stage =
            ReadShared<FightCommonStageConfig>(R"({"SubStages": [{}, {"Monsters": [{"Type": ")" + type + R"("}]}]})");
        stage->OnAfterDeserialize();
        EXPECT_EQ(stage->IsBossStage, type == "Boss");
    }
}

TEST(StageContent, WavesCountFromOne) {
    const auto stage = ReadShared<FightCommonStageConfig>(R"({"SubStages": [{}, {}]})");
    EXPECT_EQ(stage->FindSubStage(1), stage->SubStages[0]);
    EXPECT_EQ(stage->FindSubStage(2), stage->SubStages[1]);
    // INT_MIN is included because taking one from it, to get from a wave to an index, would
    // overflow. Numbers outside the range give null.
    for (const int wave : {INT_MIN, -1, 0, 3}) EXPECT_FALSE(stage->FindSubStage(wave)) << wave;
}

TEST(StageContent, ACopiedMonsterHasANewNameWhichItsPartsNameAsTheirsKeepTheirOwn) {
    // The context's clock stands still while both copies are made, so the time alone cannot tell
    // their names apart.
    const FakeConfigContext stoppedClock;
    const auto monster = ReadShared<FightMonsterBuilderConfig>(Monster);
    // The second part starts as a copy of the first and then gets its own name, so the loop below
    // can tell whether the parts keep their names and order.
    auto second = std::make_shared<FightMonsterCollisionObjectConfig>(*monster->CollisionObjects->at(0));
    second->UniqueName = "q";
    monster->CollisionObjects->push_back(second);
    const auto copy = FightMonsterBuilderConfig::CreateCopyConfig(*monster);
    const auto again = FightMonsterBuilderConfig::CreateCopyConfig(*monster);

    EXPECT_EQ(std::set<std::string>({"m", copy->UniqueName, again->UniqueName}).size(), 3u) << "even within one tick";
    EXPECT_THAT(copy->UniqueName, testing::MatchesRegex("[0-9a-f]{15}"));
    ASSERT_EQ(copy->CollisionObjects->size(), 2u);
    for (const auto& [index, name] : {std::pair{0, "p"}, std::pair{1, "q"}}) {
        const FightMonsterCollisionObjectConfig& part = *copy->CollisionObjects->at(index);
        EXPECT_EQ(part.UniqueName, name);
        // The parts point to their monster by name, so the target has to change with the copy's
        // new name or they would still belong to the original.
        EXPECT_EQ(part.TargetUniqueName, copy->UniqueName);
        EXPECT_NE(&part, monster->CollisionObjects->at(index).get());
    }
    // The same text from different objects shows a deep copy: editing the copy's motion cannot
    // change that of the original.
    EXPECT_EQ(WriteToString(*copy->TransformTween), WriteToString(*monster->TransformTween));
    EXPECT_NE(copy->TransformTween->Jump[0], monster->TransformTween->Jump[0]);
    EXPECT_EQ((*monster->CollisionObjects)[0]->TargetUniqueName, "m");
}

TEST(Barrage, ATriggerResolvesItsNamesAndLeavesOutWhatCannotFire) {
    LogCapture log;
    const auto monster = ReadShared<FightMonsterBuilderConfig>(Monster);
    const auto pattern = monster->TryFindShotConfig("a");
    auto& trigger = *(*monster->BarrageShotTrigger)[0];

    trigger.BuildShotConfig(*monster->BarrageShot);
    // The order and the repeat of a are kept, both entries being the same pattern, and the unknown
    // x costs one error without stopping the rest.
    EXPECT_THAT(trigger.BuildShotConfigList, ElementsAre(pattern, pattern));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ERROR =[x]"));
    const auto& script = std::get<CircleShotScript>(pattern->Shooter.value());
    EXPECT_EQ(script.ShotCount, 3);
    EXPECT_TRUE(script.IsTraking);
    // The script does not mention Scale, so it stays 0.
    EXPECT_EQ(script.Scale, 0);

    // A pattern whose script cannot be read is left out. The empty list also shows that a rebuild
    // drops the patterns found the time before.
    pattern->JsonScript = "{";
    trigger.BuildShotConfig(*monster->BarrageShot);
    EXPECT_TRUE(trigger.BuildShotConfigList.empty());
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Barrage a")));

    trigger.BarrageShotScript = {"a"};
    // The script is cleared first, so that the refusal which follows comes from the shooter kind
    // and not from unreadable JSON.
    pattern->JsonScript.clear();
    pattern->ShooterType = static_cast<FightBulletBarrageShooterType>(7);
    trigger.BuildShotConfig(*monster->BarrageShot);
    EXPECT_TRUE(trigger.BuildShotConfigList.empty());
}

TEST(Barrage, EachKindOfScriptHasItsOwnKeys) {
    using enum FightBulletBarrageShooterType;
    // Key order and spelling are part of the format: some kinds write ShotCount and others
    // Shotcount, and evening them out would break stored scripts.
    const std::pair<FightBulletBarrageShooterType, std::string> cases[] = {
        {NWAY, "Delay Angle Shift Interval ShotCount Count Life Speed Acc Damage Breakable"},
        {SEQUENCE_NWAY, "Delay Angle Shift Interval B-Interval ShotCount Count Life Speed Acc Damage Breakable"},
        {SPIRAL, "Delay Angle Shift Interval B-Interval ShotCount Count WCount Life Speed Acc Damage Breakable"},
        {CIRCLE, "Delay Angle Interval Shotcount Count Life Speed Acc Radius Radius_s Ccw Damage Breakable Traking"},
        {SHIFT_DISTANCE_NWAY, "Delay Shift Interval B-Interval Shotcount Count Life Speed Acc Lock Damage Breakable"},
        {CIRCLE_NWAY,
         "Delay Angle Interval Shotcount Count Life Speed Acc NAngle NSpeed NAcc Radius Radius_s Ccw Damage Breakable"},
    };
    for (const auto& [kind, expected] : cases) {
        FightBulletBarrageShotConfig pattern{.ShooterType = kind};
        // Without any script text the shooter is still built, with default values, so writing it
        // out lists the full set of its keys.
        ASSERT_TRUE(pattern.BuildShooter());
        const Json written = Json::Parse(ToJsonString(*pattern.Shooter));
        std::string keys;
        for (const JsonChild& member : written.Children()) keys += member.Key + " ";
        // The three keys that these kinds share at the end are added here and left out of the
        // table above.
        EXPECT_EQ(keys, expected + " Scale Res StartPosition ");
    }
}

TEST(ShootPattern, ABulletStartsOffsetInThePlane) {
    const auto pattern = ReadShared<FightShootPatternConfig>(R"({"Bullets": [{}], "Trigger": {"trigger": "Time"}})");
    EXPECT_EQ(pattern->TriggerInfo.TriggerType, FightShootPatternTriggerType::Time);
    // A bullet without settings starts one unit along x and y from the given point, and z stays as
    // it was.
    EXPECT_EQ(pattern->Bullets[0]->FirePosition({2, 3, 5}), Vec3(3, 4, 5));
}

TEST(MotionEditing, KeepsStepsAndTheirOrderTogether) {
    // Two steps share the name a in different lists, unplayed has no entry in the order, and the
    // entry b has no step. The edits below depend on these three oddities.
    const auto motion = ReadShared<TransformTweenSequenceConfig>(R"({
        "MovePos": [{"Name": "a"}, {"Name": "unplayed"}], "Scale": [{"Name": "a"}],
        "Sequence": [{"Tween": "MovePos", "Sequence": 7, "name": "a"}, {"Tween": "Scale", "Sequence": 2, "name": "a"},
                     {"Tween": "Scale", "Sequence": 2, "name": "b"}]})");
    const auto order = [&] {
        std::string text;
        for (const auto& entry : motion->TweenSequence) text += Format("{0}{1} ", entry->Name, entry->SequenceNumber);
        return text;
    };

    const auto jump = std::make_shared<TransformTweenJump>();
    jump->Name = "j";
    EXPECT_EQ(motion->Insert(jump), jump);
    // The new step's entry goes to the end with a number one above the highest, 7 + 1 = 8.
    EXPECT_EQ(order(), "a7 a2 b2 j8 ");
    motion->CalcSequence();
    // CalcSequence sorts by number without renumbering, and entries with the same number, a2 and
    // b2, keep their order.
    EXPECT_EQ(order(), "a2 b2 a7 j8 ");

    // The name passed in belongs to the very step being removed, so Remove must be done with it
    // before that step goes. The type counts as well as the name: a7, which belongs to MovePos,
    // stays.
    EXPECT_TRUE(motion->Remove(TransformTweenType::Scale, motion->Scale[0]->Name));
    EXPECT_EQ(order(), "b2 a7 j8 ");
    EXPECT_FALSE(motion->HasScaleTween());
    // The result tells whether an entry left the order. There is none for unplayed, so it is
    // false, yet the step itself goes and MovePos shrinks from two to one.
    EXPECT_FALSE(motion->Remove(TransformTweenType::MovePos, "unplayed"));
    EXPECT_EQ(motion->MovePos.size(), 1u);
}

}  // namespace
}  // namespace Quondel
