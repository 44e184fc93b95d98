#pragma once

#include "fight/modes/scenes/FightSceneLogic.h"

namespace Quondel {

/// The scene in which the normal chapters are fought.
class FightNormalSceneLogic final : public FightSceneLogic {
public:
    static constexpr std::string_view SceneUniqName = FightModeOf(FightPlayMode::FightNormal)->Scene;

    /// Starts a fight that the rules have accepted. `current` may be null.
    static void LoadLevel(Ref<SceneLogic> current, int chapter, int stage, int subStage, bool localFile) {
        LoadFight(current, SceneUniqName, {FightPlayMode::FightNormal, chapter, stage, subStage}, localFile);
    }

    /// Leaves the start record as it is.
    static void LoadLevel(Ref<SceneLogic> current) { SceneLogic::LoadLevel(current, std::string(SceneUniqName)); }

    std::string_view SceneName() const override { return SceneUniqName; }

private:
    FightPlayMode Mode() const override { return FightPlayMode::FightNormal; }
    void Settle(Delegate<void(Result)> done) override;
    void ShowResult(Result result, Action close) override;
};

}  // namespace Quondel
