#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "fight/world/hud/IFightUIViewLogic.h"
#include "framework/containers/InHierarchyPrefabFactory.h"

namespace Quondel {

class AudioSource;
class Camera;
class CanvasGroup;
class FightMainLogic;
class Text;

inline namespace Datastructure {
struct FightCommonStageConfig;
}

/// Base of the fights' heads-up displays: the stage panel, the background, the ticking of a time limit, and all that
/// the field's objects show. A mode adds its clock and its counters.
class FightDisplayLogic : public Component, public IFightUIViewLogic {
public:
    static void Describe(Fields<FightDisplayLogic>& fields);

    /// From the first stage's start until the fight ends.
    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }

    /// Once, when the first stage is ready.
    void OnPrepareGame(Ref<FightMainLogic> controller);
    /// When any stage is ready.
    virtual void OnPrepareStage();
    void OnStartCurrentGame() { isActive_ = true; }
    virtual void OnUpdate() = 0;
    /// Refreshes the numbers of the stage and the wave.
    void OnUpdateFightStatus();
    virtual void SetGamePaused([[maybe_unused]] bool paused) {}
    virtual void OnGameClear() { OnGameOver(); }
    virtual void OnGameOver();

    /// Keeps a background that is already the right one.
    void LoadFightBGView(const FightCommonStageConfig& stage);

    Ref<FightCharStatusUI> OnCreateCharStatueUI() override;
    void OnFreeCharStatusUI(Ref<FightCharStatusUI> widget) override;
    Ref<FightBossStatusUI> GetBossStatusUI() override { return bossStatus_; }
    void OnFireDamageValue(std::int64_t damage, Vec3 position, bool critical) override;
    void OnFireHealValue(std::int64_t value, Vec3 position, bool critical) override;
    void OnFireCameraShake(float shakeTime) override;

protected:
    void WhenCreated() override;

    Ref<FightMainLogic> controller_;
    Ref<AudioSource> ticking_;

private:
    bool HasStagePanel() const { return stagePanel_ && stageNumber_ && subStageView_ && subStageNumber_; }
    Vec2 PlaceOf(Vec3 position) const;
    void FloatNumber(InHierarchyPrefabFactory<Text>& pool, std::int64_t value, Vec2 place, Color color);
    void ShowCriticalMark(Vec2 place);

    Ref<Camera> camera_;
    /// With the stage's number, and the wave's below it while the stage has more than one.
    Ref<CanvasGroup> stagePanel_;
    Ref<Text> stageNumber_;
    Ref<Node> subStageView_;
    Ref<Text> subStageNumber_;
    Ref<Node> backgroundParent_;
    Ref<Node> background_;
    Ref<FightBossStatusUI> bossStatus_;

    Ref<FightCharStatusUI> statusPrefab_;
    Ref<Text> damagePrefab_;
    Ref<Text> healPrefab_;
    Ref<Node> criticalPrefab_;
    Ref<Node> numberViewport_;
    float spreadX_ = 0;
    float spreadY_ = 0;
    Color healColor_;

    InHierarchyPrefabFactory<FightCharStatusUI> statuses_;
    InHierarchyPrefabFactory<Text> damageNumbers_;
    InHierarchyPrefabFactory<Text> healNumbers_;
    InHierarchyPrefabFactory<Node> criticalMarks_;
    bool isActive_ = false;
};

}  // namespace Quondel
