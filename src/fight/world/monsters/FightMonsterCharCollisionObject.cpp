/*
 * Gives a separate part of a monster its clips, its own transform motion and its reaction to
 * arrows. A hit makes the part flinch and then goes to the owner, since the part keeps no HP.
 * Build ties it to a monster and WhenFreed cuts that tie, so hits count just between the two.
 */
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"

#include "config/motion/Motion.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "fight/world/field/FightAttackObject.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/monsters/FightMonsterCharObject.h"

namespace Quondel {

void FightMonsterCharCollisionObject::Describe(Fields<FightMonsterCharCollisionObject>& fields) {
    fields.Add("Renderer", &FightMonsterCharCollisionObject::sprites_);
    fields.Add("BackRenderParticle", &FightMonsterCharCollisionObject::backParticles_).Optional();
    fields.Add("FrontRenderParticle", &FightMonsterCharCollisionObject::frontParticles_).Optional();
    fields.Add("AnimationControl", &FightMonsterCharCollisionObject::clips_).Optional();
    fields.Add("DefaultIdleAnimName", &FightMonsterCharCollisionObject::idleClip_);
    fields.Add("CollisionAnimName", &FightMonsterCharCollisionObject::collisionClip_);
}

void FightMonsterCharCollisionObject::Build(const FightMonsterCollisionObjectConfig& config,
                                            Ref<FightMonsterCharObject> monster) {
    monster_ = monster;
    GetNode().SetLocalPosition(config.Position);
    GetNode().SetLocalScale(config.Scale);
    SetViewSortingLayer(config.OrderInLayer);
    Rest();
    // ExecTweenMotion leaves a running motion alone when it is given none, so the old one has to
    // be ended here first.
    OnFireCancelCurrentMotion();
    ExecTweenMotion(config.TransformTween);
}

void FightMonsterCharCollisionObject::WhenFreed() {
    OnFireCancelCurrentMotion();
    monster_ = nullptr;
}

void FightMonsterCharCollisionObject::SetViewSortingLayer(int order) {
    orderInLayer_ = order;
    // With order 10 and three sprites the back particles get 9, the sprites 10, 11 and 12, and the
    // front particles 13.
    for (const Ref<Renderer>& particles : backParticles_) particles->SortingOrder = order - 1;
    for (const Ref<Renderer>& sprite : sprites_) sprite->SortingOrder = order++;
    for (const Ref<Renderer>& particles : frontParticles_) particles->SortingOrder = order;
}

void FightMonsterCharCollisionObject::SetGamePaused(bool paused) {
    FightFieldViewObject::SetGamePaused(paused);
    motion_.SetPaused(paused);
}

void FightMonsterCharCollisionObject::OnTriggerEnter(const Contact& contact) {
    const auto attack = Touched<FightAttackObject>(contact, InGameTagDef::Bullet);
    // A spent attack, a part without an owner or an owner out of the fight causes neither a flinch
    // nor damage.
    if (!attack || !attack->IsAvailableDamage() || !monster_ || !monster_->IsFighting()) return;
    Flinch();
    attack->OnCharAttackTo(*monster_);
}

Tween FightMonsterCharCollisionObject::ExecTweenMotion(const std::shared_ptr<TransformTweenSequenceConfig>& motion) {
    if (!motion || !IsActiveInHierarchy()) return {};
    const auto onReport = [this](TweenMotionActionType, const TransformTweenAction& action, const std::string&) {
        if (action.IsUsing) SetAniamtion(action.AnimationName, true, 1);
    };
    // Two motions at once would both write this node's transform. The early return above comes
    // first, so a refused call does not stop the running one.
    motion_.Kill();
    return motion_ = PlayMotion(*motion, GetNode(), {this, onReport});
}

void FightMonsterCharCollisionObject::SetAniamtion(std::string_view name, bool, float) {
    if (!clips_ || name.empty()) return;
    currentClip_ = name;
    if (clips_->IsPlaying(collisionClip_)) return;
    clips_->Stop();
    clips_->Play(name);
}

void FightMonsterCharCollisionObject::Rest() {
    // Cleared first because SetAniamtion returns early on an empty idle name, and the clip of an
    // earlier use would stay recorded.
    currentClip_.clear();
    SetAniamtion(idleClip_, true, 1);
}

void FightMonsterCharCollisionObject::Flinch() {
    // Further hits during the clip do not start it again, and they add no second entry to the
    // queue.
    if (!clips_ || collisionClip_.empty() || clips_->IsPlaying(collisionClip_)) return;
    clips_->Play(collisionClip_);
    if (!currentClip_.empty()) clips_->Queue(currentClip_);
}

bool FightMonsterCharCollisionObject::IsHasAnmation(std::string_view name) const {
    return clips_ && clips_->HasClip(name);
}

std::vector<std::string> FightMonsterCharCollisionObject::GetAnimationNamesWithClone() const {
    return clips_ ? clips_->ClipNames() : std::vector<std::string>{};
}

}  // namespace Quondel
