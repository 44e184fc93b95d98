/*
 * Runs one monster's life in the fight, from InitChar to Dismantle. Each frame advances its status
 * effects and its time limit, while contacts bring in arrows and the end line; direct hits and
 * effect ticks meet in TakeDamage, which changes the HP in FightInfo and informs the view. Motion
 * steps report back by name and can fire barrages, which in turn may hold the motion until they
 * end. The view, the parts and the auras are all let go in Dismantle.
 */
#include "fight/world/monsters/FightMonsterCharObject.h"

#include "base/Format.h"
#include "config/motion/Motion.h"
#include "fight/world/field/FightAttackObject.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "framework/audio/AudioFx.h"
#include "framework/util/MathUtil.h"

namespace Quondel {
namespace {

constexpr float StatusTickSeconds = 0.5f;
constexpr float StatusRefreshSeconds = 0.1f;
constexpr float SlowedTintPhase = 0.5f;
constexpr Color SlowedTint{0, 0, 1, 1};

/// Lets a new effect take over what is left of an older one of its type.
void Absorb(StatusEffect& effect, const StatusEffect& old) {
    // The damage the old effect still had to do is spread over the new duration. With 2 seconds
    // left at 10 a tick and a new effect of 4 seconds at 8, 2 * 10 / 4 = 5 is added, which makes
    // 13 a tick.
    if (!effect.IsSlowType()) {
        AddSaturating(effect.TickDamage,
                      Saturate<int>(old.Duration * static_cast<float>(old.TickDamage) / effect.Duration));
    } else if (old.Percent > effect.Percent) {
        // A stronger old slow keeps its strength and lends its time: 50% with 1 second left and a
        // new 30% for 3 seconds become 50% for 4 seconds. An old slow that is equal or weaker adds
        // nothing.
        effect.Duration += old.Duration;
        effect.Percent = old.Percent;
    }
}

void Dismiss(FightFieldViewObject& object) {
    object.SetActive(false);
    object.LeaveField();
}

void DismissAll(std::vector<Ref<FightMonsterCharCollisionObject>>& parts) {
    // The list is emptied before the first part leaves, so nothing that runs meanwhile finds a
    // part that is half gone in it.
    for (const auto& part : std::exchange(parts, {})) {
        if (part) Dismiss(*part);
    }
}

}  // namespace

void FightMonsterCharObject::Describe(Fields<FightMonsterCharObject>& fields) {
    fields.Add("CharView", &FightMonsterCharObject::CharView);
}

// A life

void FightMonsterCharObject::InitChar(Ref<IFightUIViewLogic> display, const FightMonsterBuilderConfig& config,
                                      std::shared_ptr<FightMonsterCharInfo> info) {
    isActive_ = true;
    // The record is shared with whoever passed it in, so HP and time changed here show there too,
    // and so does the reset in Dismantle.
    FightInfo = std::move(info);
    GetNode().SetLocalPosition(config.Position);
    GetNode().SetLocalScale({config.Scale.x, config.Scale.y, 1});
    // The object may have lived before, and effects or timers of that life must not carry over.
    afflictions_.clear();
    nextTickTime_ = nextRefreshTime_ = 0;

    CharView->OnCreateView(display, FightInfo);
    CharView->SetViewSortingLayer(config.OrderInLayer);
    OnUpdateBulletBarrage(RowsOrNone(config.BarrageShotTrigger), RowsOrNone(config.BarrageShot));
    if (!config.IsSelfAnimation && config.TransformTween) {
        if (config.TransformTween->HasScaleTween()) CharView->SetTargetUIViewScale(GetNode());
        ExecTweenMotion(config.TransformTween);
    }
    BuildParts(RowsOrNone(config.CollisionObjects));
    // With parts, the arrows are taken by their colliders and the monster's own are off. If no
    // part could be made, the list is empty and its own stay on, so it can still be hit.
    SetActiveMainCollider(parts_.empty());
}

void FightMonsterCharObject::BuildParts(const Rows<FightMonsterCollisionObjectConfig>& configs) {
    // Also runs when there are no new parts, so that those of an earlier build do not stay behind.
    DismissAll(parts_);
    if (configs.empty() || !FieldViewLogic) return;
    // The parts' own node, which no template has: it is made here.
    const std::string PartsNode = "area";
    Ref<Node> area = GetNode().Child(PartsNode);
    if (!area) area = Node::Create(PartsNode, GetNode());
    for (const auto& config : configs) {
        const auto part = FieldViewLogic->CreateMonsterCollisionObject(config->ViewResources, area);
        if (!part) continue;
        part->Build(*config, *this);
        parts_.push_back(part);
    }
}

void FightMonsterCharObject::SetActiveMainCollider(bool enabled) {
    for (const Ref<Collider>& collider : GetNode().GetAll<Collider>()) collider->SetEnabled(enabled);
}

bool FightMonsterCharObject::IsActiveMainCollider() const {
    const auto colliders = GetNode().GetAll<Collider>();
    return std::ranges::any_of(colliders, [](const Ref<Collider>& collider) { return collider->IsEnabled(); });
}

void FightMonsterCharObject::OnFireExplosion() {
    // A second call for the same monster would play the explosion again and dismantle it twice.
    if (IsRemoved()) return;
    // Played before Dismantle and Dismiss, while the monster still stands in the field at the
    // place where it died.
    if (FieldViewLogic) FieldViewLogic->PlayEffect(FieldViewLogic->MonsterExplosionParticle(), CharPosition());
    SetRemoved();
    Dismantle();
    Dismiss(*this);
}

// Also for a monster that the field clears away without an explosion.
void FightMonsterCharObject::Dismantle() {
    isActive_ = false;
    // Comes before the view is destroyed and the parts are dismissed, because it sets the view
    // back to idle and stops the motion of each part.
    OnFireCancelCurrentMotion();
    OnFireCleanupFightBulletBarrage();
    CharView->OnDestroyView();
    // FightInfo is null before the record is reset, so the monster no longer reaches a record
    // whose number and HP are 0. Other holders of the record see those zeros.
    if (const auto info = std::exchange(FightInfo, nullptr)) info->OnCleanup();
    OnOnTimeOverEvent.Clear();
    OnEndLineReachedEvent.Clear();
    afflictions_.clear();

    DismissAll(parts_);
    // Auras hang on this node, and one that has not run out would otherwise go along with it.
    for (const auto& aura : GetNode().GetAllInTree<FightFieldParticleObject>()) Dismiss(*aura);
}

void FightMonsterCharObject::OnUpdateFrame(float deltaTime) {
    if (!IsFighting()) return;
    UpdateStatus(deltaTime);
    // The time stops at 0, so the event fires once: with 0.01 seconds left and a frame of 0.016 it
    // fires now, and the next frame no longer gets past this test.
    if (IsTimeLimite() && !IsTimeOver()) CountDownTime(deltaTime);
}

void FightMonsterCharObject::CountDownTime(float deltaTime) {
    FightInfo->LeftTime = std::max(FightInfo->LeftTime - deltaTime, 0.0f);
    CharView->OnUpdateLeftTime();
    if (IsTimeOver()) OnOnTimeOverEvent.Fire(*this);
}

void FightMonsterCharObject::SetGamePaused(bool paused) {
    if (!IsActiveLogic() || paused == IsGamePaused()) return;
    FightFieldViewObject::SetGamePaused(paused);
    CharView->SetPaused(paused);
    // The motion has two reasons to stand still. When the game resumes during a barrage that holds
    // it, it stays paused until the barrage ends.
    motion_.SetPaused(paused || isHeldByBarrage_);
    for (const auto& part : parts_) {
        if (part) part->SetGamePaused(paused);
    }
}

// Hits

void FightMonsterCharObject::OnTriggerEnter(const Contact& contact) {
    if (!IsFighting()) return;
    if (const auto arrow = Touched<FightAttackObject>(contact, InGameTagDef::Bullet)) {
        if (arrow->IsAvailableDamage() && arrow->IsFromHero()) arrow->OnCharAttackTo(*this);
    } else if (Touches(contact, InGameTagDef::EndLineArea)) {
        OnEndLineReachedEvent.Fire(*this);
    }
}

void FightMonsterCharObject::OnTriggerStay(const Contact& contact) {
    // Called for as long as the contact lasts. There is no attack object here, so the monster
    // itself is passed as the attacker.
    const auto hero = Touched<IFightCharacterLogic>(contact, InGameTagDef::Player);
    if (IsFighting() && hero && hero->IsHeroChar()) hero->OnCharAttackFrom(nullptr, this);
}

void FightMonsterCharObject::OnCharAttackFrom(FightAttackObject* attack, IFightCharacterLogic*) {
    if (!attack || !IsFighting()) return;
    // A fatal critical takes exactly the HP that is left, so with 700 of 1000 left its damage is
    // 700 whatever the attack carries.
    TakeDamage(attack->IsFatalCritical ? CurrentHp() : attack->Damage, attack->IsCritical || attack->IsFatalCritical);
    if (attack->StatusEff) AddStatus(*attack->StatusEff);
}

void FightMonsterCharObject::TakeDamage(std::int64_t damage, bool critical) {
    AudioFx::Instance()->Play("fx/hit");
    // The HP stays between 0 and the maximum, but the view gets the full damage: a hit of 50 at 30
    // HP leaves 0 and reports 50. The saturating sum keeps a huge value from wrapping round.
    if (FightInfo) FightInfo->CurrentHp = MathUtil::Clamp(SaturatingAdd(CurrentHp(), -damage), 0, FightInfo->MaxHp);
    CharView->OnDamage(damage, critical);
}

void FightMonsterCharObject::OnExternalChangeHP(std::int64_t hp) {
    if (!FightInfo) return;
    FightInfo->CurrentHp = MathUtil::Clamp(hp, 0, FightInfo->MaxHp);
    // Damage of 0 tells the view that the HP has changed without a hit.
    CharView->OnDamage(0, false);
}

// Status effects

void FightMonsterCharObject::AddStatus(StatusEffect effect) {
    for (Affliction& old : afflictions_) {
        // An effect already leaving has been absorbed or has run out, and must not be counted into
        // another one.
        if (old.Type != effect.Type || old.IsLeaving) continue;
        Absorb(effect, old);
        RemoveStatus(old);
    }
    // Added after the loop, because a growing vector would invalidate the reference the loop
    // holds. If the old effect was a slow, RemoveStatus has set full speed, and the next refresh
    // brings the slow back.
    afflictions_.push_back({effect});

    if (!FieldViewLogic) return;
    // Type 3 leads to a path that ends in 03. The aura is a child of this node, so it moves with
    // the monster, and it lasts for the duration after absorbing.
    const std::string path = Format("Fight/Particle/GhostSkinSpecial{0:D2}", ToNumber(effect.Type));
    if (const auto aura = FieldViewLogic->PlayEffect(path, CharPosition(), GetNode()))
        aura->SetLifeTime(effect.Duration);
}

void FightMonsterCharObject::RemoveStatus(Affliction& affliction) {
    // Just marked here, since callers are looping over the list; RefreshStatus erases it at the
    // start of its next pass.
    affliction.IsLeaving = true;
    if (affliction.IsSlowType()) SetSlowed(1);
}

void FightMonsterCharObject::UpdateStatus(float deltaTime) {
    // The timer runs with or without effects, so a new one does its first damage somewhere within
    // half a second, not exactly after it.
    nextTickTime_ -= deltaTime;
    if (nextTickTime_ <= 0) {
        // Set anew rather than added to, so a frame of 1.2 seconds still brings one tick and not
        // two.
        nextTickTime_ = StatusTickSeconds;
        for (const Affliction& affliction : afflictions_) {
            if (affliction.TickDamage > 0) TakeDamage(affliction.TickDamage, false);
        }
    }

    nextRefreshTime_ -= deltaTime;
    if (nextRefreshTime_ < 0) {
        nextRefreshTime_ = StatusRefreshSeconds;
        RefreshStatus();
    }
}

void FightMonsterCharObject::RefreshStatus() {
    std::erase_if(afflictions_, [](const Affliction& affliction) { return affliction.IsLeaving; });
    for (Affliction& affliction : afflictions_) {
        // Each pass takes off a fixed 0.1, so this must be called at that pace; an effect of 3
        // seconds lasts about thirty passes.
        affliction.Duration -= StatusRefreshSeconds;
        if (affliction.Duration <= 0) {
            RemoveStatus(affliction);
        } else if (affliction.IsSlowType()) {
            // The strongest wins.
            const float timeScale = Clamp01(1 - affliction.Percent / 100);
            // A slow of 30% gives 0.7 and one of 50% gives 0.5. Only a lower speed is taken over,
            // so a weaker slow cannot speed the monster up.
            if (timeScale < CharView->AnimationTimeScale()) SetSlowed(timeScale);
        }
    }
}

void FightMonsterCharObject::SetSlowed(float timeScale) {
    CharView->SetAnimaitonScale(timeScale);
    // At full speed the phase of 0 takes the tint away, so this one method both starts and ends a
    // slow.
    CharView->SetAnimaitonColor(timeScale < 1 ? SlowedTintPhase : 0, SlowedTint);
    motion_.SetTimeScale(timeScale);
}

// Motion and barrages

Tween FightMonsterCharObject::ExecTweenMotion(const std::shared_ptr<TransformTweenSequenceConfig>& motion) {
    if (!motion || !IsActiveInHierarchy()) return {};
    // Taken once, before the first motion can touch it. Taken later, it could record a scale that
    // a motion step had already changed.
    if (!restViewScale_) restViewScale_ = CharView->GetNode().LocalScale();
    OnFireCancelCurrentMotion();
    return motion_ = PlayMotion(*motion, GetNode(), {this, &FightMonsterCharObject::OnMotionReport});
}

void FightMonsterCharObject::OnFireCancelCurrentMotion() {
    motion_.Kill();
    // Without this, a later pause and resume would hold the new motion for a barrage that belonged
    // to the old one.
    isHeldByBarrage_ = false;
    for (const auto& part : parts_) {
        if (part) part->OnFireCancelCurrentMotion();
    }
    if (!CharView) return;
    if (restViewScale_) CharView->GetNode().SetLocalScale(*restViewScale_);
    CharView->SetAniamtion(FightMonsterCharView::IdleAnimation, true, 1);
}

void FightMonsterCharObject::OnMotionReport(TweenMotionActionType report, const TransformTweenAction& action,
                                            const std::string& stepName) {
    if (action.IsUsing) {
        CharView->SetAniamtion(action.AnimationName, true, action.AnimationTimeScale);
        if (report != TweenMotionActionType::OnEnd) CharView->SetAnimaitonScale(action.AnimationTimeScale);
        if (action.IsFlipXToggle) CharView->Mirror();
    }
    // Outside the test above, since a step that sets no animation can still fire a barrage.
    FireTrigger(report, stepName);
}

void FightMonsterCharObject::FireTrigger(TweenMotionActionType report, std::string_view stepName) {
    const auto trigger = barrages_.FindTrigger(stepName);
    // A trigger names both a step and a moment, so one meant for the end of a step does not fire
    // at its start.
    if (!trigger || trigger->MotionAction != report || !trigger->IsValid() || !FieldViewLogic) return;
    if (trigger->IsCanMove) return barrages_.OnFire(trigger->BuildShotConfigList, nullptr);
    // Held before firing, because a barrage that ends at once would otherwise release the motion
    // first and leave it paused for good.
    SetHeldByBarrage(true);
    barrages_.OnFire(trigger->BuildShotConfigList, {this, [this] { SetHeldByBarrage(false); }});
}

void FightMonsterCharObject::SetHeldByBarrage(bool held) {
    isHeldByBarrage_ = held;
    motion_.SetPaused(held || IsGamePaused());
}

void FightMonsterCharObject::OnUpdateBulletBarrage(const Rows<MonsterFightBulletBarrageShotTriggerConfig>& triggers,
                                                   const Rows<FightBulletBarrageShotConfig>& shots) {
    barrages_.OnUpdateFightBulletBarrage(triggers, shots);
    // The barrage that held the motion may be gone with the old set, so the release does not wait
    // for its end.
    SetHeldByBarrage(false);
}

void FightMonsterCharObject::OnFireFightBulletBarrage(const Rows<FightBulletBarrageShotConfig>& shots, Action onEnd) {
    // Fired from outside, a barrage does not hold the motion; the caller learns of its end through
    // the callback.
    barrages_.OnFire(shots, std::move(onEnd));
}

void FightMonsterCharObject::OnFireCleanupFightBulletBarrage() {
    // Empty sets leave no trigger to find, and the update also releases a held motion.
    OnUpdateBulletBarrage({}, {});
}

void FightMonsterCharObject::SetAniamtion(std::string_view name, bool loop, float timeScale) {
    CharView->SetAniamtion(name, loop, timeScale);
}

std::vector<std::string> FightMonsterCharObject::GetAnimationNamesWithClone() const {
    return CharView->GetAnimationNamesWithClone();
}

}  // namespace Quondel
