/*
 * Carries a fight from its first stage to a win or a loss through one state machine, which a
 * mode's subclass extends. OnPrepareStartGame loads the stage, creates the hero and enters
 * Prepare, from which a routine leads to Fight and so starts the runner. Unpaused frames then fire
 * Run, which updates runner, field and display and watches for the hero's death. After a cleared
 * stage the subclass calls FindNextStage and enters PrepareNextStage, which returns to Fight.
 */
#include "fight/modes/control/FightMainLogic.h"

#include "app/GameClock.h"
#include "base/Log.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/EngineTime.h"
#include "fight/modes/control/FightStageRunner.h"
#include "fight/modes/hud/FightDisplayLogic.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/hero/FightInputLogic.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

/// How long into a stage a fallen hero is spared while no monster is alive.
constexpr float EmptyFieldGrace = 3;
/// Time for the hero to walk in.
constexpr float StartDelay = 1.5f;

}  // namespace

void FightMainLogic::Describe(Fields<FightMainLogic>& fields) {
    fields.Add("ViewLogic", &FightMainLogic::field_);
    fields.Add("InputLogic", &FightMainLogic::input_);
    fields.Method("OnFireStartContinueGame", &FightMainLogic::OnFireStartContinueGame);
}

// InternalRun and InternalFixedRun are bound to a command without a state, so the field also moves
// outside a fight, such as during the hero's entrance. An override must call this one, or the
// runner is left without its Init.
void FightMainLogic::WhenCreated() {
    machine_.OnEnter(LogicState::Prepare, {this, &FightMainLogic::InternalPrepareGame})
        .OnEnter(LogicState::PrepareNextStage, {this, &FightMainLogic::InternalPrepareNextStage})
        .OnEnter(LogicState::GameOver, {this, &FightMainLogic::OnGameOver})
        .OnEnter(LogicState::ClearAllStage, {this, &FightMainLogic::InternalOnGameClear})
        .On(LogicState::Fight, StateCommand::Run, {this, &FightMainLogic::InternalRunFight})
        .On(LogicState::GameOverTimer, StateCommand::Run, {this, &FightMainLogic::InternalRunGameOverTimer})
        .On(StateCommand::Run, {this, &FightMainLogic::InternalRun})
        .On(StateCommand::FixedRun, {this, &FightMainLogic::InternalFixedRun});
    machine_.OnStateChanged.Add({this, &FightMainLogic::OnStateChanged});
    Runner().Init(field_, Display(), *this);
}

// With monsters alive, Fight lasts for a single Run before GameOverTimer takes over, which is why
// IsActiveFight accepts both states.
void FightMainLogic::InternalRunFight() {
    if (Runner().AliveMonsterCount() == 0) return Runner().OnGameForceClearStage();
    machine_.SetState(LogicState::GameOverTimer);
}

// A hero who falls 2 seconds in loses at once if a monster is alive, but on an empty field is
// spared until 3 seconds have passed. That leaves the runner time to clear the stage or bring the
// next wave.
void FightMainLogic::InternalRunGameOverTimer() {
    const bool canLose = machine_.StateTime() > EmptyFieldGrace || Runner().AliveMonsterCount() > 0;
    if (canLose && HeroCharLogic->CharFightInfo->IsDead()) machine_.SetState(LogicState::GameOver);
}

bool FightMainLogic::TimeLimitRunsOut(float deltaTime) {
    if (!IsActiveFight() || !IsLimiteTimeStage() || Runner().CurrentState() != RunnerState::Fight) return false;
    StageStatus().ClearTime += deltaTime;
    leftLimiteTime_ = std::max(leftLimiteTime_ - deltaTime, 0.0f);
    if (leftLimiteTime_ > 0) return false;
    // InternalRun has already updated the display before OnRunFrame, so it takes a second update
    // to show the clock at zero.
    Display().OnUpdate();
    return true;
}

bool FightMainLogic::IsActiveFight() const {
    return IsActiveLogic() && (CurrentState() == LogicState::Fight || CurrentState() == LogicState::GameOverTimer);
}

FightStageLevelStatus& FightMainLogic::StageStatus() const {
    return Runner().StageStatus;
}

int FightMainLogic::GetUserPossessionOf(PossessionType type) const {
    if (!IsActiveLogic()) return 0;
    switch (type) {
        case PossessionType::Gold: return StageStatus().AcquireGold;
        case PossessionType::Hammer: return StageStatus().AcquireHammer;
        case PossessionType::Skein: return StageStatus().AcquireSkein;
        default: return 0;
    }
}

// Starting

bool FightMainLogic::OnPrepareStartGame(const FightSingleStartup& startup) {
    startup_ = startup;
    stageNumber_ = startup.Fight.Stage;
    stage_ = ReadCurrentStage();
    if (!stage_) {
        Log::Error("Chapter {0} has no stage {1}", CurrentChapterNumber(), stageNumber_);
        return false;
    }

    OnStartFight();
    // OnStateChanged ignores changes while the controller is inactive, so this has to come before
    // SetState.
    Activate();
    field_->OnStartup(Mode(), Logic().ActiveHeroNumber());
    CreateHero();
    Display().LoadFightBGView(*stage_);
    machine_.SetState(LogicState::Prepare);
    return true;
}

std::shared_ptr<const FightCommonStageConfig> FightMainLogic::ReadCurrentStage() const {
    return FightStageConfigIOExtention::ReadStageConfigFile(Mode(), CurrentChapterNumber(), stageNumber_,
                                                            startup_.IsUsingLocal);
}

void FightMainLogic::Activate() {
    isActive_ = true;
    isOver_ = isEnded_ = isPaused_ = false;
    Runner().SetActiveLogic(true);
}

void FightMainLogic::CreateHero() {
    HeroCharLogic = field_->CreateHeroChar();
    HeroCharLogic->Init(FightHeroCharInfo::ForActiveHero(Logic(), Mode()), Display(), stage_->CharScale);
    HeroCharLogic->OnStartup();
    input_->OnCreatePlayerCharObject(HeroCharLogic);
}

void FightMainLogic::InternalPrepareGame() {
    PrepareStage();
    Display().OnPrepareGame(*this);
    StartRoutine(StartAfterPause());
}

void FightMainLogic::PrepareStage() {
    // Both values restart with each stage, so time left over is not carried into the next.
    limiteTime_ = leftLimiteTime_ = stage_->FightLimiteTime > 0 ? stage_->FightLimiteTime : -1;
    OnPrepareStage();
}

Routine FightMainLogic::StartAfterPause() {
    co_await EndOfFrame();
    co_await WaitUntil({this, [this] { return !isPaused_; }});
    co_await WaitSeconds(StartDelay);
    input_->OnStartGame();
    machine_.SetState(LogicState::Fight);
}

// Running

void FightMainLogic::EachFrame() {
    if (!IsRunning()) return;
    machine_.OnUpdateFrame(GameClock::DeltaTime());
    machine_.Fire(StateCommand::Run);
}

void FightMainLogic::EachFixedStep() {
    if (IsRunning()) machine_.Fire(StateCommand::FixedRun);
}

void FightMainLogic::InternalRun() {
    const float deltaTime = GameClock::DeltaTime();
    Runner().OnUpdate(deltaTime);
    field_->OnUpdate(deltaTime);
    Display().OnUpdate();
    OnRunFrame(deltaTime);
}

void FightMainLogic::InternalFixedRun() {
    field_->OnFixedUpdate(EngineTime::FixedDelta);
}

// Entering Fight starts the runner each time: after the entrance, on a next stage and when a lost
// fight is continued.
void FightMainLogic::OnStateChanged(const LogicState& previous, const LogicState& current) {
    if (!IsActiveLogic()) return;
    if (current == LogicState::Fight) {
        Display().OnStartCurrentGame();
        Display().OnUpdateFightStatus();
        Runner().OnStartCurrentGame();
    }
    OnUpdateStateChange.Fire(previous, *this);
}

void FightMainLogic::SetGamePaused(bool paused) {
    if (std::exchange(isPaused_, paused) == paused) return;
    Runner().SetGamePaused(paused);
    field_->SetGamePaused(paused);
    Display().SetGamePaused(paused);
    GameClock::SetTimeScale(paused ? 0 : 1);
}

// From stage to stage, and the end

bool FightMainLogic::FindNextStage(int firstNumber) {
    // From stage 4 with firstNumber 7, stages 5 and 6 are passed without reading their files, and
    // 7 is the first candidate. Missing files and stages of another type are passed over too.
    // After a false result stageNumber_ is no longer below MaxStageNum, so the number of the stage
    // just fought is gone.
    while (stageNumber_ < MaxStageNum()) {
        if (++stageNumber_ < firstNumber) continue;
        stage_ = ReadCurrentStage();
        if (stage_ && stage_->Type == FightStageType::Normal) return true;
    }
    return false;
}

// FindNextStage must have returned true before this state is entered, since stage_ is dereferenced
// here.
void FightMainLogic::InternalPrepareNextStage() {
    if (!IsUndecided()) return;
    PrepareStage();
    Display().OnPrepareStage();
    Display().LoadFightBGView(*stage_);
    machine_.SetState(LogicState::Fight);
}

void FightMainLogic::InternalOnGameClear() {
    if (!IsUndecided()) return;
    // Unlike a loss, a win leaves isOver_ false, so the runner, field and display go on being
    // updated.
    isEnded_ = true;
    Display().OnGameClear();
}

void FightMainLogic::OnGameOver() {
    if (!IsUndecided()) return;
    Display().OnGameOver();
    input_->OnEndGame();
    isOver_ = isEnded_ = true;
}

// Activate clears isOver_, without which no frame would run, and entering Fight then starts the
// runner again on the same stage.
void FightMainLogic::OnFireStartContinueGame() {
    if (!IsActiveLogic() || !isOver_) return;
    input_->SetActiveLogic(true);
    Activate();
    machine_.SetState(LogicState::Fight);
}

}  // namespace Quondel
