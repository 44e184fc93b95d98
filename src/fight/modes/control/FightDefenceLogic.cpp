/*
 * Steers a defence run by tying two state machines together: the runner reports its states and its
 * dead monsters, and this class answers by moving its own machine. A stage ends when the time
 * limit or the runner brings the machine to ClearCurrentStage, whose entry hook pays the skeins
 * and picks the next stage or ends the chapter. A boss's death starts a routine that pauses the
 * fight for a bonus, and the dialog's callback resumes it.
 */
#include "fight/modes/control/FightDefenceLogic.h"

#include "app/AppContext.h"
#include "base/Random.h"
#include "config/FightModes.h"
#include "engine/animation/Tweens.h"
#include "fight/modes/control/FightDefenceRunner.h"
#include "fight/modes/dialogs/FightInstantPropertySelectPopupDialog.h"
#include "fight/modes/hud/FightDefenceUIViewLogic.h"
#include "fight/world/drops/FightFieldRewardDropObjectControlLogic.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/hud/FightPossessionBoxUI.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/dialogs/DialogUISystem.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

// Blocks start at multiples of ten, so stage 9 is in block 0 and stage 10 opens the next.
constexpr int StagesPerBlock = 10;

const DefenceModeConfigManagement& Defence() {
    return Workbook().DefenceModeConfigs();
}

bool IsPropertyPickClosing() {
    // With no dialog system or no such dialog open, the answer is false and the waiting routine
    // goes on at once.
    const auto system = PX::UI::DialogUISystem::Instance();
    const auto dialog = system ? system->FindDialog("FightInstantPropertySelectPopupDialog") : nullptr;
    return dialog && dialog->IsActiveCloseAction();
}

}  // namespace

void FightDefenceLogic::Describe(Fields<FightDefenceLogic>& fields) {
    fields.Inherit<FightMainLogic>();
    fields.Add("Runner", &FightDefenceLogic::runner_);
    fields.Add("UIViewLogic", &FightDefenceLogic::display_);
    // The one optional reference, which is why its uses are tested for null while the runner and
    // the view are used directly.
    fields.Add("SkeinBoxUI", &FightDefenceLogic::skeinBox_).Optional();
}

FightStageRunner& FightDefenceLogic::Runner() const {
    return *runner_;
}

FightDisplayLogic& FightDefenceLogic::Display() const {
    return *display_;
}

void FightDefenceLogic::WhenCreated() {
    FightMainLogic::WhenCreated();
    // Hooked to the entry of the state, so the end of a stage is handled in one place whether the
    // clock or the runner caused it.
    machine_.OnEnter(LogicState::ClearCurrentStage, {this, &FightDefenceLogic::InternalOnEndStageTimer});

    if (skeinBox_) skeinBox_->TryInit(*this, true);
    runner_->OnUpdateStateChange.Add(
        {this, [this](RunnerState, FightDefenceRunner&) { InternalFightRunnerChangeState(); }});
    runner_->CallbackMonsterDead = {this, &FightDefenceLogic::InternalOnMonsterDead};
    // The lambda looks OnMonsterCreated up at the time of the call, so a listener set after this
    // point is still reached.
    runner_->CallbackMonsterCreated = {this, [this](FightMonsterCharObject& monster) { OnMonsterCreated(monster); }};
}

void FightDefenceLogic::OnStartFight() {
    if (skeinBox_) skeinBox_->OnPossessionsChanged();
    AppContext::BGM()->PlayAudio(FightModeOf(Mode())->Music);
}

void FightDefenceLogic::OnPrepareStage() {
    // The runner takes the stage before the drops still lying in the field are told to be
    // acquired.
    runner_->OnPrepareGame(startup_.Fight, StageConfig());
    if (field_->RewardDropObjView) field_->RewardDropObjView->OnFireAcquireAction();
}

// The fight

void FightDefenceLogic::OnRunFrame(float deltaTime) {
    // A defence stage is held until its time runs out.
    if (TimeLimitRunsOut(deltaTime)) machine_.SetState(LogicState::ClearCurrentStage);
}

void FightDefenceLogic::InternalFightRunnerChangeState() {
    // A monster may still reach the line after the run has ended.
    if (!IsActiveLogic() || IsGameEnd()) return;
    switch (runner_->CurrentState()) {
        // Here the runner's ChangeStage means the next wave within the same stage, so the display
        // is refreshed and this machine stays as it is.
        case RunnerState::ChangeStage: return display_->OnUpdateFightStatus();
        case RunnerState::ClearStage: return machine_.SetState(LogicState::ClearCurrentStage);
        case RunnerState::Failed: return machine_.SetState(LogicState::GameOver);
        default: return;
    }
}

void FightDefenceLogic::InternalOnMonsterDead(FightMonsterCharObject& monster) {
    if (!IsActiveFight() || !monster.IsDead()) return;
    if (field_->RewardDropObjView) DropDisplayIcons(monster);
    // What follows is for bosses alone: the rest of the field is killed, the kill is recorded, and
    // a bonus is offered unless this was the chapter's last stage.
    if (monster.FightInfo->Type != MonsterType::Boss) return;

    runner_->OnExecuteKillAllMonster();
    StageStatus().UpdateBossMonsterKillCount(monster.FightInfo->ResourceNumber);
    if (CurrentStageNumber() < MaxStageNum()) StartRoutine(OnFireOpenInstantPropertyView());
}

void FightDefenceLogic::DropDisplayIcons(const FightMonsterCharObject& monster) {
    // Only a picture: the stages pay the skeins as they end.
    const bool isNormal = monster.FightInfo->Type == MonsterType::Normal;
    const int count = isNormal ? Random::Current().Int(0, 2) : Random::Current().Int(3, 5);
    // A normal monster may leave nothing, as its count can be 0.
    if (count > 0) field_->RewardDropObjView->OnFireDrop(monster.CharPosition(), count);
}

// The bonus after a boss

Routine FightDefenceLogic::OnFireOpenInstantPropertyView() {
    co_await WaitUntil({this, [] { return !IsPropertyPickClosing(); }});
    // The run may have ended meanwhile, and its result be on the screen.
    if (IsGameEnd()) co_return;
    // The pause, the fire and the hero's state set here are undone in OnPropertyPicked, so a
    // change to one side needs its match on the other.
    SetGamePaused(true);
    HeroCharLogic->SetActiveFire(false);
    HeroCharLogic->OnToggleInvisibleState(true);

    const DefenceModeBaseConfig& base = Require(Defence().BaseConfig);
    FightInstantPropertySelectPopupDialog::OpenPopup(base.PropertyGroup, base.PropertyCount,
                                                     HeroCharLogic->CharFightInfo->InstantProperties(),
                                                     {this, &FightDefenceLogic::OnPropertyPicked});
}

void FightDefenceLogic::OnPropertyPicked(const std::optional<FightInstantHeroPropertyInfo>& property) {
    // Undone before the test for the end of the game, so that the hero does not keep this state
    // when the run ended while the dialog was open.
    HeroCharLogic->OnToggleInvisibleState(false);
    if (IsGameEnd()) return;
    if (IsGamePaused()) SetGamePaused(false);
    // An empty value means that no bonus was taken; the fight resumes all the same.
    if (property) {
        HeroCharLogic->CharFightInfo->OnUpdateFightInstantProperty(*property);
        HeroCharLogic->OnForceUpdateHPState();
    }
    HeroCharLogic->SetActiveFire(true);
    machine_.SetState(LogicState::Fight);
}

// From stage to stage

void FightDefenceLogic::InternalOnEndStageTimer() {
    // Nothing is paid and no stage is chosen once the outcome has been decided.
    if (!IsUndecided()) return;
    // Read before FindNextStage, after which CurrentStageNumber stands for the stage to come.
    const int stage = CurrentStageNumber();
    const int target = TargetStageAfter(stage);
    const bool skipped = target != stage + 1 || stage == MaxStageNum();

    // Nothing in this mode drops skeins during a stage; the counter pulses all the same.
    display_->OnUpdatePossessionGain(PossessionType::Skein);
    const bool found = FindNextStage(target);
    // Pays for the stage just ended and for those jumped over. Going from 12 to 20 pays 12 to 19
    // at the skip rate; when no next stage is found, payment runs to the end of the chapter.
    PaySkeins(stage, found ? CurrentStageNumber() - 1 : MaxStageNum(), skipped);
    machine_.SetState(found ? LogicState::PrepareNextStage : LogicState::ClearAllStage);
}

int FightDefenceLogic::TargetStageAfter(int stage) const {
    const auto record = Logic().DefenceModeInfo();
    const int best = record ? record->StageNumber : 0;
    const int block = stage / StagesPerBlock * StagesPerBlock;
    // With a best of 37, stage 12 compares block 30 with block 10 and jumps to 20. Stage 34 is in
    // the block of the best, so it goes on to 35. A player with no record has a best of 0 and
    // never skips.
    return best / StagesPerBlock * StagesPerBlock > block ? block + StagesPerBlock : stage + 1;
}

void FightDefenceLogic::PaySkeins(int first, int last, bool skipped) {
    for (int stage = first; stage <= last; ++stage) {
        const auto row = Defence().FindDropConfig(CurrentChapterNumber(), stage);
        const int amount = row ? (skipped ? row->SkipClearSkein : row->ClearSkein) : 0;
        // A stage with no row or no amount adds nothing and does not pulse the counter.
        if (amount <= 0) continue;
        StageStatus().OnAddPossession(PossessionType::Skein, amount);
        display_->OnUpdatePossessionGain(PossessionType::Skein);
    }
}

}  // namespace Quondel
