/*
 * Keeps the list of living monsters and turns deaths into tallies, callbacks and explosions.
 * SpawnMonster needs the field and display from Init and the stage from BeginStage, so both come
 * first. A monster leaves in two steps: its unique number is queued in leaving_, and the second
 * half of SweepDead erases it from alive_ and blows it up. Between the two, IsLeaving keeps
 * KillAllMonstersBut from counting it again.
 */
#include "fight/modes/control/FightStageRunner.h"

#include <charconv>

#include "base/Log.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/hud/IFightUIViewLogic.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

// The whole name must be a number: "12" gives 12, while "12a", an empty name or a value too large
// for int gives nothing. The check on `stop` is what rejects trailing characters.
std::optional<int> MonsterNumberOf(std::string_view name) {
    int number = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// A listed monster whose object went without the sweep: it counts as no kill.
void LogLostMonster(int number, const Ref<FightMonsterCharObject>& monster) {
    Log::Error("Monster Logic Error! : logic : {0} / logic ViewObject : {1} / logic Removed : {2}", number,
               monster ? monster->GetNode().Path() : std::string("null"), !monster || monster->IsRemoved());
}

}  // namespace

void FightStageRunner::Init(Ref<FightFieldViewLogic> field, Ref<IFightUIViewLogic> display,
                            Ref<FightMainLogic> controller) {
    field_ = field;
    display_ = display;
    controller_ = controller;
    StageStatus.Clear();
    // Read after Clear, so that clearing the tally cannot wipe it.
    StageStatus.PreviousGold = Logic().GetUserPossessionOf(PossessionType::Gold);
}

// Adds up what the stage lists, not what was spawned: waves of 5, 5 and 1 give 11 from the start.
// Before the first stage it is 0.
int FightStageRunner::CurrentMaxMonsterCount() const {
    if (!stage_) return 0;
    int count = 0;
    for (const auto& wave : stage_->SubStages) count += static_cast<int>(wave->Monsters.size());
    return count;
}

void FightStageRunner::AddExtraInFightReward(const InGameRewardInfo& reward) {
    // A reward that comes while the runner is inactive is dropped, not kept for later.
    if (IsActiveLogic()) StageStatus.OnExtraReward(reward);
}

// `stage` must not be null, and is read through stage_ once it has been moved. A chapter without a
// challenge row counts as part 1, and a SubStage of 0 becomes 1. Only the kill count of the
// current stage restarts here; the accumulated one runs on.
void FightStageRunner::BeginStage(const FightStageInfo& fight, std::shared_ptr<const FightCommonStageConfig> stage) {
    stage_ = std::move(stage);
    const auto challenge = Workbook().StageConfigsDirector().GetChallengeModeConfig(fight.Chapter);
    StageStatus.Mode = fight.Mode;
    StageStatus.PartNumber = challenge ? challenge->PartNum : 1;
    StageStatus.ChapterNumber = fight.Chapter;
    StageStatus.StageNumber = stage_->StageNumber;
    StageStatus.SubStageNumber = std::max(fight.SubStage, 1);
    StageStatus.CurrentStageKillMonster = 0;
    StageStatus.IsClearStage = false;
}

Ref<FightMonsterCharObject> FightStageRunner::SpawnMonster(std::string_view name,
                                                           const FightMonsterBuilderConfig& builder, int stage) {
    const std::optional<int> number = MonsterNumberOf(name);
    if (!number) {
        // Without a number it would have no record: no arrow could ever kill it, and its wave would never end.
        Log::Error("Stage {0} has a monster \"{1}\", which is no number", stage_->StageNumber, name);
        return nullptr;
    }
    const Ref<FightMonsterCharObject> monster = field_->CreateMonsterChar(name, builder.Position);
    if (!monster) return nullptr;

    // The counter rises only once the object exists. Unique numbers therefore start at 1 and are
    // not reused, even when a pooled object comes back.
    const auto info = std::make_shared<FightMonsterCharInfo>();
    info->CreateChar(++lastMonsterIndex_, *number);
    info->BuildForFightData(builder, StageStatus.Mode, stage_->HPModify, stage);
    monster->InitChar(display_, builder, info);
    // Listed before the callback, so a listener's AliveMonsterCount already includes the newcomer.
    alive_.push_back({lastMonsterIndex_, monster});
    CallbackMonsterCreated(*monster);
    // SetGamePaused on the runner only stores the flag, so a monster spawned during a pause has to
    // be told here.
    monster->SetGamePaused(isPaused_);
    return monster;
}

void FightStageRunner::SpawnObstacle(const FightObstacleBuilderConfig& builder) {
    const auto obstacle = field_->CreateObstacleObject(builder.ViewResources, builder.Position);
    if (!obstacle) return;
    obstacle->Build(builder);
    obstacle->SetGamePaused(isPaused_);
}

void FightStageRunner::CleanField() {
    // No kill is counted for what is cleared away. Numbers still waiting in leaving_ match nothing
    // afterwards, and the next sweep skips them.
    field_->OnCleanFieldView();
    alive_.clear();
}

void FightStageRunner::SweepDead() {
    // By index, since whoever hears of a death may change both lists.
    for (std::size_t i = 0; i < alive_.size(); ++i) {
        // A copy, not a reference: a callback that spawns a monster can make alive_ reallocate.
        const auto [number, monster] = alive_[i];
        if (monster && !monster->IsRemoved() && !monster->IsDead()) continue;
        // Queued before the kill is counted, so a listener that calls KillAllMonstersBut finds
        // this monster leaving and passes over it.
        QueueRemoval(number);
        if (monster && !monster->IsRemoved()) {
            CountKill(*monster);
        } else {
            LogLostMonster(number, monster);
        }
    }

    for (std::size_t i = 0; i < leaving_.size(); ++i) {
        const auto found = std::ranges::find(alive_, leaving_[i], &Alive::UniqueNumber);
        // A number that was queued twice, or whose monster was cleared away, ends here.
        if (found == alive_.end()) continue;
        // Copied out first, because erase invalidates `found`.
        const Ref<FightMonsterCharObject> monster = found->Monster;
        alive_.erase(found);
        if (monster) monster->OnFireExplosion();
    }
    leaving_.clear();
}

void FightStageRunner::KillAllMonstersBut(MonsterType spared) {
    for (std::size_t i = 0; i < alive_.size(); ++i) {
        const auto [number, monster] = alive_[i];
        // FightInfo is part of the test because the type is read from it. An entry without it is
        // queued and logged as lost, but not counted.
        const bool present = monster && !monster->IsRemoved() && monster->FightInfo;
        // Monsters that are already dead are left for SweepDead to count, so each death is tallied
        // by one of the two.
        if (IsLeaving(number) || (present && (monster->IsDead() || monster->FightInfo->Type == spared))) continue;
        QueueRemoval(number);
        if (present) {
            CountKill(*monster);
        } else {
            LogLostMonster(number, monster);
        }
    }
}

bool FightStageRunner::IsLeaving(int uniqueNumber) const {
    return std::ranges::find(leaving_, uniqueNumber) != leaving_.end();
}

void FightStageRunner::CountKill(FightMonsterCharObject& monster) {
    // Both tallies rise before the callback, so listeners read totals that include this kill.
    StageStatus.UpdateAccumulateMonsterKillCount(1);
    StageStatus.UpdateCurrentStageMonsterKillCount(1);
    CallbackMonsterDead(monster);
}

}  // namespace Quondel
