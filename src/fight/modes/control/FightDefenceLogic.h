#pragma once

#include <optional>

#include "fight/modes/control/FightMainLogic.h"

namespace Quondel {

class FightDefenceRunner;
class FightDefenceUIViewLogic;
class FightMonsterCharObject;
class FightPossessionBoxUI;

inline namespace Datastructure {
struct FightInstantHeroPropertyInfo;
}

/// The controller of the defence fight: a run goes from stage to stage until the line falls or the chapter ends,
/// paying skeins for each stage passed and offering a bonus after each boss.
class FightDefenceLogic final : public FightMainLogic {
public:
    static void Describe(Fields<FightDefenceLogic>& fields);

    Delegate<void(FightMonsterCharObject&)> OnMonsterCreated;

    /// Pauses the fight and offers the bonuses, once no other such offer is still closing.
    Routine OnFireOpenInstantPropertyView();

private:
    FightStageRunner& Runner() const override;
    FightDisplayLogic& Display() const override;
    void WhenCreated() override;
    void OnStartFight() override;
    void OnPrepareStage() override;
    void OnRunFrame(float deltaTime) override;

    void InternalFightRunnerChangeState();
    void InternalOnMonsterDead(FightMonsterCharObject& monster);
    void DropDisplayIcons(const FightMonsterCharObject& monster);
    void OnPropertyPicked(const std::optional<FightInstantHeroPropertyInfo>& property);

    void InternalOnEndStageTimer();
    /// The first stage to be played after this one: a player who has been further skips to the next ten.
    int TargetStageAfter(int stage) const;
    void PaySkeins(int first, int last, bool skipped);

    Ref<FightDefenceRunner> runner_;
    Ref<FightDefenceUIViewLogic> display_;
    Ref<FightPossessionBoxUI> skeinBox_;
};

}  // namespace Quondel
