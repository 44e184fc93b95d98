/*
 * Runs the waves of a defence stage and keeps the line's health. Preparing a stage builds its
 * first wave; while fighting, each update sweeps the dead, and an empty field leads to the next
 * wave or to the end of the stage. Monsters that reach the line or outlast their time arrive
 * through events and can fail the run. State changes are passed on to the controller, which
 * decides what follows.
 */
#include "fight/modes/control/FightDefenceRunner.h"

#include "base/Log.h"
#include "base/Random.h"
#include "config/Const_Values.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/hud/FightDefenceUIViewLogic.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/monsters/FightMonsterCharObject.h"

namespace Quondel {
namespace {

std::string_view AnyOf(const std::vector<MonsterPoolSetting>& pool) {
    // The pool must not be empty, and the upper bound must be one that Int leaves out, since an
    // index equal to the size would be past the end. TemplateOf tests for emptiness before it
    // calls this.
    return pool[Random::Current().Int(0, static_cast<int>(pool.size()))].Num;
}

int LineDamageOf(const FightMonsterCharObject& monster) {
    // A monster without FightInfo costs the line what a normal one does.
    const bool isBoss = monster.FightInfo && monster.FightInfo->Type == MonsterType::Boss;
    return isBoss ? Const_Values::DEFENCEMODE_BOSS_HPDAMAGE : Const_Values::DEFENCEMODE_NORMAL_HPDAMAGE;
}

}  // namespace

void FightDefenceRunner::Init(Ref<FightFieldViewLogic> field, Ref<IFightUIViewLogic> display,
                              Ref<FightMainLogic> controller) {
    FightStageRunner::Init(field, display, controller);
    display_ = display.As<FightDefenceUIViewLogic>();
    machine_.OnEnter(RunnerState::Prepare, {this, &FightDefenceRunner::InternalOnGamePrepare})
        .OnEnter(RunnerState::ChangeStage, {this, &FightDefenceRunner::OnGameSubStageChanged})
        .On(RunnerState::Fight, StateCommand::Run, {this, &FightDefenceRunner::InternalRun});
    machine_.OnStateChanged.Add({this, &FightDefenceRunner::OnStateChanged});
    // Filled here and not in OnPrepareGame, so damage to the line carries over from stage to
    // stage.
    defenceHp_ = DefenceHp;
    display_->OnFireDefenceHPChangeValue(DefenceHp, DefenceHp);
}

void FightDefenceRunner::OnPrepareGame(const FightStageInfo& fight,
                                       std::shared_ptr<const FightCommonStageConfig> stage) {
    // The stage must be in place first, because entering Prepare builds the wave from it.
    BeginStage(fight, std::move(stage));
    machine_.SetState(RunnerState::Prepare);
}

void FightDefenceRunner::OnStartCurrentGame() {
    // Passes through StartStage so that listeners to the state changes see it before the fight
    // begins.
    machine_.SetState(RunnerState::StartStage);
    machine_.SetState(RunnerState::Fight);
}

void FightDefenceRunner::OnUpdate(float deltaTime) {
    if (!IsActiveLogic() || IsGamePaused()) return;
    machine_.OnUpdateFrame(deltaTime);
    machine_.Fire(StateCommand::Run);
}

void FightDefenceRunner::OnGameForceClearStage() {
    // Entering ClearStage a second time would report the same stage as cleared again.
    if (IsActiveLogic() && CurrentState() != RunnerState::ClearStage) machine_.SetState(RunnerState::ClearStage);
}

// The waves

void FightDefenceRunner::InternalOnGamePrepare() {
    if (!stage_) return;
    // A bonus stage gets a reward field in place of a wave, and InternalRun does not end it for
    // having no monsters.
    if (stage_->Type == FightStageType::Bonus) return field_->OnCreateBonusRewardFieldView();
    BuildCurrentWave();
}

void FightDefenceRunner::BuildCurrentWave() {
    const auto wave = stage_->FindSubStage(StageStatus.SubStageNumber);
    if (!wave || !IsActiveLogic()) return;
    for (const auto& builder : wave->Monsters) {
        const Ref<FightMonsterCharObject> monster = SpawnMonster(TemplateOf(*builder), *builder, stage_->StageNumber);
        if (!monster) continue;
        // Only monsters with a time limit are watched for it, while all that were spawned are
        // watched for reaching the line.
        if (monster->IsTimeLimite()) {
            monster->OnOnTimeOverEvent.Add({this, &FightDefenceRunner::InternalTimeOverMonster});
        }
        monster->OnEndLineReachedEvent.Add({this, &FightDefenceRunner::InternalEndLineReachedMonster});
    }
    for (const auto& builder : wave->Obstacles) SpawnObstacle(*builder);
}

std::string_view FightDefenceRunner::TemplateOf(const FightMonsterBuilderConfig& builder) const {
    // The narrowest choice wins: the builder's own pool, then the stage's, then the single
    // resource named by the builder.
    if (!builder.OverrideMonsterPool.empty()) return AnyOf(builder.OverrideMonsterPool);
    return stage_->MonsterPool.empty() ? std::string_view(builder.ViewResources) : AnyOf(stage_->MonsterPool);
}

void FightDefenceRunner::InternalRun() {
    Log::Guard(
        "FightDefenceRunner: the sweep of the dead",
        [this] {
            // The dead are swept before the count, so the wave can move on in the same update in
            // which its last monster is removed.
            SweepDead();
            if (AliveMonsterCount() == 0 && stage_ && stage_->Type == FightStageType::Normal)
                OnCheckGameSubStageChanged();
        },
        Log::Inner::Named);
}

void FightDefenceRunner::OnCheckGameSubStageChanged() {
    // With waves 1 and 2 in a stage, clearing 1 finds 2 and changes over; clearing 2 finds no
    // third and ends the stage.
    if (stage_->IsAvailableSubStage(StageStatus.SubStageNumber + 1)) return machine_.SetState(RunnerState::ChangeStage);
    machine_.SetState(controller_->IsActiveFight() ? RunnerState::ClearStage : RunnerState::Failed);
}

void FightDefenceRunner::OnGameSubStageChanged() {
    // The number goes up before the wave is built, as BuildCurrentWave looks the wave up by it.
    ++StageStatus.SubStageNumber;
    BuildCurrentWave();
    machine_.SetState(RunnerState::Fight);
}

void FightDefenceRunner::CountKill(FightMonsterCharObject& monster) {
    // A monster left over from an earlier stage counts for the run alone.
    if (monster.FightInfo && stage_ && monster.FightInfo->Stage == stage_->StageNumber) {
        StageStatus.UpdateCurrentStageMonsterKillCount(1);
    }
    StageStatus.UpdateAccumulateMonsterKillCount(1);
    CallbackMonsterDead(monster);
}

// Losing

void FightDefenceRunner::InternalEndLineReachedMonster(FightMonsterCharObject& monster) {
    if (!IsActiveLogic()) return;
    // Queued before the health is tested, so monsters that arrive after the line has fallen still
    // leave the field.
    QueueRemoval(monster.UniqueNumber());
    if (defenceHp_ <= 0) return;
    defenceHp_ -= LineDamageOf(monster);
    // A blow can take the health below 0: 3 less 5 is kept as -2 but shown as 0.
    display_->OnFireDefenceHPChangeValue(DefenceHp, static_cast<float>(std::max(defenceHp_, 0)));
    display_->OnFireCameraShake(0.5f);
    if (defenceHp_ <= 0) machine_.SetState(RunnerState::Failed);
}

void FightDefenceRunner::InternalTimeOverMonster(FightMonsterCharObject& monster) {
    if (!IsActiveLogic()) return;
    QueueRemoval(monster.UniqueNumber());
    // Outside the fight, as when the stage has already been cleared, a late monster is removed
    // without failing the run.
    if (CurrentState() == RunnerState::Fight) machine_.SetState(RunnerState::Failed);
}

void FightDefenceRunner::OnStateChanged(const RunnerState& previous, const RunnerState& current) {
    // Set before the listeners are told, since the controller may begin ending the stage from
    // within that call.
    if (current == RunnerState::ClearStage) StageStatus.IsClearStage = true;
    // Passes the state that was left; the controller ignores it and reads the new one from
    // CurrentState.
    OnUpdateStateChange.Fire(previous, *this);
}

}  // namespace Quondel
