#include "fight/world/field/FightFieldViewLogic.h"

#include <utility>

#include "base/Format.h"
#include "base/Prefetch.h"
#include "config/resources/GameResources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "fight/world/arrows/EquiplItemAttId.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"
#include "fight/world/barrage/FightBulletBarrageWorkerLogic.h"
#include "fight/world/drops/FightFieldRewardDropObjectControlLogic.h"
#include "fight/world/drops/FightGhostRewardDropObject.h"
#include "fight/world/drops/FightRewardObject.h"
#include "fight/world/field/BonusStageView.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"

namespace Quondel {
namespace {

constexpr std::string_view DeathEffect = "Fight/Particle/DeathRed";
constexpr int SpareDeathEffects = 4;
constexpr int SpareSpecialArrows = 3;

bool IsFightMode(FightPlayMode mode) {
    return mode >= FightPlayMode::FightNormal && mode < FightPlayMode::NumValues;
}

}  // namespace

void FightFieldViewLogic::Describe(Fields<FightFieldViewLogic>& fields) {
    fields.Add("MainCamera", &FightFieldViewLogic::camera_).Optional();
    fields.Add("Field", &FightFieldViewLogic::root_);
    fields.Add("HeroCharField", &FightFieldViewLogic::heroGroup_);
    fields.Add("HeroBulletField", &FightFieldViewLogic::bulletGroup_);
    fields.Add("MonsterField", &FightFieldViewLogic::monsterGroup_);
    fields.Add("ObstacleField", &FightFieldViewLogic::obstacleGroup_);
    fields.Add("RewardDropField", &FightFieldViewLogic::dropGroup_);
    fields.Add("BonusStageField", &FightFieldViewLogic::bonusGroup_);
    fields.Add("FactoryParent", &FightFieldViewLogic::parking_);
    fields.Add("DropObjectViewControl", &FightFieldViewLogic::RewardDropObjView).Optional();
}

FightFieldViewLogic::FightFieldViewLogic() : barrages_(std::make_unique<FightBulletBarrageWorkerLogic>()) {}

FightFieldViewLogic::~FightFieldViewLogic() = default;

void FightFieldViewLogic::OnStartup(FightPlayMode mode, int heroNumber) {
    if (IsActiveLogic()) return;
    mode_ = mode;
    isActive_ = true;
    heroNumber_ = heroNumber;
    if (IsActiveLogic() && IsFightMode(mode)) FillPools();
}

void FightFieldViewLogic::FillPools() {
    pools_.PreAllocObject(DeathEffect, SpareDeathEffects);
    for (int kind = 0; kind < SpecialArrowKinds; ++kind) {
        pools_.PreAllocObject(GameResources::SpecialArrowTemplate(heroNumber_, kind), SpareSpecialArrows);
    }
}

// By index, because a step may bring new objects into the field. They take their first step in the same loop.
template <class Step>
void FightFieldViewLogic::ForEachObject(const std::vector<Ref<FightFieldViewObject>>& objects, Step step) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // They lie all over the heap: ask for each ahead, and for its node once the object has come.
        if (i + 2 * PrefetchDistance < objects.size()) {
            if (const FightFieldViewObject* ahead = objects[i + 2 * PrefetchDistance].Get()) {
                Prefetch(*ahead, sizeof(FightFieldViewObject));
            }
        }
        if (i + PrefetchDistance < objects.size()) {
            if (const FightFieldViewObject* ahead = objects[i + PrefetchDistance].Get())
                Prefetch(ahead->GetNode(), CacheLine);
        }
        if (FightFieldViewObject* object = objects[i].Get()) step(*object);
    }
}

void FightFieldViewLogic::OnUpdate(float deltaTime) {
    if (!IsActiveLogic() || isPaused_) return;
    RetireRemoved();
    barrages_->OnUpdateFrame(deltaTime);
    // Parked objects have nothing to do; a pool of effects holds hundreds of them.
    ForEachObject(framed_, [deltaTime](FightFieldViewObject& object) {
        if (object.IsAllocated()) object.OnUpdateFrame(deltaTime);
    });
}

void FightFieldViewLogic::OnFixedUpdate(float deltaTime) {
    if (!IsActiveLogic() || isPaused_) return;
    // By index, as above. These are few, and mostly arrows.
    for (std::size_t i = 0; i < fixedStepped_.size(); ++i) {
        if (IFightFixedStepObject* object = fixedStepped_[i].Get()) object->OnFixedUpdate(deltaTime);
    }
}

void FightFieldViewLogic::SetGamePaused(bool paused) {
    if (std::exchange(isPaused_, paused) == paused) return;
    ForEachObject(objects_.Items(), [paused](FightFieldViewObject& object) { object.SetGamePaused(paused); });
}

void FightFieldViewLogic::OnCleanFieldView() {
    if (!IsActiveLogic()) return;
    if (RewardDropObjView) RewardDropObjView->DoCleanup();
    for (const Ref<Node>& group : {obstacleGroup_, monsterGroup_, dropGroup_}) {
        for (Node& child : group->Children()) {
            const Ref<FightFieldViewObject> object = child.Get<FightFieldViewObject>();
            if (!object || !child.IsActiveInHierarchy()) continue;
            child.SetActive(false);
            OnRemoveFieldObject(*object);
        }
    }
}

template <class T>
Ref<T> FightFieldViewLogic::CreateAt(std::string_view path, Ref<Node> group, Vec3 position) {
    const Ref<T> object = IsActiveLogic() ? CreateGameObject<T>(path, group) : nullptr;
    if (object) object->GetNode().SetPosition(position);
    return object;
}

Ref<FightHeroCharObject> FightFieldViewLogic::CreateHeroChar() {
    const std::string path = GameResources::FightHeroTemplate(heroNumber_);
    const auto hero = CreateAt<FightHeroCharObject>(path, heroGroup_, heroGroup_->Position());
    if (hero) hero_ = hero;
    return hero;
}

Ref<FightMonsterCharObject> FightFieldViewLogic::CreateMonsterChar(std::string_view name, Vec3 position) {
    return CreateAt<FightMonsterCharObject>(GameResources::MonsterTemplate(name), monsterGroup_, position);
}

Ref<MapObstacleSpriteObject> FightFieldViewLogic::CreateObstacleObject(std::string_view name, Vec3 position) {
    return CreateAt<MapObstacleSpriteObject>(GameResources::ObstacleTemplate(name), obstacleGroup_, position);
}

Ref<FightGhostRewardDropObject> FightFieldViewLogic::CreateGhostRewardDropObject(GradePosition grade, Vec3 position) {
    return CreateAt<FightGhostRewardDropObject>(Format("Fight/RewardDrop/Ghost{0}", grade), dropGroup_, position);
}

Ref<FightMonsterCharCollisionObject> FightFieldViewLogic::CreateMonsterCollisionObject(std::string_view name,
                                                                                       Ref<Node> parent) {
    return CreateGameObject<FightMonsterCharCollisionObject>(GameResources::CollisionObjectTemplate(name), parent);
}

void FightFieldViewLogic::OnCreateBonusRewardFieldView() {
    const auto view = IsActiveLogic() ? Instantiate<BonusStageView>(BonusStageView::Template, bonusGroup_) : nullptr;
    if (!view) return;
    view->SetActive(true);
    view->Backdrop->ViewCamera = camera_ ? camera_ : Camera::Main();

    for (Node& child : view->Prizes->Children()) {
        const Ref<FightRewardObject> reward = child.Get<FightRewardObject>();
        if (!reward) continue;
        reward->Alloc(Ref(*this), false);
        OnAddFieldObject(*reward);
        reward->SetActiveLogic(true);
    }
}

Ref<FightMonsterCharObject> FightFieldViewLogic::FindMonsterObject(std::string_view name) const {
    const Ref<Node> node = IsActiveLogic() ? monsterGroup_->Child(name) : nullptr;
    return node ? node->Get<FightMonsterCharObject>() : nullptr;
}

std::string_view FightFieldViewLogic::MonsterExplosionParticle() const {
    return IsFightMode(mode_) ? DeathEffect : std::string_view();
}

Ref<Node> FightFieldViewLogic::TryFindFieldTransform(FightFieldIds group) const {
    switch (group) {
        case FightFieldIds::HeroChar: return heroGroup_;
        case FightFieldIds::Bullet: return bulletGroup_;
        case FightFieldIds::Monster: return monsterGroup_;
        case FightFieldIds::Obstacle: return obstacleGroup_;
        case FightFieldIds::RewardDrop: return dropGroup_;
        case FightFieldIds::BonusStage: return bonusGroup_;
        default: return root_;
    }
}

void FightFieldViewLogic::Admit(FightFieldViewObject& object, Ref<Node> parent) {
    Node& node = object.GetNode();
    if (!parent) parent = root_;
    if (node.Parent() != parent) node.SetParent(parent);
    object.Alloc(Ref(*this), true);
    node.SetActive(true);
    OnAddFieldObject(object);
}

void FightFieldViewLogic::OnAddFieldObject(FightFieldViewObject& object) {
    if (!IsActiveLogic()) return;
    if (object.listedIn_ != Life() && objects_.Add(object.GetFieldObjectIdentifier(), object)) {
        object.listedIn_ = Life();
        if (object.IsSteppedByField()) framed_.emplace_back(object);
        if (auto* stepped = dynamic_cast<IFightFixedStepObject*>(&object)) fixedStepped_.emplace_back(stepped);
    }
    OnUpdateAddFieldObject.Fire(object);
}

void FightFieldViewLogic::OnRemoveFieldObject(FightFieldViewObject& object) {
    // A parked object stays out of the queue, which would otherwise end the life that it is about to begin.
    if (!IsActiveLogic() || !object.IsAllocated()) return;
    object.SetRemoved();
    removed_.push_back(object);
}

void FightFieldViewLogic::RetireRemoved() {
    // They lie all over the heap, and a busy frame retires dozens, each last touched when it came: ask for all of them
    // at once, then for each one's node three steps ahead, its list of components two steps ahead, and the components
    // and the name of its pool one step ahead.
    for (const Ref<FightFieldViewObject>& queued : removed_) {
        if (const FightFieldViewObject* object = queued.Get()) Prefetch(*object, sizeof(FightFieldViewObject));
    }
    const auto queuedAt = [this](std::size_t i) { return i < removed_.size() ? removed_[i].Get() : nullptr; };
    // Retiring one may queue others, and one may have been queued twice.
    for (std::size_t i = 0; i < removed_.size(); ++i) {
        if (const FightFieldViewObject* ahead = queuedAt(i + 3)) Prefetch(ahead->GetNode(), sizeof(Node));
        if (const FightFieldViewObject* ahead = queuedAt(i + 2)) ahead->GetNode().PrefetchComponentList();
        if (const FightFieldViewObject* next = queuedAt(i + 1)) {
            Prefetch(*next->GetNode().Name.data());
            for (const Component& component : next->GetNode().Components()) Prefetch(component, 2 * CacheLine);
        }
        FightFieldViewObject* object = removed_[i].Get();
        if (object && object->IsAllocated() && IsListed(*object)) Retire(*object);
    }
    removed_.clear();
}

bool FightFieldViewLogic::IsListed(const FightFieldViewObject& object) const {
    return object.listedIn_ == Life() || objects_.HasValue(object.GetFieldObjectIdentifier());
}

void FightFieldViewLogic::Retire(FightFieldViewObject& object) {
    Node& node = object.GetNode();
    node.SetActive(false);
    object.Free();
    // Bullets, and the effects that play in the field's own root, wait where they are: leaving a list of hundreds or
    // thousands of siblings would cost more than their whole life, and the next life takes them up in place. What
    // lies under anything else is parked, so that nothing takes it along when it goes.
    if (const Ref<Node> parent = node.Parent(); parent != bulletGroup_ && parent != root_) node.SetParent(parking_);
    if (object.IsObjectFactory()) pools_.FreeObject(node.Name, node);
    if (hero_.Get() == &object) hero_ = nullptr;
}

}  // namespace Quondel
