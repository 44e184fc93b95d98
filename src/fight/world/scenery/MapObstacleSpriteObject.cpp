/*
 * Runs an obstacle through its life: Build sets it up, also for reuse, and starts its motion. A
 * hit then either plays the collision clip or leads to OnFireSelfDestroy, which takes the attached
 * arrows along and ends in Vanish, at once or after the explosion clip. The clip player is
 * optional, so its uses are guarded.
 */
#include "fight/world/scenery/MapObstacleSpriteObject.h"

#include "config/motion/Motion.h"
#include "config/motion/PlayAnimation.h"
#include "config/stages/FightBuilderConfigs.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "fight/world/field/FightAttackObject.h"
#include "framework/audio/AudioFx.h"

namespace Quondel {

void MapObstacleSpriteObject::Describe(Fields<MapObstacleSpriteObject>& fields) {
    fields.Add("IdleAnimation", &MapObstacleSpriteObject::idleClip_);
    fields.Add("CollisionAnimation", &MapObstacleSpriteObject::collisionClip_);
    fields.Add("ExplosionAnimation", &MapObstacleSpriteObject::explosionClip_);
    fields.Add("UsingReflection", &MapObstacleSpriteObject::UsingReflection);
    fields.Add("UsingExplosion", &MapObstacleSpriteObject::UsingExplosion);
    fields.Add("Renderer", &MapObstacleSpriteObject::sprites_);
    fields.Add("AnimationControl", &MapObstacleSpriteObject::clips_).Optional();
}

void MapObstacleSpriteObject::WhenCreated() {
    colliders_ = GetNode().GetAll<Collider>();
    Play(idleClip_);
}

void MapObstacleSpriteObject::Build(const FightObstacleBuilderConfig& config) {
    GetNode().SetLocalPosition(config.Position);
    GetNode().SetLocalScale(config.Scale);
    UsingReflection = config.IsUsingReflection;
    UsingExplosion = config.IsUsingExplosion;
    AttachedArrowList.clear();
    // Undoes the SetSolid(false) of an earlier self-destruction.
    SetSolid(true);

    for (const Ref<SpriteRenderer>& sprite : sprites_) sprite->SetEnabled(true);
    SetViewSortingLayer(config.OrderInLayer);
    Play(idleClip_);
    // ExecTweenMotion returns before its own cancel when there is no motion or the object is
    // inactive, so without this line an old motion could run on.
    OnFireCancelCurrentMotion();
    ExecTweenMotion(config.TransformTween);
}

void MapObstacleSpriteObject::OnFireCollisionFromChar(const FightAttackObject& arrow) {
    if (!arrow.IsActiveLogic()) return;
    if (UsingExplosion) {
        SetRemoved();
        AudioFx::Instance()->Play("fx/Hit");
        OnFireSelfDestroy();
    } else if (clips_ && !collisionClip_.empty()) {
        Play(collisionClip_);
        // Queued rather than played, because Play would stop the collision clip at once.
        if (!idleClip_.empty()) clips_->Queue(idleClip_);
    }
}

void MapObstacleSpriteObject::OnFireSelfDestroy() {
    // The member is emptied before the loop, so an arrow that changes the list while it is
    // destroyed cannot upset the iteration, and a second call finds no arrows.
    for (const Ref<FightAttackObject>& arrow : std::exchange(AttachedArrowList, {})) {
        if (arrow) arrow->OnFireSelfDestroy();
    }
    SetSolid(false);
    OnFireCancelCurrentMotion();  // its next step would replace the clip that is waited for

    // With no player, no clip name or no live object there is no clip to wait for. Otherwise the
    // callback ignores its argument, so Vanish runs whichever value it gets.
    if (!clips_ || explosionClip_.empty() || !IsLive()) return Vanish();
    PlayAnimation(*this, clips_, explosionClip_, {this, [this](bool) { Vanish(); }});
}

void MapObstacleSpriteObject::Vanish() {
    // An obstacle that belongs to no field cannot leave one, so its node is destroyed instead.
    if (FieldViewLogic) {
        LeaveField();
    } else {
        GetNode().Destroy();
    }
}

void MapObstacleSpriteObject::SetSolid(bool solid) {
    for (const Ref<Collider>& collider : colliders_) collider->SetEnabled(solid);
}

void MapObstacleSpriteObject::SetViewSortingLayer(int order) {
    orderInLayer_ = order;
    for (const Ref<SpriteRenderer>& sprite : sprites_) sprite->SortingOrder = order;
}

void MapObstacleSpriteObject::SetViewSortingLayer(std::string_view layer, int order) {
    for (const Ref<SpriteRenderer>& sprite : sprites_) {
        sprite->SortingLayer = layer;
        sprite->SortingOrder = order;
    }
}

Tween MapObstacleSpriteObject::ExecTweenMotion(const std::shared_ptr<TransformTweenSequenceConfig>& motion) {
    // Here the current motion is left running and the caller gets an empty tween.
    if (!motion || !IsActiveInHierarchy()) return {};
    const auto playClip = [this](TweenMotionActionType, const TransformTweenAction& action, const std::string&) {
        // The kind of report is not looked at: any action in use plays its clip, and Play skips an
        // empty name.
        if (action.IsUsing) Play(action.AnimationName);
    };
    OnFireCancelCurrentMotion();
    return motion_ = PlayMotion(*motion, GetNode(), {this, playClip});
}

void MapObstacleSpriteObject::Play(std::string_view clip) {
    if (!clips_ || clip.empty()) return;
    clips_->Stop();
    clips_->Play(clip);
}

bool MapObstacleSpriteObject::IsHasAnmation(std::string_view name) const {
    return clips_ && clips_->HasClip(name);
}

std::vector<std::string> MapObstacleSpriteObject::GetAnimationNamesWithClone() const {
    return clips_ ? clips_->ClipNames() : std::vector<std::string>();
}

}  // namespace Quondel
