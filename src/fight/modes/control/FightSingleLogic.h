#pragma once

#include <optional>

#include "fight/modes/control/FightMainLogic.h"

namespace Quondel {

class FightMonsterCharObject;
class FightPossessionBoxUI;
class FightRunner;
class FightUIViewLogic;
struct StageSkipInfo;

inline namespace Datastructure {
struct FightInstantHeroPropertyInfo;
struct FightNormalStageRankConfig;
}  // namespace Datastructure

/// The controller of the normal, challenge, boss and story fights. Only the normal mode pays gold as it goes, and
/// lets a quick win over a boss skip stages and earn a bonus.
class FightSingleLogic final : public FightMainLogic {
public:
    static void Describe(Fields<FightSingleLogic>& fields);

    Delegate<void(FightMonsterCharObject&)> OnMonsterCreated;

private:
    FightStageRunner& Runner() const override;
    FightDisplayLogic& Display() const override;
    void WhenCreated() override;
    void OnStartFight() override;
    void OnPrepareStage() override;
    void OnRunFrame(float deltaTime) override;

    void InternalFightRunnerChangeState();

    int WithGoldBonus(int gold) const;
    void Pay(PossessionType type, int amount);
    void InternalOnMonsterDead(FightMonsterCharObject& monster);
    void DropDisplayCoins(const FightMonsterCharObject& monster);
    void InternalOnPrepareClearCurrentStage();

    float StageClearTime() const { return limiteTime_ - leftLimiteTime_; }
    void InternalOnClearCurrentStage();
    StageSkipInfo PlanSkip() const;
    void OnSkipShown(const StageSkipInfo& skip);
    void OnPropertyPicked(const std::optional<FightInstantHeroPropertyInfo>& property);

    Ref<FightRunner> runner_;
    Ref<FightUIViewLogic> display_;
    Ref<FightPossessionBoxUI> goldBox_;
    Ref<FightPossessionBoxUI> hammerBox_;

    /// From a boss's defeat until the bonus is picked.
    std::shared_ptr<const FightNormalStageRankConfig> rank_;
    int goldPerKill_ = 0;
    /// Coins that are only for show: they stand for the gold that the clear will pay.
    bool dropsDisplayCoins_ = false;
};

}  // namespace Quondel
