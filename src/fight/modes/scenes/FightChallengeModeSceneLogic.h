#pragma once

#include "fight/modes/scenes/FightSceneLogic.h"

namespace Quondel {

/// The scene in which one challenge chapter is fought, all its stages in one go.
class FightChallengeModeSceneLogic final : public FightSceneLogic {
public:
    static constexpr std::string_view SceneUniqName = FightModeOf(FightPlayMode::FightChallenge)->Scene;

    /// `chapter` is the chapter's number over all parts. `current` may be null.
    static void LoadLevel(Ref<SceneLogic> current, int chapter, int stage, int subStage, bool localFile) {
        LoadFight(current, SceneUniqName, {FightPlayMode::FightChallenge, chapter, stage, subStage}, localFile);
    }

    /// Leaves the start record as it is.
    static void LoadLevel(Ref<SceneLogic> current) { SceneLogic::LoadLevel(current, std::string(SceneUniqName)); }

    std::string_view SceneName() const override { return SceneUniqName; }
    /// How often the fight was lost in this scene.
    int GameContinueCount() const { return gameContinueCount_; }

private:
    FightPlayMode Mode() const override { return FightPlayMode::FightChallenge; }
    void Settle(Delegate<void(Result)> done) override;
    void ShowResult(Result result, Action close) override;
    void InternalOnGameOver() override;

    int gameContinueCount_ = 0;
};

}  // namespace Quondel
