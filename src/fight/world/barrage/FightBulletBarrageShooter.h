#pragma once

#include <optional>
#include <string_view>

#include "config/barrage/BarrageShotScripts.h"
#include "fight/world/field/FightFieldViewObject.h"
#include "fight/world/field/IFightCharacterLogic.h"

namespace Quondel {

struct FightBarrageBulletInfo;

/// Plays a shot script of any kind over time. The kinds differ only in what one firing is.
class FightBulletBarrageShooter {
public:
    /// It aims at the hero of the source's field. The path of the bullets' template must outlive it.
    FightBulletBarrageShooter(const AnyShotScript& script, FightFieldViewObject& source, std::string_view bulletPath);

    /// What every kind of script has.
    static const BarrageShotScript& Basics(const AnyShotScript& script);

    /// A lone fan or ring without a delay is over when this returns.
    void OnFire();
    /// Fires at most once, however long the frame.
    void OnFireUpdate(float deltaTime);
    void DoCleanup() { isRunning_ = false; }

    bool IsRunning() const { return isRunning_; }
    const Ref<FightFieldViewObject>& Parent() const { return source_; }

private:
    /// The wait until the next firing of the same shot; none when the shot is complete.
    using Pause = std::optional<float>;

    void FireNext();
    Pause Fire(const NwayShotScript& script);
    Pause Fire(const SequenceNwayShotScript& script);
    Pause Fire(const SpiralShotScript& script);
    Pause Fire(const CircleShotScript& script);
    Pause Fire(const ShiftDistanceNwayShotScript& script);
    Pause Fire(const CircleNwayShotScript& script);

    FightBarrageBulletInfo NewBullet(const BarrageShotScript& script) const;
    FightBarrageBulletInfo StraightBullet(const BarrageShotScript& script, float angle) const;
    void FireRing(const RingShotScript& script, FightBarrageBulletInfo bullet) const;
    float RowAngle(const ShiftDistanceNwayShotScript& script) const;
    void Launch(const FightBarrageBulletInfo& info) const;

    AnyShotScript script_;
    Ref<FightFieldViewObject> source_;
    /// The source as a character, found once: a cast across the characters' classes costs more than the rest of a
    /// bullet's start.
    Ref<IFightCharacterLogic> sourceChar_;
    std::string_view bulletPath_;
    float leftTime_ = 0;
    int shotsDone_ = 0;
    /// Of the current shot.
    int bulletsDone_ = 0;
    bool isRunning_ = true;
};

}  // namespace Quondel
