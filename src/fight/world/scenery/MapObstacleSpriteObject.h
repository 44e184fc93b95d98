#pragma once

#include <string>
#include <vector>

#include "fight/world/field/FightFieldViewObject.h"
#include "fight/world/field/IFieldTweenMotionObject.h"

namespace Quondel {

inline namespace Datastructure {
struct FightObstacleBuilderConfig;
}
class ClipPlayer;
class Collider;
class FightAttackObject;
class SpriteRenderer;

/// Something that a wave puts in the arrows' way. It reflects them, breaks, does both, or else catches them.
/// Its motion runs on while the fight is paused.
class MapObstacleSpriteObject final : public FightFieldViewObject, public IFieldTweenMotionObject {
public:
    static void Describe(Fields<MapObstacleSpriteObject>& fields);

    /// The template's, until Build.
    bool UsingReflection = false;
    bool UsingExplosion = false;
    /// The arrows that are stuck in it. An arrow adds itself, and leaves when it ends.
    std::vector<Ref<FightAttackObject>> AttachedArrowList;

    FightViewObjectType ObjectType() const override { return FightViewObjectType::MapObstacle; }

    void Build(const FightObstacleBuilderConfig& config);
    /// An arrow has struck it: it breaks or wobbles.
    void OnFireCollisionFromChar(const FightAttackObject& arrow);
    /// Breaks it, whatever it is made of, and ends the arrows in it.
    void OnFireSelfDestroy() override;

    int OrderInLayer() const { return orderInLayer_; }
    void SetViewSortingLayer(int order);
    void SetViewSortingLayer(std::string_view layer, int order);

    Tween ExecTweenMotion(const std::shared_ptr<TransformTweenSequenceConfig>& motion) override;
    void OnFireCancelCurrentMotion() override { motion_.Kill(); }
    /// A clip has its own loop and speed.
    void SetAniamtion(std::string_view name, bool, float) override { Play(name); }
    bool IsHasAnmation(std::string_view name) const override;
    std::vector<std::string> GetAnimationNamesWithClone() const override;

private:
    void WhenCreated() override;
    void WhenDisabled() override { OnFireCancelCurrentMotion(); }

    void Play(std::string_view clip);
    void SetSolid(bool solid);
    void Vanish();

    std::string idleClip_;
    std::string collisionClip_;
    std::string explosionClip_;
    std::vector<Ref<SpriteRenderer>> sprites_;
    Ref<ClipPlayer> clips_;

    std::vector<Ref<Collider>> colliders_;
    Tween motion_;
    int orderInLayer_ = 0;
};

}  // namespace Quondel
