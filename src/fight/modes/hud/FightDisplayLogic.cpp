/*
 * Holds what the fight displays share. OnPrepareGame stores the controller that the stage methods
 * read, so it has to come before them; OnStartCurrentGame then makes the display active until
 * OnGameOver. Damage numbers, heal numbers, critical marks and status widgets come from pools
 * filled from prefabs in WhenCreated, and each goes back to the pool it was popped from.
 */
#include "fight/modes/hud/FightDisplayLogic.h"

#include "base/Format.h"
#include "base/Random.h"
#include "config/resources/GameResources.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/world/hud/FightBossStatusUI.h"
#include "fight/world/hud/FightCharStatusUI.h"

namespace Quondel {

void FightDisplayLogic::Describe(Fields<FightDisplayLogic>& fields) {
    fields.Add("ViewCamera", &FightDisplayLogic::camera_);
    fields.Add("StageStatusView", &FightDisplayLogic::stagePanel_).Optional();
    fields.Add("StageNumberText", &FightDisplayLogic::stageNumber_).Optional();
    fields.Add("SubStageView", &FightDisplayLogic::subStageView_).Optional();
    fields.Add("SubStageText", &FightDisplayLogic::subStageNumber_).Optional();
    fields.Add("LimiteTimeFxAudio", &FightDisplayLogic::ticking_);
    fields.Add("FightBGParent", &FightDisplayLogic::backgroundParent_);
    fields.Add("FightBGView", &FightDisplayLogic::background_).Optional();
    fields.Add("BossStateStatusUI", &FightDisplayLogic::bossStatus_).Optional();
    fields.Add("CharStatusUIPrefab", &FightDisplayLogic::statusPrefab_);
    fields.Add("DamageValueText", &FightDisplayLogic::damagePrefab_);
    fields.Add("HealValueText", &FightDisplayLogic::healPrefab_);
    fields.Add("CriticalImage", &FightDisplayLogic::criticalPrefab_);
    fields.Add("DamageValueViewPort", &FightDisplayLogic::numberViewport_);
    fields.Add("DamageEFRandomXMinMax", &FightDisplayLogic::spreadX_);
    fields.Add("DamageEFRandomYMinMax", &FightDisplayLogic::spreadY_);
    fields.Add("HealValueTextColor", &FightDisplayLogic::healColor_);
}

// Ties each pool to its prefab before anything is popped. An override has to call this one, or the
// pools stay without their prefabs.
void FightDisplayLogic::WhenCreated() {
    statuses_.TryInit(statusPrefab_);
    damageNumbers_.TryInit(damagePrefab_);
    healNumbers_.TryInit(healPrefab_);
    criticalMarks_.TryInit(criticalPrefab_);
    if (HasStagePanel()) subStageView_->SetActive(false);
}

// The course of the fight

void FightDisplayLogic::OnPrepareGame(Ref<FightMainLogic> controller) {
    // Has to be set first, since OnPrepareStage and OnUpdateFightStatus both read it.
    controller_ = controller;
    OnPrepareStage();
    if (HasStagePanel() && !controller->IsLimiteTimeStage()) {
        stagePanel_->SetActive(true);
        stagePanel_->Alpha = 0;
        Tweens::Fade(*stagePanel_, 1, 1);
        // The tween runs from the offset back to the panel's own place: it starts 100 units away
        // and arrives after half a second, while the fade takes a full one.
        Tweens::MoveAnchoredY(stagePanel_->GetNode(), 100, 0.5f).SetRelative().From();
    }
    // Comes after the panel is switched on, because the refresh gives up while the panel is
    // inactive in the hierarchy.
    OnUpdateFightStatus();
}

void FightDisplayLogic::OnPrepareStage() {
    // Stopping before playing starts the sound afresh for a timed stage, and silences it when a
    // stage without a limit follows a timed one.
    ticking_->Stop();
    if (controller_->IsLimiteTimeStage()) ticking_->Play();
}

void FightDisplayLogic::OnUpdateFightStatus() {
    const auto& stage = controller_->StageConfig();
    if (!stage || !HasStagePanel() || !stagePanel_->IsActiveInHierarchy()) return;

    const FightStageLevelStatus& status = controller_->StageStatus();
    stageNumber_->Value = std::to_string(status.StageNumber);
    // A stage with a single wave hides the view; the second of three waves reads "WAVE 2/3".
    subStageView_->SetActive(stage->SubStageCount() > 1);
    subStageNumber_->Value = Format("WAVE {0}/{1}", status.SubStageNumber, stage->SubStageCount());
}

void FightDisplayLogic::OnGameOver() {
    isActive_ = false;
    ticking_->Stop();
}

// Uses the node's name as the record of which background is loaded. A different name gets the old
// node destroyed; after that a child of the parent is looked up by the path, and only if there is
// none is the prefab instantiated.
void FightDisplayLogic::LoadFightBGView(const FightCommonStageConfig& stage) {
    const std::string_view path = GameResources::FightBackgroundTemplate(stage);
    if (background_ && background_->Name != path) std::exchange(background_, nullptr)->Destroy();
    if (!background_) background_ = backgroundParent_->Child(path);
    if (!background_) background_ = Instantiate(path, backgroundParent_);
    if (!background_) return;
    // Without this name the comparison above would fail on the next call and the same background
    // would be rebuilt.
    background_->Name = path;
    background_->SetActive(true);
}

// For the field's objects

Ref<FightCharStatusUI> FightDisplayLogic::OnCreateCharStatueUI() {
    return statuses_.Pop();
}

void FightDisplayLogic::OnFreeCharStatusUI(Ref<FightCharStatusUI> widget) {
    if (!widget) return;
    // The widget is cleaned before it returns to the pool, so that its next user doesn't inherit
    // the last one's state.
    widget->OnCleanup();
    statuses_.OnFree(widget);
}

void FightDisplayLogic::OnFireDamageValue(std::int64_t damage, Vec3 position, bool critical) {
    // Damage of 0 or less shows nothing, not even the critical mark.
    if (damage <= 0) return;
    FloatNumber(damageNumbers_, damage, PlaceOf(position), Color::White());
    if (critical) ShowCriticalMark(PlaceOf(position));
}

void FightDisplayLogic::OnFireHealValue(std::int64_t value, Vec3 position, bool) {
    if (value > 0) FloatNumber(healNumbers_, value, PlaceOf(position), healColor_);
}

void FightDisplayLogic::OnFireCameraShake(float shakeTime) {
    if (shakeTime > 0) Tweens::Shake(camera_->GetNode(), 0.2f, 20, 0.5f);
}

// Goes through the camera's viewport to a point in numberViewport_'s rectangle. It is worked out
// once per number, so a number already floating doesn't follow later camera moves.
Vec2 FightDisplayLogic::PlaceOf(Vec3 position) const {
    return numberViewport_->LocalRect().At(camera_->WorldToViewport(position));
}

void FightDisplayLogic::FloatNumber(InHierarchyPrefabFactory<Text>& pool, std::int64_t value, Vec2 place, Color color) {
    const Ref<Text> number = pool.Pop();
    number->Value = std::to_string(value);
    // A pooled text comes back faded to 0 and scaled to 0.8 by its last run, so colour and scale
    // are set anew on each use.
    number->Color = color;

    Node& node = number->GetNode();
    Random& random = Random::Current();
    // Scatters numbers that land on the same spot: a spreadX_ of 20 shifts each by -20 to 20
    // sideways. The critical mark stays at the unshifted place.
    node.SetLocalPosition(place + Vec2{random.Float(-spreadX_, spreadX_), random.Float(-spreadY_, spreadY_)});
    node.SetLocalScale(1.5f);
    // Shrinks from 1.5 to 1 in 0.5 s and holds for 0.2 s. The last three tweens then start
    // together at 0.7 s, the longest taking 0.8 s, so the text returns to its pool after 1.5 s.
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1, 0.5f).SetEase(Ease::Linear))
        .AppendPause(0.2f)
        .Append(Tweens::Scale(node, 0.8f, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::MoveAnchoredY(node, 100, 0.8f).SetRelative().SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*number, 0, 0.8f))
        // Two words, which a delegate holds without allocating. The text lives as long as its tween.
        .OnComplete({this, [&pool, text = number.Get()] { pool.OnFree(text); }});
}

void FightDisplayLogic::ShowCriticalMark(Vec2 place) {
    const Ref<Node> mark = criticalMarks_.Pop();
    mark->SetLocalPosition(place);
    // The mark has no tween whose end could free it, so a one-second timer does.
    CallAfter(1, [this, node = mark.Get()] { criticalMarks_.OnFree(node); });
}

}  // namespace Quondel
