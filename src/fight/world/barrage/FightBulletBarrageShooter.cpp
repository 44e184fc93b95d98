/*
 * Turns a shot script into bullets over time. The owner calls OnFire once and then OnFireUpdate
 * each frame while IsRunning holds; both lead to FireNext, which picks the Fire overload for the
 * script's kind. That overload builds bullet descriptions, launches them and answers how long to
 * wait if the shot has more to come. leftTime_, bulletsDone_ and shotsDone_ carry the progress
 * from one firing to the next.
 */
#include "fight/world/barrage/FightBulletBarrageShooter.h"

#include "fight/world/barrage/FightBulletBarrageObject.h"

namespace Quondel {
namespace {

constexpr float StraightDown = 180;

/// The place of one of `count` members that spread from the middle outwards, to either side in turn.
float FanOffset(int index, int count, float between) {
    // An even count has no middle member, so the fan shifts by half a gap to stay symmetric. With
    // a gap of 10, three members get 0, 10, -10 and four get -5, 5, -15, 15.
    const float middle = count % 2 == 0 ? -between * 0.5f : 0;
    const int steps = index % 2 == 0 ? -index / 2 : (index + 1) / 2;
    return middle + static_cast<float>(steps) * between;
}

/// The angle of one of `count` members that share a full turn.
float RingAngle(int index, int count) {
    return 360 / static_cast<float>(count) * static_cast<float>(index);
}

}  // namespace

// The script is copied, so the caller's may go away. source_ must stay declared before
// sourceChar_, which is initialised from it.
FightBulletBarrageShooter::FightBulletBarrageShooter(const AnyShotScript& script, FightFieldViewObject& source,
                                                     std::string_view bulletPath)
    : script_(script),
      source_(source),
      sourceChar_(source_.As<IFightCharacterLogic>()),
      bulletPath_(bulletPath),
      leftTime_(Basics(script).StartDelay) {}

const BarrageShotScript& FightBulletBarrageShooter::Basics(const AnyShotScript& script) {
    // The explicit return type keeps this a reference into the variant; without it the lambda
    // would return a copy. The result is valid as long as the script passed in.
    return std::visit([](const BarrageShotScript& basics) -> const BarrageShotScript& { return basics; }, script);
}

void FightBulletBarrageShooter::OnFire() {
    const auto isOneFiring = [](const auto& script) {
        // Decided at compile time: a kind with a BulletInterval member may need several firings
        // for one shot, so it waits for OnFireUpdate.
        constexpr bool comesInPieces = requires {
            script.BulletInterval;
        };
        return !comesInPieces && script.ShotCount <= 1;
    };
    if (leftTime_ <= 0 && std::visit(isOneFiring, script_)) FireNext();
}

void FightBulletBarrageShooter::OnFireUpdate(float deltaTime) {
    // Clearing isRunning_ keeps FireNext from running below, where the patterns would dereference
    // the source and its field.
    if (!source_ || !source_->FieldViewLogic) DoCleanup();
    leftTime_ -= deltaTime;
    if (isRunning_ && leftTime_ <= 0) FireNext();
}

void FightBulletBarrageShooter::FireNext() {
    const auto fire = [this](const auto& script) {
        const Pause pause = Fire(script);
        // Assigned, not added, so lateness is dropped: firing at -0.02 with an interval of 0.5
        // waits the full 0.5, not 0.48.
        leftTime_ = pause.value_or(script.ShotInterval);
        if (!pause) {
            ++shotsDone_;
            // The next shot starts its pattern from the first bullet again.
            bulletsDone_ = 0;
        }
        // Tested only afterwards: stored stages rely on a count of 0 firing once.
        isRunning_ = shotsDone_ < static_cast<double>(script.ShotCount);
    };
    std::visit(fire, script_);
}

// The six patterns

auto FightBulletBarrageShooter::Fire(const NwayShotScript& script) -> Pause {
    for (int i = 0; i < script.BulletCount; ++i) {
        Launch(StraightBullet(script, script.StartAngle + FanOffset(i, script.BulletCount, script.ShiftAngle)));
    }
    return {};
}

auto FightBulletBarrageShooter::Fire(const SequenceNwayShotScript& script) -> Pause {
    Launch(StraightBullet(script, script.StartAngle + script.ShiftAngle * static_cast<float>(bulletsDone_)));
    // The bullet is out before the count is tested, so a BulletCount of 0 still launches one. With
    // a start of 90 and a shift of 15 the angles run 90, 105, 120.
    return ++bulletsDone_ < script.BulletCount ? script.BulletInterval : Pause();
}

auto FightBulletBarrageShooter::Fire(const SpiralShotScript& script) -> Pause {
    const int ways = script.SpiralWayCount;
    // Keeps the division below from dividing by zero. The shot still counts as complete, so the
    // script comes to its end.
    if (ways <= 0) return {};
    // Whole volleys so far, times the shift. With three ways and a shift of 10, the first volley
    // flies at 0, 120 and 240 from the start angle, the second at 10, 130 and 250.
    const float turn = script.ShiftAngle * static_cast<float>(bulletsDone_ / ways);
    for (int i = 0; i < ways; ++i) Launch(StraightBullet(script, script.StartAngle + RingAngle(i, ways) + turn));
    AddSaturating(bulletsDone_, ways);
    // Tested per volley: a BulletCount of 7 with three ways launches 9.
    return bulletsDone_ < script.BulletCount ? script.BulletInterval : Pause();
}

auto FightBulletBarrageShooter::Fire(const CircleShotScript& script) -> Pause {
    FightBarrageBulletInfo bullet = NewBullet(script);
    bullet.IsTraking = script.IsTraking;
    FireRing(script, bullet);
    return {};
}

auto FightBulletBarrageShooter::Fire(const ShiftDistanceNwayShotScript& script) -> Pause {
    // One angle serves the whole firing, so a row fired at once flies in parallel, while one that
    // comes bullet by bullet aims afresh for each.
    FightBarrageBulletInfo bullet = StraightBullet(script, RowAngle(script));
    const auto launch = [&](Vec2 middle, int index) {
        bullet.Path.Origin = middle + Vec2(FanOffset(index, script.BulletCount, script.ShiftDistance), 0);
        Launch(bullet);
    };

    if (script.BulletInterval <= 0) {
        // A copy, because launch overwrites Path.Origin; taking the middle from there would add
        // the offsets up.
        const Vec2 muzzle = bullet.Path.Origin;
        for (int i = 0; i < script.BulletCount; ++i) launch(muzzle, i);
        return {};
    }
    // Stored stages rely on a row that comes one by one being unbreakable and ignoring StartPosition.
    bullet.IsBreakable = false;
    launch(source_->GetNode().Position(), bulletsDone_);
    return ++bulletsDone_ < script.BulletCount ? script.BulletInterval : Pause();
}

auto FightBulletBarrageShooter::Fire(const CircleNwayShotScript& script) -> Pause {
    FightBarrageBulletInfo bullet = NewBullet(script);
    // With both Away and the Sin that FireRing adds, the ring turns around a centre that itself
    // flies.
    bullet.Path.Away =
        FightBarrageMoverAway{BarrageDirection(script.NWayAngle), {script.NWaySpeed, script.NWayAccSpeed}};
    FireRing(script, bullet);
    return {};
}

// What they are made of

FightBarrageBulletInfo FightBulletBarrageShooter::NewBullet(const BarrageShotScript& script) const {
    FightBarrageBulletInfo bullet;
    bullet.From = source_;
    bullet.FromChar = sourceChar_;
    bullet.Damage = script.Damage;
    bullet.IsBreakable = script.IsBreakable;
    bullet.BulletScale = script.Scale;
    bullet.Path.Origin = source_->GetNode().Position() + script.StartPosition;
    bullet.Path.LifeTime = script.LifeTime;
    return bullet;
}

FightBarrageBulletInfo FightBulletBarrageShooter::StraightBullet(const BarrageShotScript& script, float angle) const {
    FightBarrageBulletInfo bullet = NewBullet(script);
    bullet.Angle = angle;
    bullet.Path.Away = FightBarrageMoverAway{BarrageDirection(angle), {script.Speed, script.AccSpeed}};
    return bullet;
}

void FightBulletBarrageShooter::FireRing(const RingShotScript& script, FightBarrageBulletInfo bullet) const {
    for (int i = 0; i < script.BulletCount; ++i) {
        // Serves both as the picture's direction and as the start on the orbit; eight bullets
        // stand 45 degrees apart.
        bullet.Angle = RingAngle(i, script.BulletCount);
        bullet.Path.Sin = FightBarrageMoverSin{
            bullet.Angle, {script.Speed, script.AccSpeed}, script.Radius, script.RadiusSpeed, script.IsCCW};
        Launch(bullet);
    }
}

float FightBulletBarrageShooter::RowAngle(const ShiftDistanceNwayShotScript& script) const {
    const Ref<FightFieldViewObject> target = source_->FieldViewLogic->HeroCharView();
    if (!script.IsLockOn || !target) return StraightDown;
    const Vec3 way = target->GetNode().Position() - source_->GetNode().Position();
    // atan2 measures from the x axis, bullets from straight up, hence the 90. A hero straight to
    // the right gives 0 - 90 = -90, one straight below -180.
    return Degrees(std::atan2(way.y, way.x)) - 90;
}

void FightBulletBarrageShooter::Launch(const FightBarrageBulletInfo& info) const {
    IFightFieldViewLogic& field = *source_->FieldViewLogic;
    const Ref<Node> group = field.TryFindFieldTransform(FightFieldIds::Bullet);
    // If no bullet could be created, this one is skipped and the pattern counts on as if it had
    // flown.
    if (const auto bullet = field.CreateGameObject<FightBulletBarrageObject>(bulletPath_, group)) bullet->OnFire(info);
}

}  // namespace Quondel
