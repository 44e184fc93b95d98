#pragma once

#include <memory>

#include "app/SceneLogic.h"
#include "config/FightModes.h"
#include "playerdata/handover/FightSingleStartup.h"

namespace Quondel {

class ButtonControl;
class FightMainLogic;
struct FightResultInfo;

/// What the fight scenes need of the lobby.
struct FightSceneHooks {
    /// Opens the lobby where that mode is entered. `number` is the chapter fought, or in the challenge mode its part.
    Delegate<void(Ref<PX::SceneLogic> current, FightPlayMode mode, int number)> LoadLobby;
    /// Offers candy to a player who has too little to play again.
    Action OfferCandy;
};

/// The frame of every mode's scene: starts the fight, pauses it, has its result settled and shown, and leaves.
class FightSceneLogic : public PX::SceneLogic {
public:
    static void Describe(Fields<FightSceneLogic>& fields);
    static FightSceneHooks& LobbyHooks();

    /// Starts a fight in its mode's scene. `current` may be null.
    static void Launch(Ref<SceneLogic> current, const FightStageInfo& fight, bool localFile) {
        LoadFight(current, FightModeOf(fight.Mode)->Scene, fight, localFile);
    }

    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }
    /// Pauses the fight and asks whether to resume, restart or leave.
    void OnTryExitFight();

protected:
    using Result = std::shared_ptr<FightResultInfo>;

    /// Leaves the start record for that mode's scene, and loads it. `current` may be null.
    static void LoadFight(Ref<SceneLogic> current, std::string_view scene, FightStageInfo fight, bool localFile);

    virtual FightPlayMode Mode() const = 0;
    /// Builds the result and hands it to the rules. Calls back with null when that fails.
    virtual void Settle(Delegate<void(Result)> done) = 0;
    virtual void ShowResult(Result result, Action close) = 0;
    virtual void InternalOnGameClear() { InternalOnProcGameResult(); }
    /// Runs `start` once what comes before the fight is over; by default at once. `next` is the fight asked for, which
    /// may be empty.
    virtual void BeforeGameStart(const FightStageInfo& /*next*/, Action start) { start(); }
    /// The stage that a restart from the pause dialog begins at.
    virtual int RestartStage() const { return 1; }
    virtual void InternalOnGameOver() { InternalOnProcGameResult(); }
    /// Whether the pause dialog's restart plays the chapter again; otherwise it leaves, as the lobby choice does.
    virtual bool CanRestart() const { return true; }

    void InternalOnProcGameResult();
    void InternalGoMainScene();

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;

    Ref<FightMainLogic> fightLogic_;

private:
    void InternalOnGameStart();
    void InternalFightLogicChangeState();
    void OnSettled(Result result);
    void OnExitChosen(bool restart);
    void LeaveWithoutResult();

    bool isActive_ = false;
    /// The next scene is on its way, and the fight must stay as it is.
    bool isLeaving_ = false;
    bool isSettling_ = false;
};

}  // namespace Quondel
