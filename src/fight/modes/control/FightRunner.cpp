/*
 * Plays a stage as a series of waves, driven by its own state machine inside the controller's.
 * Prepare builds the first wave, Fight sweeps out the dead on each update, and an empty field
 * leads through ChangeStage to the next wave or on to the stage's end. The controller learns the
 * outcome from OnUpdateStateChange, as ClearStage or Failed.
 */
#include "fight/modes/control/FightRunner.h"

#include "base/Log.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/monsters/FightMonsterCharObject.h"

namespace Quondel {
namespace {

/// Time for the coins to fly before the next stage.
constexpr float ClearDelay = 2;

}  // namespace

void FightRunner::Init(Ref<FightFieldViewLogic> field, Ref<IFightUIViewLogic> display, Ref<FightMainLogic> controller) {
    FightStageRunner::Init(field, display, controller);
    machine_.OnEnter(RunnerState::Prepare, {this, &FightRunner::InternalOnGamePrepare})
        .OnEnter(RunnerState::ChangeStage, {this, &FightRunner::OnGameSubStageChanged})
        .On(RunnerState::Fight, StateCommand::Run, {this, &FightRunner::InternalRun})
        .On(RunnerState::ClearStageTimer, StateCommand::Run, {this, &FightRunner::InternalClearStageTimer});
    machine_.OnStateChanged.Add({this, &FightRunner::OnStateChanged});
}

void FightRunner::OnPrepareGame(const FightStageInfo& fight, std::shared_ptr<const FightCommonStageConfig> stage) {
    BeginStage(fight, std::move(stage));
    machine_.SetState(RunnerState::Prepare);
}

void FightRunner::OnStartCurrentGame() {
    machine_.SetState(RunnerState::StartStage);
    machine_.SetState(RunnerState::Fight);
}

void FightRunner::OnUpdate(float deltaTime) {
    // The machine's time stands still during a pause, so a pause does not use up ClearDelay.
    if (!IsActiveLogic() || IsGamePaused()) return;
    machine_.OnUpdateFrame(deltaTime);
    machine_.Fire(StateCommand::Run);
}

// Goes straight to ClearStage without passing ClearStageTimer, so whatever a listener does in that
// state is left out. The state check keeps a repeated call from clearing the stage twice.
void FightRunner::OnGameForceClearStage() {
    if (IsActiveLogic() && CurrentState() != RunnerState::ClearStage) machine_.SetState(RunnerState::ClearStage);
}

void FightRunner::InternalOnGamePrepare() {
    if (stage_->Type == FightStageType::Bonus) return field_->OnCreateBonusRewardFieldView();
    BuildCurrentWave();
}

void FightRunner::BuildCurrentWave() {
    const auto wave = stage_->FindSubStage(StageStatus.SubStageNumber);
    // When the stage has no wave of this number the field stays as it is, because CleanField comes
    // only after this check.
    if (!wave) return;
    CleanField();
    for (const auto& builder : wave->Monsters) {
        const Ref<FightMonsterCharObject> monster = SpawnMonster(builder->ViewResources, *builder);
        if (monster && monster->IsTimeLimite()) {
            monster->OnOnTimeOverEvent.Add({this, &FightRunner::InternalTimeOverMonster});
        }
    }
    for (const auto& builder : wave->Obstacles) SpawnObstacle(*builder);
}

void FightRunner::InternalRun() {
    Log::Guard(
        "FightRunner: the sweep of the dead",
        [this] {
            // The dead must be swept before the count is taken, so that the last kill ends the
            // wave in the same update. A bonus stage has no waves to follow and is not ended from
            // here.
            SweepDead();
            if (AliveMonsterCount() == 0 && stage_->Type == FightStageType::Normal) OnCheckGameSubStageChanged();
        },
        Log::Inner::Named);
}

void FightRunner::OnCheckGameSubStageChanged() {
    // In a stage whose last wave is 3, wave 2 leads to ChangeStage, while after wave 3 there is no
    // number 4 and the stage ends. If the controller has meanwhile left the fight, that end counts
    // as Failed.
    if (stage_->IsAvailableSubStage(StageStatus.SubStageNumber + 1)) return machine_.SetState(RunnerState::ChangeStage);
    if (!controller_->IsActiveFight()) return machine_.SetState(RunnerState::Failed);

    const FightPlayMode mode = StageStatus.Mode;
    const bool lingers = mode == FightPlayMode::FightNormal || mode == FightPlayMode::FightChallenge;
    machine_.SetState(lingers ? RunnerState::ClearStageTimer : RunnerState::ClearStage);
}

void FightRunner::OnGameSubStageChanged() {
    // BuildCurrentWave looks the wave up by this number, so it has to be raised first.
    ++StageStatus.SubStageNumber;
    BuildCurrentWave();
    machine_.SetState(RunnerState::Fight);
}

void FightRunner::InternalClearStageTimer() {
    if (machine_.StateTime() >= ClearDelay) machine_.SetState(RunnerState::ClearStage);
}

void FightRunner::InternalTimeOverMonster(FightMonsterCharObject& monster) {
    if (!IsActiveLogic()) return;
    QueueRemoval(monster.UniqueNumber());
    // Only the first monster to run out of time fails the stage; later ones are just queued for
    // removal.
    if (CurrentState() == RunnerState::Fight) machine_.SetState(RunnerState::Failed);
}

void FightRunner::OnStateChanged(const RunnerState& previous, const RunnerState& current) {
    // Set before the event fires, so listeners already find the stage marked as cleared.
    if (current == RunnerState::ClearStage) StageStatus.IsClearStage = true;
    OnUpdateStateChange.Fire(previous, *this);
}

}  // namespace Quondel
