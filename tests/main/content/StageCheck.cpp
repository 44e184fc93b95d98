/*
 * Loads the stage files that the chapter list promises, for five play modes, and reports what
 * would keep a stage from being played. The test at the end drives it: it reads a stage and passes
 * it down from stage to wave to monster, and there to the placement, path, barrage and animation
 * checks. A Place goes down with it and builds up the name that a finding is filed under; a
 * finding does not in itself stop the run. Level text keys are gathered on the way and looked up
 * together at the end, where files that no chapter lists are reported too.
 */
#include <set>

#include "base/Parse.h"
#include "config/resources/GameResources.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/animation/SkeletonData.h"
#include "framework/json/JsonReader.h"
#include "main/content/ContentCheck.h"
#include "main/content/Findings.h"

namespace Quondel {
namespace {

namespace JsonReader = PX::JsonIO::JsonReader;
using enum FightPlayMode;

/// How far to the side an upward arrow can be brought, and the height above which it is fired.
constexpr float ArrowReach = 3.4f;
constexpr float HeroLine = -3;
// A defence monster has to finish below this height: -5.6 passes, -5.5 itself does not.
constexpr float EndLine = -5.5f;

// The record is a throwaway copy whose type tells the reader which keys are known. It is taken by
// value, so the caller's object stays as it was.
template <class Record>
void RefuseUnknownKeys(std::string_view text, Record record, const Place& place) {
    JsonReader::UnknownKeys unknown;
    JsonReader::ReadFromString(text, record, &unknown);
    for (const std::string& key : unknown) place.Check(false, "unknown key " + key);
}

// Resolves the sequence entries to the steps they name, in playing order. An entry that names no
// step is reported and left out, so callers can dereference what they get. Each check that needs
// the steps calls this anew, so one bad entry is reported several times for a monster.
std::vector<std::shared_ptr<TransformTweenStep>> StepsOf(const FightBuilderConfig& builder, const Place& place) {
    std::vector<std::shared_ptr<TransformTweenStep>> steps;
    if (!builder.TransformTween) return steps;
    int number = 0;
    for (const auto& entry : builder.TransformTween->TweenSequence) {
        // exchange stores this number and yields the one before, so numbers must strictly rise
        // from above 0: 1, 2, 5 passes, while 1, 2, 2 is reported at its last entry.
        place.Check(std::exchange(number, entry->SequenceNumber) < entry->SequenceNumber, "steps are out of order");
        const auto step = builder.TransformTween->Find(entry->Tween, entry->Name);
        if (place.Check(step != nullptr, "there is no step " + entry->Name)) steps.push_back(step);
    }
    return steps;
}

/// The function that the field makes the object's template by.
using TemplateOf = std::string (*)(std::string_view name);

void CheckPlacement(const FightBuilderConfig& builder, TemplateOf path, const Place& place) {
    place.NeedsResource<Template>(path(builder.ViewResources));
    place.Check(builder.Scale.x != 0 && builder.Scale.y != 0, "without a Scale it is invisible");
    for (const auto& step : StepsOf(builder, place)) {
        place.Check(step->Duration > 0 && step->Ease != TransformTweenCurveEase::Unset,
                    "a step needs Duration and Ease");
    }
}

// The number is passed apart from the monster, so that the same steps can be tried on the
// monster's own skeleton and on that of each pool entry. A number that cannot be parsed is loaded
// as 0.
void CheckAnimations(const FightMonsterBuilderConfig& monster, const std::string& number, const Place& place) {
    place.NeedsResource<Template>(GameResources::MonsterTemplate(number));
    const auto skeleton = GameResources::LoadSDGhostSkeletonDataAsset(ParseInt(number).value_or(0));
    if (!place.Check(skeleton != nullptr, "there is no monster " + number)) return;
    for (const auto& step : StepsOf(monster, place)) {
        for (const TransformTweenAction& action :
             {step->OnBeginAction, step->OnEndAction, TransformTweenAction(step->OnStepAction)}) {
            // An unused action need not have a name or a time scale, so it is passed over before
            // either is judged.
            if (!action.IsUsing) continue;
            place.Check(skeleton->FindAnimation(action.AnimationName), "there is no animation " + action.AnimationName);
            place.Check(action.AnimationTimeScale > 0, "an action without a Scale freezes the animation");
        }
    }
}

// Walks from Position through the offsets and tests where each step ends. From x = 2, a step of +1
// ends at 3, within reach; a second +1 ends at 4 and is reported, unless the first step came back
// to 2.
void CheckPath(const FightMonsterBuilderConfig& monster, FightPlayMode mode, const Place& place) {
    Vec2 position = monster.Position;
    for (const auto& step : StepsOf(monster, place)) {
        if (step->Kind() == TransformTweenType::Scale) continue;
        const Vec2 far = position + Vec2(step->Offset);
        place.Check(std::abs(far.x) <= ArrowReach && (mode == FightDefence || far.y > HeroLine),
                    "no arrow reaches the end of " + step->Name);
        // With LoopCount 2 the monster goes out and back, so the next step starts where this one
        // did; with 3 it stays at the far end. A count of 0 or less is not taken as a return.
        const bool comesBack =
            step->LoopType == TransformTweenLoopType::Yoyo && step->LoopCount > 0 && step->LoopCount % 2 == 0;
        if (!comesBack) position = far;
    }
    if (mode == FightDefence) place.Check(position.y < EndLine, "its path stops short of the end line");
}

void CheckBarrages(const FightMonsterBuilderConfig& monster, const Place& place) {
    std::set<std::string> freeSteps;
    for (const auto& step : StepsOf(monster, place)) freeSteps.insert(step->Name);
    for (const auto& trigger : RowsOrNone(monster.BarrageShotTrigger)) {
        // A valid trigger takes its step's name out of the set, so a second trigger on that step,
        // or one on an unknown step, erases nothing and is reported. An invalid trigger stops at
        // the && and uses up no name.
        place.Check(trigger->IsValid() && freeSteps.erase(trigger->TweenMotion), "a trigger needs a step of its own");
        for (const std::string& name : trigger->BarrageShotScript) {
            place.Check(monster.TryFindShotConfig(name) != nullptr, "there is no barrage " + name);
        }
    }
    place.Check(RowsOrNone(monster.BarrageShot).empty() || !RowsOrNone(monster.BarrageShotTrigger).empty(),
                "nothing triggers its barrages");

    for (const auto& shot : RowsOrNone(monster.BarrageShot)) {
        const Place at = place.In("barrage " + shot->UniqueName);
        // The visit below dereferences Shooter, so a barrage that could not be built must be left
        // here.
        if (!at.Check(shot->IsValid() && shot->BuildShooter(), "it cannot be read")) continue;
        // Generic because Shooter is a variant: script has the type that was built, and the raw
        // JSON is read against the keys of that type.
        const auto check = [&](const auto& script) {
            RefuseUnknownKeys(shot->JsonScript, script, at);
            at.Check(script.Scale > 0 && script.LifeTime > 0 && script.BulletCount > 0 && script.Damage > 0 &&
                         script.ShotCount > 0,
                     "it needs Scale, Life, Count, Damage and a shot count");
            at.NeedsResource<Template>(GameResources::EnemyBulletTemplate(script.ResNumber));
        };
        std::visit(check, *shot->Shooter);
    }
}

void CheckMonster(const FightMonsterBuilderConfig& monster, const FightCommonStageConfig& stage, FightPlayMode mode,
                  const Place& place) {
    CheckPlacement(monster, GameResources::MonsterTemplate, place);
    CheckPath(monster, mode, place);
    CheckBarrages(monster, place);
    place.Check(monster.MaxHp >= 1, "it needs MaxHp");

    CheckAnimations(monster, monster.ViewResources, place);
    for (const auto& pool : {stage.MonsterPool, monster.OverrideMonsterPool}) {
        for (const MonsterPoolSetting& entry : pool) CheckAnimations(monster, entry.Num, place);
    }
    for (const auto& part : RowsOrNone(monster.CollisionObjects)) {
        CheckPlacement(*part, GameResources::CollisionObjectTemplate, place.In(part->UniqueName));
        place.Check(part->TargetUniqueName == monster.UniqueName, "a part's Target is its monster's name");
        place.Check(mode != FightDefence, "a monster with parts never reports the end line");
    }
}

void CheckWave(const FightSubStageConfig& wave, const FightCommonStageConfig& stage, FightPlayMode mode,
               const Place& place) {
    place.Check(!wave.Monsters.empty(), "it is empty");
    place.Check(mode != FightDefence || wave.Obstacles.empty(), "defence stages have no obstacles");
    // One set serves monsters and obstacles, so an obstacle cannot share a name with a monster of
    // its wave.
    std::set<std::string> names{""};
    for (const auto& monster : wave.Monsters) {
        place.Check(names.insert(monster->UniqueName).second, "a name is empty or repeated");
        CheckMonster(*monster, stage, mode, place.In(monster->UniqueName));
    }
    for (const auto& obstacle : wave.Obstacles) {
        place.Check(names.insert(obstacle->UniqueName).second, "a name is empty or repeated");
        CheckPlacement(*obstacle, GameResources::ObstacleTemplate, place.In(obstacle->UniqueName));
    }
}

void CheckStage(const FightCommonStageConfig& stage, FightPlayMode mode, const Place& place) {
    place.Check(stage.Type == FightStageType::Normal, "bonus stages are passed over");
    place.NeedsResource<Template>(std::string(GameResources::FightBackgroundTemplate(stage)));
    if (stage.IsBossStage || mode == FightDefence) place.Check(stage.FightLimiteTime > 0, "it must be timed");
    if (mode == FightDefence) place.Check(!stage.MonsterPool.empty(), "it needs a MonsterPool");
    // Returning here lets the boss test below take the front wave.
    if (!place.Check(!stage.SubStages.empty(), "it has no wave")) return;

    for (int number = 1; const auto& wave : stage.SubStages) {
        // Compared before number++ in the next statement moves on to the following wave.
        place.Check(wave->SubStageNumber == number, "waves are numbered from 1");
        CheckWave(*wave, stage, mode, place.In(Format("wave {0}", number++)));
    }
    if (mode == FightBoss) {
        const FightMonsterBuilderConfig& boss = *stage.SubStages.front()->Monsters.at(0);
        place.Check(boss.Monster == MonsterType::Boss && !boss.IsVisibleStatus && stage.HPModify == 1,
                    "it opens with a Boss without VisibleStatus, at HPModify 1");
    }
}

TEST_F(ContentCheck, EveryStageOfEveryModeCanBePlayed) {
    const std::pair<FightPlayMode, const char*> folders[] = {{FightNormal, "Shooting"},
                                                             {FightChallenge, "ShootingSelectPlay"},
                                                             {FightBoss, "ShootingBoss"},
                                                             {FightStoryMode, "StoryMode"},
                                                             {FightDefence, "Defence"}};
    const auto chapters = FightStageConfigIOExtention::ReadChapterConfigsFile(false);
    // Starts as all the files in the folder. Each stage that is found strikes out its own, and
    // what remains at the end belongs to no chapter.
    std::vector<std::string> unlisted = Resources::List<TextResource>("Levels/Fight");
    std::erase(unlisted, "Levels/Fight/ChapterConfg");
    std::vector<SourceName> keys;

    for (const auto& [mode, folder] : folders) {
        for (const auto& chapter : Require(chapters).Chapters(mode)) {
            for (int number = 1; number <= chapter->MaxStageCount; ++number) {
                // Chapter 2, stage 15 of the first folder is
                // Levels/Fight/Shooting/Chapter/002/0015.
                const Place file{
                    Format("Levels/Fight/{0}/Chapter/{1:D3}/{2:D4}", folder, chapter->ChapterNumber, number)};
                const auto stage =
                    FightStageConfigIOExtention::ReadStageConfigFile(mode, chapter->ChapterNumber, number, false);
                // Skipping comes before the erase, so a misnumbered file also stays among the
                // unlisted and is reported again below.
                if (!file.Check(stage && stage->StageNumber == number, "it is missing or misnumbered")) continue;
                std::erase(unlisted, file.Name);
                RefuseUnknownKeys(Resources::Load<TextResource>(file.Name)->Text, FightCommonStageConfig(), file);
                CheckStage(*stage, mode, file);
                keys.push_back({file.Name, FightCommonStageConfig::LevelKey(stage->Level)});
            }
        }
    }
    for (const std::string& path : unlisted) Place{path}.Check(false, "no chapter lists it");
    Report(MissingTexts(keys, ShippedTexts()));
}

}  // namespace
}  // namespace Quondel
