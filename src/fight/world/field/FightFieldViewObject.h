#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "fight/world/field/IFightFieldViewLogic.h"

namespace Quondel {

enum class FightViewObjectType {
    None,
    HeroChar,
    MonsterChar,
    RewardObjct,
    AttackObject,
    FxParticle,
    MapObstacle,
    GhostRewardDrop,
    MonsterCharColl,
    BulletBarrage,
    NumValues,
};

/// Base of everything that lives in a field. One life runs from Alloc to Free; between lives it waits in a pool.
///
/// In a template it comes first among the root's components, where a spawn finds it at the first try.
class FightFieldViewObject : public Component {
public:
    /// Null between lives, and for an object that only stands in a portrait.
    Ref<IFightFieldViewLogic> FieldViewLogic;

    virtual FightViewObjectType ObjectType() const = 0;
    /// The same in every life.
    int GetFieldObjectIdentifier() const { return GetNode().Id(); }

    /// Begins a life. An object that is not from a pool never goes to one.
    void Alloc(Ref<IFightFieldViewLogic> field, bool isFromPool);
    void Free();
    bool IsAllocated() const { return isAllocated_; }
    bool IsObjectFactory() const { return isFromPool_; }

    /// From when it is asked to go until its next life.
    bool IsRemoved() const { return isRemoved_; }
    void SetRemoved() {
        if (!std::exchange(isRemoved_, true)) WhenRemoved();
    }
    /// Asks the field, when there is one, to retire it.
    void LeaveField();
    /// Asks the object to end in its own way.
    virtual void OnFireSelfDestroy() {}

    bool IsGamePaused() const { return isGamePaused_; }
    virtual void SetGamePaused(bool paused) { isGamePaused_ = paused; }

    /// The field steps removed objects too, which must then do nothing.
    virtual void OnUpdateFrame([[maybe_unused]] float deltaTime) {}
    /// False for what something else steps in the field's place.
    virtual bool IsSteppedByField() const { return true; }

protected:
    // FieldViewLogic is still set in both, and the node may be inactive.

    virtual void WhenAllocated() {}
    /// From the moment that it is asked to go.
    virtual void WhenRemoved() {}
    virtual void WhenFreed() {}

private:
    friend class FightFieldViewLogic;

    /// The field that lists it: one lists each of its objects from the first life there on, and for good. Asking this
    /// spares every life a look-up in a table of thousands.
    Handle listedIn_;
    bool isAllocated_ = false;
    bool isFromPool_ = true;
    bool isRemoved_ = false;
    bool isGamePaused_ = false;
};

/// Implemented by the field objects that move in the fixed step. The field visits only these there, since a fight
/// holds thousands of objects that have nothing to do in it. It steps removed and parked ones too, which must then do
/// nothing.
class IFightFixedStepObject {
public:
    virtual void OnFixedUpdate(float deltaTime) = 0;

protected:
    ~IFightFixedStepObject() = default;
};

inline void FightFieldViewObject::Alloc(Ref<IFightFieldViewLogic> field, bool isFromPool) {
    FieldViewLogic = field;
    isAllocated_ = true;
    isFromPool_ = isFromPool;
    isRemoved_ = false;
    isGamePaused_ = false;
    WhenAllocated();
}

inline void FightFieldViewObject::Free() {
    WhenFreed();
    FieldViewLogic = nullptr;
    isAllocated_ = false;
}

inline void FightFieldViewObject::LeaveField() {
    if (FieldViewLogic) FieldViewLogic->OnRemoveFieldObject(*this);
}

}  // namespace Quondel
