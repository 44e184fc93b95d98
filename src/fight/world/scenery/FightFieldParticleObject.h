#pragma once

#include "fight/world/field/FightFieldViewObject.h"

namespace Quondel {

/// A pooled effect that retires itself when its time is up or its parent is switched off. See the field's PlayEffect.
class FightFieldParticleObject final : public FightFieldViewObject {
public:
    static void Describe(Fields<FightFieldParticleObject>& fields);

    FightViewObjectType ObjectType() const override { return FightViewObjectType::FxParticle; }

    /// Starts the template's life time.
    void OnFire();
    /// Gives a started effect that many seconds from now. Its next life has the template's again.
    void SetLifeTime(float seconds) { leftTime_ = seconds; }
    float LeftTime() const { return leftTime_; }

    void OnUpdateFrame(float deltaTime) override;

private:
    void WhenFreed() override { isOnFire_ = false; }

    float lifeTime_ = 0;
    float leftTime_ = 0;
    bool isOnFire_ = false;
};

}  // namespace Quondel
