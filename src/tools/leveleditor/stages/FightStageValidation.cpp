/*
 * Checks stages in layers. CheckMonster and its helpers judge one monster and return the first
 * problem as a finished Korean sentence; the class's methods run it over a stage's waves, then
 * over the stages of a mode's local chapters. An empty optional means that no problem was found.
 * The checks take the animation table as a parameter, while MonsterAnimNames fills and hands out
 * the shared one.
 */
#include "tools/leveleditor/stages/FightStageValidation.h"

#include <algorithm>
#include <filesystem>

#include "base/Format.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/EngineLocal.h"
#include "engine/Resources.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/Template.h"
#include "framework/io/AppData.h"
#include "tools/leveleditor/stages/LocalStageFiles.h"

namespace Quondel {
namespace {

// The closing slash counts: the listing asks for the folder without it, and cutting the full
// length off a path leaves the bare name, so "Fight/Monster/001" becomes "001".
constexpr std::string_view MonsterFolder = "Fight/Monster/";

// Empty means not read yet. A table that was read and holds no monsters is still a value, so it is
// not read again.
EngineLocal<std::optional<MonsterAnimNameTable>> table;

std::optional<MonsterAnimNameTable>& Table() {
    return *table;
}

/// Reads the templates without cloning them. One without a "View" that shows a skeleton is left out.
MonsterAnimNameTable ReadMonsterAnimNames() {
    MonsterAnimNameTable names;
    for (const std::string& path : Resources::List<Template>(MonsterFolder.substr(0, MonsterFolder.size() - 1))) {
        // A view into path, good for this round of the loop only; emplace below copies it into the
        // table's own key.
        const std::string_view name = std::string_view(path).substr(MonsterFolder.size());
        if (name.find('/') != std::string_view::npos) continue;  // only the folder's own templates
        const auto animations = SkeletonRenderer::AnimationNamesIn(path, "View");
        // A monster left out here has no animations as far as the checks know, so any animation
        // that its steps name is reported as missing.
        if (!animations) continue;
        names.emplace(name, std::set<std::string, std::less<>>(animations->begin(), animations->end()));
    }
    return names;
}

/// The first action of a step, begin, step and end in that order, that plays an animation the monster lacks.
std::optional<std::string> MissingAnimation(const TransformTweenStep& step, const std::string& monster,
                                            const MonsterAnimNameTable& names) {
    // The cast gives the three pointers one type, which the braced list needs. The order decides
    // which missing name is reported when several are.
    for (const TransformTweenAction* action :
         {&step.OnBeginAction, static_cast<const TransformTweenAction*>(&step.OnStepAction), &step.OnEndAction}) {
        // An action that is switched off is passed over even if it names an animation that does
        // not exist.
        if (!action->IsUsing || action->AnimationName.empty()) continue;
        if (!FightStageValidation::InternalHashMonsterObjectAnimation(names, monster, action->AnimationName))
            return action->AnimationName;
    }
    return std::nullopt;
}

// Shared by the move, scale and jump lists, whose step types differ. The pattern receives the wave
// as {0}, the monster's unique name as {1} and the animation as {2}; the lookup itself goes by
// ViewResources, the template's name.
template <class Step>
std::optional<std::string> CheckSteps(const Rows<Step>& steps, std::string_view pattern, int wave,
                                      const FightMonsterBuilderConfig& monster, const MonsterAnimNameTable& names) {
    for (const auto& step : steps) {
        if (const auto missing = MissingAnimation(*step, monster.ViewResources, names))
            return Format(pattern, wave, monster.UniqueName, *missing);
    }
    return std::nullopt;
}

// The order of the checks decides what is reported: hit points, motion, parts, barrages, then
// triggers. A later problem shows only once the earlier ones are mended.
std::optional<std::string> CheckMonster(int wave, const FightMonsterBuilderConfig& monster,
                                        const MonsterAnimNameTable& names) {
    const std::string& name = monster.UniqueName;
    if (monster.MaxHp < 1) return Format("서브스테이지{0}에 몬스터[{1}]체력이 0 이하입니다.", wave, name);

    if (const auto& motion = monster.TransformTween) {
        if (auto found = CheckSteps(motion->MovePos,
                                    "서브스테이지{0}에 몬스터[{1}] 움지임 패턴에 [{2}]애니메이션이 존재하지 않습니다.",
                                    wave, monster, names))
            return found;
        if (auto found = CheckSteps(motion->Scale,
                                    "서브스테이지{0}에 몬스터[{1}] 스케일 패턴에 [{2}]애니메이션이 존재하지 않습니다.",
                                    wave, monster, names))
            return found;
        if (auto found = CheckSteps(motion->Jump,
                                    "서브스테이지{0}에 몬스터[{1}] 점프 패턴에 [{2}]애니메이션이 존재하지 않습니다.",
                                    wave, monster, names))
            return found;
    }

    for (const auto& part : RowsOrNone(monster.CollisionObjects)) {
        // Parts refer to their monster by name, so a part that still carries another name, as
        // after a rename of the monster alone, fails here.
        if (part->TargetUniqueName != name)
            return Format("서브스테이지{0}에 몬스터[{1}의 충돌 오브젝트 정보가 유효하지 않습니다.", wave, name);
    }

    if (monster.BarrageShot) {
        for (const auto& shot : *monster.BarrageShot) {
            if (!shot->IsValid())
                return Format(
                    "서브스테이지 {0}의 몬스터 [{1}]의 탄막설정이 유효하지 않습니다. 타입 문제거나, 저장이 안된것 "
                    "같습니다..",
                    wave, name);
            // Reached only by a shot that passed IsValid, so a shot with both faults is reported
            // for its settings first.
            if (shot->UniqueName.empty())
                return Format("서브스테이지 {0}의 몬스터 [{1}]의 탄막 이름이 빈값입니다. 저장이 안된것 같습니다..",
                              wave, name);
        }
        // Asks whether the trigger list is present, not how long it is; the triggers themselves
        // are checked below.
        if (!monster.BarrageShotTrigger)
            return Format(
                "서브스테이지 {0}의 몬스터 [{1}]에 탄막은 존재하지만, 트리거가 없습니다. 탄막이 발동 안 될 수 "
                "있습니다.",
                wave, name);
    }

    for (const auto& trigger : RowsOrNone(monster.BarrageShotTrigger)) {
        if (trigger->IsValid()) continue;
        // IsValid answers only yes or no, so the reason is worked out here: an empty motion name
        // is reported as such, and any other failure is put down to missing barrages.
        if (trigger->TweenMotion.empty())
            return Format(
                "서브스테이지 {0}의 몬스터 [{1}]의 탄막 트리거 {2}의 타겟 모션 이름이 비었거나, 존재하지 "
                "않습니다.",
                wave, name, trigger->UniqueName);
        return Format("서브스테이지 {0}의 몬스터 [{1}]의 탄막 트리거에 발동시킬 탄막이 없습니다.", wave, name);
    }
    return std::nullopt;
}

}  // namespace

// The reference points into the shared table. ClearMonsterAnimNames ends its life, and a rebuild
// changes what it shows, so don't keep it across either call.
const MonsterAnimNameTable& FightStageValidation::MonsterAnimNames() {
    if (!Table()) BuildMonsterAnimNames();
    return *Table();
}

void FightStageValidation::ClearMonsterAnimNames() {
    Table().reset();
}

void FightStageValidation::BuildMonsterAnimNames() {
    // Reads anew even when a table is already held, and replaces it only after the reading is
    // done.
    Table() = ReadMonsterAnimNames();
}

bool FightStageValidation::InternalHashMonsterObjectAnimation(const MonsterAnimNameTable& names,
                                                              std::string_view templateName,
                                                              std::string_view animation) {
    // The table's transparent ordering lets a view be looked up without making a string of it.
    const auto found = names.find(templateName);
    return found != names.end() && found->second.contains(animation);
}

std::optional<std::string> FightStageValidation::InternalGetValidCheckStageConfigMessage(
    const FightCommonStageConfig& stage, const MonsterAnimNameTable& names) {
    for (const auto& wave : stage.SubStages) {
        // A wave without monsters is a problem in itself, named by the wave's own SubStageNumber
        // and not by its place in the list.
        if (wave->Monsters.empty())
            return Format("서브스테이지{0}에 몬스터 오브젝트가 존재하지 않습니다.", wave->SubStageNumber);
        for (const auto& monster : wave->Monsters) {
            if (auto message = CheckMonster(wave->SubStageNumber, *monster, names)) return message;
        }
    }
    return std::nullopt;
}

std::string FightStageValidation::ValidCheckOpenStageMessage(const FightChapterConfig* chapter,
                                                             const FightCommonStageConfig* stage,
                                                             const MonsterAnimNameTable& names) {
    if (!chapter || !stage) return std::string(NoStageMessage);
    return InternalGetValidCheckStageConfigMessage(*stage, names).value_or(std::string(NoProblemMessage));
}

std::vector<FightStageValidation::StageProblem> FightStageValidation::CheckAllLocalStages(
    FightPlayMode mode, const MonsterAnimNameTable& names) {
    namespace Files = FightStageConfigIOExtention;
    std::vector<StageProblem> problems;
    LocalStageFiles::EnsureLocalFolder();
    std::error_code ignored;
    // Must be asked before the read: an unreadable list is moved aside, as
    // UnreadableChapterListMessage says, so asking afterwards would take a broken list for an
    // absent one. The error code keeps exists from throwing; a failed query counts as no list.
    const bool listed = std::filesystem::exists(PX::IO::FilePath(Files::LocalChapterListPath), ignored);
    const auto chapters = Files::ReadChapterConfigsFile(true);
    if (!chapters) {
        // No list has no stages to check; a list that cannot be read is no pass.
        if (listed) problems.push_back({0, 0, std::string(UnreadableChapterListMessage)});
        return problems;
    }
    for (const auto& chapter : chapters->Chapters(mode)) {
        // With a MaxStageCount of 10002 this checks stages 1 to 9999, and the chapter then gets
        // one more entry, under stage 10002, for the excess. A count of 0 checks nothing.
        for (int number = 1; number <= std::min(chapter->MaxStageCount, MaxStageNumber); ++number) {
            const auto stage = Files::ReadStageConfigFile(mode, chapter->ChapterNumber, number, true);
            if (!stage) {
                problems.push_back({chapter->ChapterNumber, number, std::string(MissingStageMessage)});
            } else if (auto message = InternalGetValidCheckStageConfigMessage(*stage, names)) {
                problems.push_back({chapter->ChapterNumber, stage->StageNumber, std::move(*message)});
            }
        }
        if (chapter->MaxStageCount > MaxStageNumber)
            problems.push_back({chapter->ChapterNumber, chapter->MaxStageCount, std::string(TooManyStagesMessage)});
    }
    return problems;
}

std::string FightStageValidation::AllStageReport(const std::vector<StageProblem>& problems) {
    if (problems.empty()) return std::string(AllPassedMessage);
    // Chapter 0 marks the unreadable list. CheckAllLocalStages returns that entry alone, so
    // looking at the first one is enough, and its message replaces the list of stages.
    if (problems.front().Chapter == 0) return problems.front().Message;
    std::string report = "- 문제가 있는 스테이지 리스트 -\n";
    // Only the numbers are listed, not the messages: problems in stages 1-3 and 2-5 give "1-3,
    // 2-5, " under the heading, with the last separator left on.
    for (const StageProblem& problem : problems) report += Format("{0}-{1}, ", problem.Chapter, problem.Stage);
    return report;
}

std::string FightStageValidation::InternalGetValidCheckAllStage(FightPlayMode mode, const MonsterAnimNameTable& names) {
    return AllStageReport(CheckAllLocalStages(mode, names));
}

}  // namespace Quondel
