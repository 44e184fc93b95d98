#pragma once

#include <string_view>

#include "config/GameEnums.h"
#include "engine/scene/Node.h"

namespace Quondel {

class FightBulletBarrageWorkerLogic;
class FightFieldParticleObject;
class FightFieldViewObject;
class FightMonsterCharCollisionObject;

/// The groups that a field sorts its objects into.
enum class FightFieldIds { Common, HeroChar, Bullet, Monster, Obstacle, RewardDrop, BonusStage, NumValues };

/// A field as its objects see it: the game's, or the level editor's preview, which has no mode and no hero.
class IFightFieldViewLogic {
public:
    virtual FightPlayMode CurrentPlayMode() const = 0;
    /// The effect of a dying monster; empty for none.
    virtual std::string_view MonsterExplosionParticle() const = 0;
    virtual bool IsGamePaused() const = 0;
    /// What barrages aim at; null without a hero.
    virtual Ref<FightFieldViewObject> HeroCharView() const = 0;
    /// The field's own root for a group that it does not keep apart.
    virtual Ref<Node> TryFindFieldTransform(FightFieldIds group) const = 0;
    virtual FightBulletBarrageWorkerLogic& BulletBarrageWorkerContext() = 0;

    virtual Ref<FightMonsterCharCollisionObject> CreateMonsterCollisionObject(std::string_view name,
                                                                              Ref<Node> parent) = 0;
    /// Marks the object removed and retires it: the game's field in its next frame step, the editor's at once.
    virtual void OnRemoveFieldObject(FightFieldViewObject& object) = 0;

    /// An active, bound object from the pool of a template, under `parent` or else the field's root. It still has the
    /// local pose of its last life. Null when there is no such template.
    template <class T>
    Ref<T> CreateGameObject(std::string_view path, Ref<Node> parent = nullptr) {
        const Ref<Node> node = TakeFromPool(path);
        if (!node) return nullptr;
        const Ref<T> object = node->GetOrAdd<T>();
        Admit(*object, parent);
        return object;
    }

    /// Starts a pooled effect at a point of the world, with scale 1. Null for an empty path or a missing template.
    Ref<FightFieldParticleObject> PlayEffect(std::string_view path, Vec3 position, Ref<Node> parent = nullptr);

protected:
    virtual ~IFightFieldViewLogic() = default;

    /// A node that is named after the path.
    virtual Ref<Node> TakeFromPool(std::string_view path) = 0;
    /// Parents, binds, activates and registers an object from the pool.
    virtual void Admit(FightFieldViewObject& object, Ref<Node> parent) = 0;
};

}  // namespace Quondel
