/*
 * Adds to the base controller what a single fight pays and how it moves between stages. The
 * runner's state changes and monster deaths arrive through callbacks set in WhenCreated and become
 * payments or changes of the controller's own state. A quickly beaten boss stage can earn a rank,
 * held in rank_ from ClearStageTimer until the next stage is prepared. That rank leads through two
 * dialogs, the skip and then a property choice, and the controller stays in ClearCurrentStage
 * until the second one answers.
 */
#include "fight/modes/control/FightSingleLogic.h"

#include "app/AppContext.h"
#include "base/Random.h"
#include "config/FightModes.h"
#include "fight/modes/control/FightRunner.h"
#include "fight/modes/dialogs/FightInstantPropertySelectPopupDialog.h"
#include "fight/modes/dialogs/FightStageSkipPopupDialog.h"
#include "fight/modes/hud/FightUIViewLogic.h"
#include "fight/world/drops/FightFieldRewardDropObjectControlLogic.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/hud/FightPossessionBoxUI.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/util/MathUtil.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

constexpr float BossCoinDelay = 0.75f;
// Ranks count from the best down, so 1 to 3 are high.
constexpr int LastHighRank = 3;

const FightModeStageConfigDirector& Stages() {
    return Workbook().StageConfigsDirector();
}

}  // namespace

void FightSingleLogic::Describe(Fields<FightSingleLogic>& fields) {
    fields.Inherit<FightMainLogic>();
    fields.Add("Runner", &FightSingleLogic::runner_);
    fields.Add("UIViewLogic", &FightSingleLogic::display_);
    // Both boxes may be absent, so they are tested before each use.
    fields.Add("GoldBoxUI", &FightSingleLogic::goldBox_).Optional();
    fields.Add("HammerBoxUI", &FightSingleLogic::hammerBox_).Optional();
}

FightStageRunner& FightSingleLogic::Runner() const {
    return *runner_;
}

FightDisplayLogic& FightSingleLogic::Display() const {
    return *display_;
}

void FightSingleLogic::WhenCreated() {
    FightMainLogic::WhenCreated();
    // Also drops a rank when a lost fight is continued, a path that does not go through
    // OnPrepareStage.
    machine_.OnEnter(LogicState::Fight, {this, [this] { rank_ = nullptr; }})
        .OnEnter(LogicState::ClearCurrentStage, {this, &FightSingleLogic::InternalOnClearCurrentStage});

    for (const auto& box : {goldBox_, hammerBox_}) {
        if (box) box->TryInit(*this, false);
    }
    runner_->OnUpdateStateChange.Add({this, [this](RunnerState, FightRunner&) { InternalFightRunnerChangeState(); }});
    runner_->CallbackMonsterDead = {this, &FightSingleLogic::InternalOnMonsterDead};
    runner_->CallbackMonsterCreated = {this, [this](FightMonsterCharObject& monster) { OnMonsterCreated(monster); }};
}

void FightSingleLogic::OnStartFight() {
    if (goldBox_) goldBox_->OnPossessionsChanged();
    if (hammerBox_) {
        hammerBox_->SetActive(false);
        hammerBox_->OnPossessionsChanged();
    }
    AppContext::BGM()->PlayAudio(FightModeOf(Mode())->Music);
}

void FightSingleLogic::OnPrepareStage() {
    rank_ = nullptr;
    // The runner must have the new stage before its monster count is read below.
    runner_->OnPrepareGame(startup_.Fight, StageConfig());

    const auto row = Stages().GetNormalChapterConfig(CurrentChapterNumber(), CurrentStageNumber());
    const int monsters = runner_->CurrentMaxMonsterCount();
    const bool pays = Mode() == FightPlayMode::FightNormal && row && monsters > 0;
    // The division drops the remainder: 100 gold over 30 monsters pays 3 a kill, 90 in all. With
    // 20 gold over 30 monsters a kill pays 0, and InternalOnMonsterDead may then drop coins for
    // show instead. The test for monsters above 0 also keeps this from dividing by zero.
    goldPerKill_ = pays ? row->DropGold / monsters : 0;
    dropsDisplayCoins_ = pays && row->ClearGold > 0;
}

// The fight

void FightSingleLogic::OnRunFrame(float deltaTime) {
    // Out of time, a normal stage is lost.
    if (TimeLimitRunsOut(deltaTime)) machine_.SetState(LogicState::GameOver);
}

// The runner reports and this controller decides: Failed, whether from a monster's time running
// out or from a wave that ended outside an active fight, becomes GameOver here.
void FightSingleLogic::InternalFightRunnerChangeState() {
    if (!IsActiveLogic()) return;
    switch (runner_->CurrentState()) {
        case RunnerState::ChangeStage: return display_->OnUpdateFightStatus();
        case RunnerState::ClearStageTimer: return InternalOnPrepareClearCurrentStage();
        case RunnerState::ClearStage: return machine_.SetState(LogicState::ClearCurrentStage);
        case RunnerState::Failed: return machine_.SetState(LogicState::GameOver);
        default: return;
    }
}

// What a stage pays

int FightSingleLogic::WithGoldBonus(int gold) const {
    const float percent = runner_->AcquireGoldAddPer;
    return percent > 0 ? gold + MathUtil::PercentToInt(gold, percent) : gold;
}

void FightSingleLogic::Pay(PossessionType type, int amount) {
    StageStatus().OnAddPossession(type, amount);
    display_->OnUpdatePossessionGain(type);
}

void FightSingleLogic::InternalOnMonsterDead(FightMonsterCharObject& monster) {
    if (!IsActiveFight()) return;
    if (goldPerKill_ > 0) {
        const int gold = WithGoldBonus(goldPerKill_);
        StageStatus().OnAddPossession(PossessionType::Gold, gold);
        display_->OnUpdatePossessionGain(PossessionType::Gold, gold, monster.CharPosition());
    } else if (dropsDisplayCoins_ && field_->RewardDropObjView) {
        DropDisplayCoins(monster);
    }
}

// These coins are for show and add nothing to the winnings; the stage's gold is paid as one sum
// when it is cleared. The last monster's coins are gathered at once, but a boss's stay on the
// field until InternalOnPrepareClearCurrentStage collects them, after it has looked for a rank.
void FightSingleLogic::DropDisplayCoins(const FightMonsterCharObject& monster) {
    const MonsterType type = monster.FightInfo->Type;
    const int count = type == MonsterType::Normal ? Random::Current().Int(2, 5) : Random::Current().Int(20, 30);
    // The one that has just died still counts as alive.
    if (runner_->AliveMonsterCount() > 1 || type == MonsterType::Boss) {
        field_->RewardDropObjView->OnFireDrop(monster.CharPosition(), count);
    } else {
        field_->RewardDropObjView->OnFireDropWithAcquire(monster.CharPosition(), count);
    }
}

void FightSingleLogic::InternalOnPrepareClearCurrentStage() {
    if (!IsUndecided() || Mode() != FightPlayMode::FightNormal) return;
    const auto drops = field_->RewardDropObjView;

    // A rank needs a boss stage with a measured time. Without one, rank_ stays null and the
    // stage's clear gold is paid below.
    const bool isRanked = StageConfig()->IsBossStage && StageClearTime() > 0;
    rank_ = isRanked ? Stages().TryFindSkipConfig(StageClearTime()) : nullptr;
    if (rank_) {
        // The skip will pay this stage's gold too.
        if (drops) drops->OnFireDelayAcquireAction(BossCoinDelay);
        return;
    }

    const auto row = Stages().GetNormalChapterConfig(CurrentChapterNumber(), CurrentStageNumber());
    if (!row || row->ClearGold <= 0) return;
    Pay(PossessionType::Gold, WithGoldBonus(row->ClearGold));
    if (drops) drops->OnFireAcquireAction();
}

// After a stage

void FightSingleLogic::InternalOnClearCurrentStage() {
    if (!IsUndecided()) return;
    if (Mode() == FightPlayMode::FightBoss || Mode() == FightPlayMode::FightStoryMode) {
        HeroCharLogic->SetActiveFire(false);
        return machine_.SetState(LogicState::ClearAllStage);
    }

    // PlanSkip reads the current stage number and FindNextStage changes it, so the plan has to be
    // made first.
    const StageSkipInfo skip = rank_ ? PlanSkip() : StageSkipInfo();
    if (!FindNextStage(skip.PassedStage)) {
        // With no stage left to land on, the skip's gold is paid here without a dialog, since
        // OnSkipShown will not run.
        if (skip.ResultGold > 0) Pay(PossessionType::Gold, skip.ResultGold);
        return machine_.SetState(LogicState::ClearAllStage);
    }
    if (!rank_) return machine_.SetState(LogicState::PrepareNextStage);

    // The hero stays hidden and unable to fire until OnPropertyPicked undoes both.
    HeroCharLogic->SetActiveFire(false);
    HeroCharLogic->OnToggleInvisibleState(true);
    FightStageSkipPopupDialog::OpenPopup(*rank_, skip, {this, [this, skip] { OnSkipShown(skip); }});
}

StageSkipInfo FightSingleLogic::PlanSkip() const {
    // From stage 10 with a pass count of 3 and a last stage of 12, min(13, 12) gives 12.
    // FindNextStage then takes that stage as its first candidate, so the landing stage itself is
    // still fought. Requires rank_ to be set.
    const int landing = std::max(std::min(CurrentStageNumber() + rank_->PassCount, MaxStageNum()), 1);
    const Int2 reward = Stages().GetNormalChapterRewardBySkip(CurrentChapterNumber(), CurrentStageNumber(), landing);
    return {.Chapter = CurrentChapterNumber(),
            .PassedStage = landing,
            .CurrentStage = CurrentStageNumber(),
            .ResultGold = WithGoldBonus(reward.X),
            .ResultHammer = reward.Y,
            .Time = StageClearTime()};
}

void FightSingleLogic::OnSkipShown(const StageSkipInfo& skip) {
    Pay(PossessionType::Gold, skip.ResultGold);
    if (rank_->Rank <= LastHighRank) StageStatus().IsHighRankSkiped = true;
    // A pass count of 1 leads from stage 5 to 6, which is no more than the usual next stage, so it
    // earns neither hammers nor progress in the event.
    if (rank_->PassCount >= 2) {
        Logic().OnExecuteGaugeEventStatus(EventQuestCondition::SkipStage, 1);
        Pay(PossessionType::Hammer, skip.ResultHammer);
    }
    FightInstantPropertySelectPopupDialog::OpenPopup(rank_->PropertyGroup, rank_->PropertyCount,
                                                     HeroCharLogic->CharFightInfo->InstantProperties(),
                                                     {this, &FightSingleLogic::OnPropertyPicked});
}

void FightSingleLogic::OnPropertyPicked(const std::optional<FightInstantHeroPropertyInfo>& property) {
    HeroCharLogic->OnToggleInvisibleState(false);
    // Closing the choice without a property is valid: the hero is still restored and the fight
    // goes on.
    if (property) {
        HeroCharLogic->CharFightInfo->OnUpdateFightInstantProperty(*property);
        HeroCharLogic->OnForceUpdateHPState();
    }
    HeroCharLogic->SetActiveFire(true);
    // FindNextStage has already loaded the stage that this state prepares.
    machine_.SetState(LogicState::PrepareNextStage);
}

}  // namespace Quondel
