/*
 * Counts down a fired effect's time and takes it off the field when that runs out or its parent is
 * inactive.
 */
#include "fight/world/scenery/FightFieldParticleObject.h"

namespace Quondel {

void FightFieldParticleObject::Describe(Fields<FightFieldParticleObject>& fields) {
    fields.Add("LifeTime", &FightFieldParticleObject::lifeTime_);
}

void FightFieldParticleObject::OnFire() {
    SetActive(true);
    isOnFire_ = true;
    leftTime_ = lifeTime_;
}

void FightFieldParticleObject::OnUpdateFrame(float deltaTime) {
    if (IsRemoved()) return;
    if (isOnFire_) leftTime_ -= deltaTime;
    const Ref<Node> parent = GetNode().Parent();
    // The parent is checked even before OnFire, whereas the time matters only after it.
    if ((isOnFire_ && leftTime_ <= 0) || (parent && !parent->IsActive())) {
        isOnFire_ = false;
        LeaveField();
    }
}

}  // namespace Quondel
