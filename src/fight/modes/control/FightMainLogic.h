#pragma once

#include <memory>

#include "app/AsksRules.h"
#include "config/stages/FightCommonStageConfig.h"
#include "engine/scene/Component.h"
#include "framework/StateMachine.h"
#include "playerdata/IUserPossessionContext.h"
#include "playerdata/handover/FightSingleStartup.h"
#include "playerdata/handover/FightStageLevelStatus.h"

namespace Quondel {

class FightDisplayLogic;
class FightFieldViewLogic;
class FightHeroCharObject;
class FightInputLogic;
class FightStageRunner;

enum class LogicState {
    None,
    Prepare,
    Start,
    Fight,
    /// The state in which a stage is fought.
    GameOverTimer,
    GameOver,
    ClearCurrentStage,
    PrepareNextStage,
    ClearAllStage,
};

/// Base of the fight controllers: starts a fight, drives its field, runner and display on the game clock, pauses it
/// and ends it. A mode adds how a stage is won and what follows. Its possessions are the fight's winnings.
class FightMainLogic : public Component, public IUserPossessionContext, public AsksRules {
public:
    static void Describe(Fields<FightMainLogic>& fields);

    /// After every change, with the state that was left.
    Event<LogicState, FightMainLogic&> OnUpdateStateChange;
    Ref<FightHeroCharObject> HeroCharLogic;

    /// False, with a logged error and nothing started, when the first stage has no file.
    bool OnPrepareStartGame(const FightSingleStartup& startup);
    /// Also stops the game clock.
    void SetGamePaused(bool paused);
    /// Takes up a lost fight again, restoring neither health nor time.
    void OnFireStartContinueGame();

    LogicState CurrentState() const { return machine_.State(); }
    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }
    bool IsActiveFight() const;
    bool IsGamePaused() const { return isPaused_; }
    /// Lost.
    bool IsGameOver() const { return isOver_; }
    /// Lost or won.
    bool IsGameEnd() const { return isEnded_; }

    int CurrentChapterNumber() const { return startup_.Fight.Chapter; }
    int CurrentStageNumber() const { return stageNumber_; }
    int MaxStageNum() const { return startup_.Fight.MaxStage; }
    /// Null once the search for a next stage has ended on a missing file.
    const std::shared_ptr<const FightCommonStageConfig>& StageConfig() const { return stage_; }
    FightStageLevelStatus& StageStatus() const;

    bool IsLimiteTimeStage() const { return limiteTime_ > 0; }
    /// In seconds; -1 in a stage without a limit.
    float LeftLimiteTime() const { return leftLimiteTime_; }

    int GetUserPossessionOf(PossessionType type) const override;
    /// Never fires: the flying icons refresh the counters as they arrive.
    Event<>& OnUpdatePossession() override { return possessionsChanged_; }

protected:
    enum class StateCommand { Run, FixedRun };

    virtual FightStageRunner& Runner() const = 0;
    virtual FightDisplayLogic& Display() const = 0;
    /// Before anything else of a new fight.
    virtual void OnStartFight() = 0;
    /// Hands the current stage to the runner.
    virtual void OnPrepareStage() = 0;
    /// In every frame of a running fight, after the runner, the field and the display.
    virtual void OnRunFrame(float deltaTime) = 0;

    void WhenCreated() override;
    void EachFrame() override;
    void EachFixedStep() override;

    FightPlayMode Mode() const { return startup_.Fight.Mode; }
    bool IsUndecided() const { return IsActiveLogic() && !isOver_; }
    /// Moves on to the first ordinary stage from that number on; false when the chapter has none left.
    bool FindNextStage(int firstNumber);
    /// Counts a timed stage's clock down while it is fought; true in the frame that it runs out.
    bool TimeLimitRunsOut(float deltaTime);

    PX::StateMachine<LogicState, StateCommand> machine_{LogicState::None};
    FightSingleStartup startup_;
    Ref<FightFieldViewLogic> field_;
    float limiteTime_ = -1;
    float leftLimiteTime_ = -1;

private:
    bool IsRunning() const { return IsUndecided() && !isPaused_; }
    std::shared_ptr<const FightCommonStageConfig> ReadCurrentStage() const;
    void Activate();
    void CreateHero();
    void PrepareStage();
    Routine StartAfterPause();

    /// An empty field clears its stage; otherwise the fight watches for the hero's fall.
    void InternalRunFight();
    void InternalRunGameOverTimer();
    void InternalPrepareGame();
    void InternalPrepareNextStage();
    void InternalRun();
    void InternalFixedRun();
    void InternalOnGameClear();
    void OnGameOver();
    void OnStateChanged(const LogicState& previous, const LogicState& current);

    Ref<FightInputLogic> input_;
    std::shared_ptr<const FightCommonStageConfig> stage_;
    Event<> possessionsChanged_;
    int stageNumber_ = 0;
    bool isActive_ = false;
    bool isPaused_ = false;
    bool isOver_ = false;
    bool isEnded_ = false;
};

}  // namespace Quondel
