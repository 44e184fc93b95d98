#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/AsksRules.h"
#include "config/stages/FightCommonStageConfig.h"
#include "engine/scene/Component.h"
#include "playerdata/handover/FightSingleStartup.h"
#include "playerdata/handover/FightStageLevelStatus.h"

namespace Quondel {

enum class RunnerState { None, Prepare, StartStage, Fight, ChangeStage, ClearStageTimer, ClearStage, Failed };

class FightFieldViewLogic;
class FightMainLogic;
class FightMonsterCharObject;
class IFightUIViewLogic;

/// Base of the runners: keeps the fight's tally, puts a stage's monsters and obstacles on the field, and sweeps the
/// dead. A mode adds when waves come and when the stage ends.
class FightStageRunner : public Component, public AsksRules {
public:
    /// Kept for the whole fight.
    FightStageLevelStatus StageStatus;
    /// Raises all gold that the fight pays, in percent.
    float AcquireGoldAddPer = 0;

    Delegate<void(FightMonsterCharObject&)> CallbackMonsterCreated;
    /// The monster still counts as alive during the call.
    Delegate<void(FightMonsterCharObject&)> CallbackMonsterDead;

    virtual void Init(Ref<FightFieldViewLogic> field, Ref<IFightUIViewLogic> display, Ref<FightMainLogic> controller);
    virtual void OnStartCurrentGame() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    /// Ends the current stage as cleared, as when its last monster has gone.
    virtual void OnGameForceClearStage() = 0;
    virtual RunnerState CurrentState() const = 0;

    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }
    void SetActiveLogic(bool active) { isActive_ = active; }
    bool IsGamePaused() const { return isPaused_; }
    void SetGamePaused(bool paused) { isPaused_ = paused; }

    int AliveMonsterCount() const { return static_cast<int>(alive_.size()); }
    /// In all waves of the stage.
    int CurrentMaxMonsterCount() const;
    void AddExtraInFightReward(const InGameRewardInfo& reward);

protected:
    /// Takes a stage, and starts its part of the tally.
    void BeginStage(const FightStageInfo& fight, std::shared_ptr<const FightCommonStageConfig> stage);
    /// Null, with a logged error, when the name is not a monster's number. `stage` is the one the monster belongs to.
    Ref<FightMonsterCharObject> SpawnMonster(std::string_view name, const FightMonsterBuilderConfig& builder,
                                             int stage = 0);
    void SpawnObstacle(const FightObstacleBuilderConfig& builder);
    /// Empties the field of the last wave.
    void CleanField();

    /// Counts the dead and blows them up.
    void SweepDead();
    /// It goes with the next sweep, and is no kill.
    void QueueRemoval(int uniqueNumber) { leaving_.push_back(uniqueNumber); }
    /// Counts every living monster but those of that type as killed; they go with the next sweep. A monster that is
    /// already on its way out is not counted again.
    void KillAllMonstersBut(MonsterType spared);
    /// Adds to the tally, and tells whoever listens.
    virtual void CountKill(FightMonsterCharObject& monster);

    std::shared_ptr<const FightCommonStageConfig> stage_;
    Ref<FightFieldViewLogic> field_;
    Ref<FightMainLogic> controller_;

private:
    /// A pooled monster forgets its number when it explodes, so the number is kept beside it.
    struct Alive {
        int UniqueNumber;
        Ref<FightMonsterCharObject> Monster;
    };

    bool IsLeaving(int uniqueNumber) const;

    Ref<IFightUIViewLogic> display_;
    std::vector<Alive> alive_;
    std::vector<int> leaving_;
    int lastMonsterIndex_ = 0;
    bool isActive_ = false;
    bool isPaused_ = false;
};

}  // namespace Quondel
