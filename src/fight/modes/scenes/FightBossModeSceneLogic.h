#pragma once

#include <cstdint>

#include "fight/modes/scenes/FightSceneLogic.h"

namespace Quondel {

class FightMonsterCharObject;
class Text;
struct FightMonsterCharInfo;

/// The scene in which the boss of the week is attacked. The boss keeps the health that earlier attempts left it.
class FightBossModeSceneLogic final : public FightSceneLogic {
public:
    static constexpr std::string_view SceneUniqName = FightModeOf(FightPlayMode::FightBoss)->Scene;
    /// From the boss's fall to the result.
    static constexpr float ClearDelay = 0.7f;

    static void Describe(Fields<FightBossModeSceneLogic>& fields);

    /// `current` may be null.
    static void LoadLevel(Ref<SceneLogic> current, int chapter, int stage, int subStage, bool localFile) {
        LoadFight(current, SceneUniqName, {FightPlayMode::FightBoss, chapter, stage, subStage}, localFile);
    }

    /// Leaves the start record as it is.
    static void LoadLevel(Ref<SceneLogic> current) { SceneLogic::LoadLevel(current, std::string(SceneUniqName)); }

    std::string_view SceneName() const override { return SceneUniqName; }

    std::int64_t StartHp() const { return startHp_; }
    std::int64_t ResultHp() const { return resultHp_; }
    std::int64_t MaxHp() const { return maxHp_; }

private:
    FightPlayMode Mode() const override { return FightPlayMode::FightBoss; }
    bool CanRestart() const override { return false; }
    void WhenStarted() override;
    void Settle(Delegate<void(Result)> done) override;
    void ShowResult(Result result, Action close) override;
    void InternalOnGameClear() override;
    void InternalOnGameOver() override;
    Routine ClearAfterDelay();

    void InternalCreateMonster(FightMonsterCharObject& monster);
    /// The health that the saved record gives this boss: what the last attempt left, when it fought this one.
    std::int64_t SavedHpFor(std::int64_t maxHp) const;
    /// What is left of the boss, without reading a pooled object that has fallen and may be in other use.
    std::int64_t BossHpLeft() const;

    Ref<Text> chapterName_;
    Ref<Text> stageName_;
    Ref<FightMonsterCharObject> currentBoss_;
    std::shared_ptr<FightMonsterCharInfo> bossInfo_;
    std::int64_t startHp_ = 0;
    std::int64_t resultHp_ = 0;
    std::int64_t maxHp_ = 0;
    int rewardCount_ = 0;
    bool isClearing_ = false;
};

}  // namespace Quondel
