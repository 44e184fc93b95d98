#pragma once

#include "fight/modes/scenes/FightSceneLogic.h"

namespace Quondel::inline Datastructure {
enum class StoryShowType;
}

namespace Quondel {

/// The scene in which one stage of the story is fought, told before the fight and after a clear by its dialogues.
class FightStoryModeSceneLogic final : public FightSceneLogic {
public:
    static constexpr std::string_view SceneUniqName = FightModeOf(FightPlayMode::FightStoryMode)->Scene;
    /// How long a cleared stage stays on screen before its result.
    static constexpr float ClearDelay = 0.75f;

    /// Starts a fight that the rules have accepted. `current` may be null.
    static void LoadLevel(Ref<SceneLogic> current, int chapter, int stage, int subStage, bool localFile) {
        LoadFight(current, SceneUniqName, {FightPlayMode::FightStoryMode, chapter, stage, subStage}, localFile);
    }

    /// Leaves the start record as it is.
    static void LoadLevel(Ref<SceneLogic> current) { SceneLogic::LoadLevel(current, std::string(SceneUniqName)); }

    std::string_view SceneName() const override { return SceneUniqName; }

private:
    FightPlayMode Mode() const override { return FightPlayMode::FightStoryMode; }
    void BeforeGameStart(const FightStageInfo& next, Action start) override;
    int RestartStage() const override;
    void InternalOnGameClear() override;
    void Settle(Delegate<void(Result)> done) override;
    void ShowResult(Result result, Action close) override;

    /// Plays the stage's dialogue of that kind when the player has not yet seen it, and then runs `then`.
    void PlayStory(int chapter, int stage, StoryShowType type, Action then);
};

}  // namespace Quondel
