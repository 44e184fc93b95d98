#pragma once

#include "fight/modes/control/FightRunner.h"

namespace Quondel {

class FightDefenceUIViewLogic;

/// Runs the defence fight: each stage's waves join whatever is still alive of the stages before, and the monsters that
/// walk past the end line wear the defence line down.
class FightDefenceRunner final : public FightStageRunner {
public:
    /// The line's points at the start of a run.
    static constexpr int DefenceHp = 5;

    /// After every change, with the state that was left.
    Event<RunnerState, FightDefenceRunner&> OnUpdateStateChange;

    void Init(Ref<FightFieldViewLogic> field, Ref<IFightUIViewLogic> display, Ref<FightMainLogic> controller) override;
    /// Adds the stage's first wave to the field, keeping what is there.
    void OnPrepareGame(const FightStageInfo& fight, std::shared_ptr<const FightCommonStageConfig> stage);
    void OnStartCurrentGame() override;
    void OnUpdate(float deltaTime) override;
    void OnGameForceClearStage() override;
    /// After a boss's defeat: every other living monster counts as killed and goes.
    void OnExecuteKillAllMonster() { KillAllMonstersBut(MonsterType::Boss); }

    RunnerState CurrentState() const override { return machine_.State(); }
    int CurrentDefenceHp() const { return defenceHp_; }

private:
    enum class StateCommand { Run };

    void InternalOnGamePrepare();
    void BuildCurrentWave();
    std::string_view TemplateOf(const FightMonsterBuilderConfig& builder) const;
    void InternalRun();
    void OnCheckGameSubStageChanged();
    void OnGameSubStageChanged();
    void CountKill(FightMonsterCharObject& monster) override;
    void InternalEndLineReachedMonster(FightMonsterCharObject& monster);
    void InternalTimeOverMonster(FightMonsterCharObject& monster);
    void OnStateChanged(const RunnerState& previous, const RunnerState& current);

    PX::StateMachine<RunnerState, StateCommand> machine_{RunnerState::None};
    Ref<FightDefenceUIViewLogic> display_;
    int defenceHp_ = DefenceHp;
};

}  // namespace Quondel
