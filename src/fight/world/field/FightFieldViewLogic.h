#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "fight/world/field/FightFieldViewObject.h"
#include "fight/world/pools/GameObjectFactory.h"
#include "framework/containers/IndexListSimple.h"

namespace Quondel {

class Camera;
class FightFieldRewardDropObjectControlLogic;
class FightGhostRewardDropObject;
class FightHeroCharObject;
class FightMonsterCharObject;
class MapObstacleSpriteObject;

/// The field of a fight: makes its objects from pools, steps them, pauses them and retires them. A mode's controller
/// drives it; until OnStartup it steps nothing, and what makes a character, an obstacle or a drop answers null.
class FightFieldViewLogic final : public Component, public IFightFieldViewLogic {
public:
    static void Describe(Fields<FightFieldViewLogic>& fields);

    FightFieldViewLogic();
    ~FightFieldViewLogic() override;

    /// Null in a scene without coins.
    Ref<FightFieldRewardDropObjectControlLogic> RewardDropObjView;
    /// Fires at the start of every life of every object.
    Event<FightFieldViewObject&> OnUpdateAddFieldObject;

    /// Once. The hero's number chooses the hero and its special arrows.
    void OnStartup(FightPlayMode mode, int heroNumber);
    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }

    /// Retires what was removed, then steps the barrages and every object.
    void OnUpdate(float deltaTime);
    void OnFixedUpdate(float deltaTime);
    void SetGamePaused(bool paused);
    /// Clears coins, obstacles, monsters and drops between waves. Arrows and bullets fly on.
    void OnCleanFieldView();

    // Positions are in the world.

    /// The player's active hero, at its rest point.
    Ref<FightHeroCharObject> CreateHeroChar();
    Ref<FightMonsterCharObject> CreateMonsterChar(std::string_view name, Vec3 position);
    Ref<MapObstacleSpriteObject> CreateObstacleObject(std::string_view name, Vec3 position);
    Ref<FightGhostRewardDropObject> CreateGhostRewardDropObject(GradePosition grade, Vec3 position);
    void OnCreateBonusRewardFieldView();
    /// By the name of its node.
    Ref<FightMonsterCharObject> FindMonsterObject(std::string_view name) const;

    void OnAddFieldObject(FightFieldViewObject& object);
    /// Everything that has ever lived here, parked or not, in the order of first appearance.
    const std::vector<Ref<FightFieldViewObject>>& Objects() const { return objects_.Items(); }
    GameObjectFactory& ObjectFactory() { return pools_; }

    FightPlayMode CurrentPlayMode() const override { return mode_; }
    std::string_view MonsterExplosionParticle() const override;
    bool IsGamePaused() const override { return isPaused_; }
    Ref<FightFieldViewObject> HeroCharView() const override { return hero_; }
    Ref<Node> TryFindFieldTransform(FightFieldIds group) const override;
    FightBulletBarrageWorkerLogic& BulletBarrageWorkerContext() override { return *barrages_; }
    Ref<FightMonsterCharCollisionObject> CreateMonsterCollisionObject(std::string_view name, Ref<Node> parent) override;
    void OnRemoveFieldObject(FightFieldViewObject& object) override;

private:
    Ref<Node> TakeFromPool(std::string_view path) override { return pools_.CreateObject(path); }
    void Admit(FightFieldViewObject& object, Ref<Node> parent) override;

    template <class T>
    Ref<T> CreateAt(std::string_view path, Ref<Node> group, Vec3 position);
    template <class Step>
    static void ForEachObject(const std::vector<Ref<FightFieldViewObject>>& objects, Step step);
    void FillPools();
    void RetireRemoved();
    void Retire(FightFieldViewObject& object);

    Ref<Camera> camera_;
    Ref<Node> root_;
    Ref<Node> heroGroup_;
    Ref<Node> bulletGroup_;
    Ref<Node> monsterGroup_;
    Ref<Node> obstacleGroup_;
    Ref<Node> dropGroup_;
    Ref<Node> bonusGroup_;
    Ref<Node> parking_;

    GameObjectFactory pools_;
    std::unique_ptr<FightBulletBarrageWorkerLogic> barrages_;
    PX::UTIL::IndexListSimpleT<int, Ref<FightFieldViewObject>> objects_;
    /// Those of the objects that the field steps in each frame, and those that take fixed steps, in the same order.
    std::vector<Ref<FightFieldViewObject>> framed_;
    std::vector<Ref<IFightFixedStepObject>> fixedStepped_;
    std::vector<Ref<FightFieldViewObject>> removed_;
    Ref<FightFieldViewObject> hero_;
    FightPlayMode mode_ = FightPlayMode::FightNormal;
    int heroNumber_ = -1;
    bool isActive_ = false;
    bool isPaused_ = false;
};

}  // namespace Quondel
