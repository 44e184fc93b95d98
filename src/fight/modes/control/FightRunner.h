#pragma once

#include "fight/modes/control/FightStageRunner.h"
#include "framework/StateMachine.h"

namespace Quondel {

/// Runs one stage after another for the single-fight controller: each wave comes when the one before it is dead.
class FightRunner final : public FightStageRunner {
public:
    /// After every change, with the state that was left.
    Event<RunnerState, FightRunner&> OnUpdateStateChange;

    void Init(Ref<FightFieldViewLogic> field, Ref<IFightUIViewLogic> display, Ref<FightMainLogic> controller) override;
    /// From inside a state change, the first wave appears only when that change is over.
    void OnPrepareGame(const FightStageInfo& fight, std::shared_ptr<const FightCommonStageConfig> stage);
    void OnStartCurrentGame() override;
    void OnUpdate(float deltaTime) override;
    void OnGameForceClearStage() override;

    RunnerState CurrentState() const override { return machine_.State(); }

private:
    enum class StateCommand { Run };

    void InternalOnGamePrepare();
    void BuildCurrentWave();
    void InternalRun();
    void OnCheckGameSubStageChanged();
    void OnGameSubStageChanged();
    void InternalClearStageTimer();
    void InternalTimeOverMonster(FightMonsterCharObject& monster);
    void OnStateChanged(const RunnerState& previous, const RunnerState& current);

    PX::StateMachine<RunnerState, StateCommand> machine_{RunnerState::None};
};

}  // namespace Quondel
