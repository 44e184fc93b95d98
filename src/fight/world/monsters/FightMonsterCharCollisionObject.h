#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "fight/world/field/FightFieldViewObject.h"
#include "fight/world/field/IFieldTweenMotionObject.h"

namespace Quondel {

inline namespace Datastructure {
struct FightMonsterCollisionObjectConfig;
}
class ClipPlayer;
class FightMonsterCharObject;
class Renderer;

/// A part of a monster with a look and a motion of its own, which passes every hit on to the monster.
class FightMonsterCharCollisionObject final : public FightFieldViewObject,
                                              public IFieldTweenMotionObject,
                                              public IContactListener {
public:
    static void Describe(Fields<FightMonsterCharCollisionObject>& fields);

    FightViewObjectType ObjectType() const override { return FightViewObjectType::MonsterCharColl; }

    void Build(const FightMonsterCollisionObjectConfig& config, Ref<FightMonsterCharObject> monster);
    int OrderInLayer() const { return orderInLayer_; }
    /// Its sprites count up from the order, between its back and its front particles.
    void SetViewSortingLayer(int order);
    void SetGamePaused(bool paused) override;

    Tween ExecTweenMotion(const std::shared_ptr<TransformTweenSequenceConfig>& motion) override;
    void OnFireCancelCurrentMotion() override { motion_.Kill(); }
    /// A clip has its own loop and speed. It does not cut the clip of a hit short.
    void SetAniamtion(std::string_view name, bool loop, float timeScale) override;
    bool IsHasAnmation(std::string_view name) const override;
    std::vector<std::string> GetAnimationNamesWithClone() const override;

private:
    void WhenCreated() override { Rest(); }
    void WhenFreed() override;
    void OnTriggerEnter(const Contact& contact) override;

    void Rest();
    void Flinch();

    std::vector<Ref<Renderer>> sprites_;
    std::vector<Ref<Renderer>> backParticles_;
    std::vector<Ref<Renderer>> frontParticles_;
    Ref<ClipPlayer> clips_;
    std::string idleClip_;
    std::string collisionClip_;

    Ref<FightMonsterCharObject> monster_;
    Tween motion_;
    /// What it goes back to after a hit.
    std::string currentClip_;
    int orderInLayer_ = 0;
};

}  // namespace Quondel
