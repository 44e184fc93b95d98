/*
 * Runs the hero through a fight: a walk-in tween turns firing on, frames then count down to the
 * next shot, and a shot launches either a normal arrow or the special arrow that has waited
 * longest. Damage, chances and cool time are read from the shared CharFightInfo when a shot is
 * made, so a change to that record counts from the next shot. Hits and heals change CurrentHp in
 * the record first and tell CharView afterwards. Init has to come before OnStartup, which passes
 * the display and costume on to the view.
 */
#include "fight/world/hero/FightHeroCharObject.h"

#include "app/HapticManager.h"
#include "base/Random.h"
#include "config/Const_Values.h"
#include "config/resources/GameResources.h"
#include "engine/EngineTime.h"
#include "engine/animation/Tweens.h"
#include "fight/world/arrows/FightArrowAttackObject.h"
#include "fight/world/hero/FightHeroCharView.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "framework/audio/AudioFx.h"
#include "framework/util/MathUtil.h"

namespace Quondel {
namespace {

constexpr float EntryY = -7;
constexpr float EntrySeconds = 1.5f;
constexpr float ShortestCoolTime = 0.04f;
constexpr float LongestCoolTime = 1;
constexpr float FastestAttackAnimation = 2;
constexpr float HitShake = 0.5f;
constexpr int HitVibrationMilliseconds = 50;
constexpr int HitVibrationPower = 50;
constexpr std::string_view HealEffect = "Fight/Particle/GhostSkinSpecial04";

/// A chance of nothing draws no number.
bool Roll(float percent) {
    // A draw at or below the chance succeeds: at 30 percent, 25 is a success and 31 is not.
    return percent > 0 && percent >= Random::Current().Float(0, 100);
}

void PlayBowSound() {
    AudioFx::Instance()->Play("fx/arrow");
}

}  // namespace

void FightHeroCharObject::Describe(Fields<FightHeroCharObject>& fields) {
    fields.Add("CharView", &FightHeroCharObject::CharView);
    fields.Add("CharFireCoolTime", &FightHeroCharObject::firstShotDelay_);
}

void FightHeroCharObject::Init(std::shared_ptr<FightHeroCharInfo> info, Ref<IFightUIViewLogic> display,
                               float charScale) {
    HeroInit(std::move(info));
    display_ = display;
    GetNode().SetLocalScale(charScale);
}

void FightHeroCharObject::HeroInit(std::shared_ptr<FightHeroCharInfo> info) {
    CharFightInfo = std::move(info);
    // The countdown moves only while firing is on, so at the start of a fight this delay begins
    // after the walk-in.
    nextShotTime_ = firstShotDelay_;
    if (!CharFightInfo) return;
    const int number = CharFightInfo->UniqNumber;
    // The path is settled for the bullet level of this moment. A later change of BulletLevel picks
    // another template only after HeroInit runs again.
    arrowPath_ = GameResources::HeroArrowTemplate(number, CharFightInfo->BulletLevel);
    for (int kind = 0; kind < SpecialArrowKinds; ++kind)
        specialPaths_[kind] = GameResources::SpecialArrowTemplate(number, kind);
}

void FightHeroCharObject::OnStartup() {
    isActive_ = true;
    // The view comes first because dressing the hero plays the idle animation, which would
    // otherwise replace the walk.
    CharView->TryInit(Ref(*this), display_, CharFightInfo ? CharFightInfo->Costume : 0);
    CharView->OnFireMoving();
    // EntryY is where the tween starts. It ends where the node stands now, so the hero must be in
    // its fighting place before this call.
    Tweens::MoveLocalY(GetNode(), EntryY, EntrySeconds).From().OnComplete({this, [this] { SetActiveFire(true); }});
}

// Drops listeners, waiting arrows and invincibility, so that none of them carries over into
// another use of the object. CharFightInfo and the paths stay until HeroInit replaces them.
void FightHeroCharObject::WhenFreed() {
    Tweens::Kill(GetNode());
    CharView->OnDestroyView();
    OnUpdateOnCollisionBullet.Clear();
    OnUpdateOnCharAttackBy.Clear();
    loaded_.clear();
    invincibleTime_ = 0;
    isActive_ = isFiring_ = isShielded_ = false;
}

void FightHeroCharObject::SetActiveFire(bool firing) {
    isFiring_ = firing;
    if (!firing) return CharView->OnFireIdle();
    // This sets the pace of the animation alone: an attack speed of 0.2 plays it at 1.2, and
    // anything above 1 stays at 2. The pace is read only here, so a later change of attack speed
    // shows after the next call.
    const float pace = CharFightInfo ? CharFightInfo->AttackSpeed() + 1 : 0;
    CharView->OnFireBullet(MathUtil::Clamp(pace, 0, FastestAttackAnimation));
}

void FightHeroCharObject::OnForceUpdateHPState() {
    if (CharFightInfo) CharView->OnForceUpdateHPState(CharFightInfo->CurrentHp, CharFightInfo->MaxHp());
}

// Firing

void FightHeroCharObject::EachFrame() {
    // Leaving here also stops the invincibility countdown, so a pause or a spell without firing
    // uses up none of it.
    if (!isActive_ || !isFiring_ || !CharFightInfo || FieldViewLogic->IsGamePaused()) return;
    nextShotTime_ -= EngineTime::Delta();
    if (nextShotTime_ <= 0) {
        // Adding instead of assigning keeps the overshoot: at -0.01 with a cool time of 0.5 the
        // next shot is due in 0.49 seconds. A frame fires once at most.
        nextShotTime_ += MathUtil::Clamp(CharFightInfo->BaseFireCoolTime(), ShortestCoolTime, LongestCoolTime);
        Shoot();
    }
    if (invincibleTime_ > 0) invincibleTime_ -= EngineTime::Delta();
}

void FightHeroCharObject::Shoot() {
    // Each special arrow is asked on every shot, even while others wait. If two come due together,
    // this shot fires the first and the next shot the second.
    for (const auto& special : CharFightInfo->SpecialArrows) {
        if (special->CheckAvailableFire()) loaded_.push_back(special);
    }
    if (loaded_.empty()) return FireNormalArrow();
    const std::shared_ptr<FightSpecialArrowInfo> oldest = std::move(loaded_.front());
    loaded_.erase(loaded_.begin());
    FireSpecialArrow(*oldest);
}

void FightHeroCharObject::FireNormalArrow() {
    const FightHeroCharInfo& info = *CharFightInfo;
    CreateBulletSetting shot = NewShot(arrowPath_);
    shot.BulletLevel = info.BulletLevel;
    shot.Damage = info.NormalDamage();
    shot.IsFatalCritical = Roll(info.FatalCriticalProbPer());
    // A fatal critical rules out an ordinary one. It travels as a flag and leaves Damage as it is,
    // while an ordinary critical is added to Damage below.
    shot.IsCritical = !shot.IsFatalCritical && info.CriticalMultiplePer() > 0 && Roll(info.CriticalProbPer());
    // A damage of 200 with a bonus of 50 percent becomes 300, and the sum stops at the limit of
    // the type instead of wrapping round.
    if (shot.IsCritical) AddSaturating(shot.Damage, MathUtil::PercentToLong(shot.Damage, info.CriticalMultiplePer()));
    if (Launch(shot)) PlayBowSound();
}

void FightHeroCharObject::FireSpecialArrow(const FightSpecialArrowInfo& special) {
    // The attribute's number is the index that HeroInit filled the paths by; at() throws for a
    // number outside the array.
    CreateBulletSetting shot = NewShot(specialPaths_.at(ToNumber(special.AttrId)));
    shot.Damage = special.BaseDamage(CharFightInfo->NormalDamage());
    shot.Params = special.Parameters;

    const bool isWhirl = special.AttrId == EquiplItemAttId::WhirlArrow;
    if (!isWhirl && special.AttrId != EquiplItemAttId::TwinArrow) {
        if (Launch(shot)) PlayBowSound();
        return;
    }

    // These two come in numbers, and join the normal arrow instead of replacing it.
    const float count = shot.Params.empty() ? 0 : shot.Params[0];
    // A count of 4 turns whirl arrows to 0, 90, 180 and 270 degrees. With a count of 0 the loop
    // never divides, and just the normal arrow flies.
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        if (isWhirl) {
            shot.RotateAngle = 360 / count * static_cast<float>(i);
        } else {
            shot.Position = CharView->GetSubArrowBeginPos(i);
        }
        Launch(shot);
    }
    // The extra arrows above are silent, so the whole volley makes one bow sound, from this arrow.
    FireNormalArrow();
}

CreateBulletSetting FightHeroCharObject::NewShot(std::string_view path) {
    return {
        .PrefabPath = path,
        .CharNumber = CharFightInfo->UniqNumber,
        .From = Ref(*this),
        .Position = CharView->BulletBeginPos(),
        .Speed = CharFightInfo->BulletSpeed,
    };
}

bool FightHeroCharObject::Launch(const CreateBulletSetting& shot) {
    const Ref<Node> group = FieldViewLogic->TryFindFieldTransform(FightFieldIds::Bullet);
    const auto arrow = FieldViewLogic->CreateGameObject<FightArrowAttackObject>(shot.PrefabPath, group);
    if (arrow) arrow->OnFire(shot);
    return static_cast<bool>(arrow);
}

// Being hit and healed

void FightHeroCharObject::OnCharAttackFrom(FightAttackObject* attack, IFightCharacterLogic* attacker) {
    // A missing attacker is accepted, but the hero and the dead do no harm.
    if (!CharFightInfo || (attacker && (attacker->IsHeroChar() || attacker->IsDead()))) return;
    if (!attack) {
        // A hit without an attack object costs half of the maximum HP, whatever HP is left.
        if (!IsInvincible()) TakeDamage(CharFightInfo->MaxHp() / 2);
        return;
    }

    if (!attack->IsActiveLogic()) return;
    if (!IsInvincible() && attack->IsAvailableDamage() && !attack->IsFromHero()) {
        if (display_) display_->OnFireCameraShake(HitShake);
        TakeDamage(attack->Damage);
    }
    // The attack hears of the contact even when the hero was invincible and lost nothing.
    attack->OnCharAttackTo(*this);
}

void FightHeroCharObject::TakeDamage(std::int64_t damage) {
    HapticManager::OnExecuteHaptic(HitVibrationMilliseconds, HitVibrationPower);
    invincibleTime_ = Const_Values::GLOBAL_INVINCIBLE_TIME;
    // The record must change before the view is told, since the view reads CurrentHp back for its
    // bar.
    AddSaturating(CharFightInfo->CurrentHp, -damage);
    CharView->OnDamage(damage, invincibleTime_);
}

void FightHeroCharObject::OnCharHealing(FightAttackObject& arrow) {
    if (arrow.Parameters.empty() || !CharFightInfo || !FieldViewLogic) return;
    const std::int64_t maxHp = CharFightInfo->MaxHp();
    // The first parameter is a percentage of maximum HP: 10 with a maximum of 500 heals 50.
    const int heal = Saturate<int>(arrow.Parameters[0] * static_cast<float>(maxHp) / 100);
    // With 480 of 500 HP, a heal of 50 ends at 500, though the view is still given the full 50.
    CharFightInfo->CurrentHp = MathUtil::Clamp(SaturatingAdd<std::int64_t>(CurrentHp(), heal), 0, maxHp);
    CharView->OnHealing(heal);
    FieldViewLogic->PlayEffect(HealEffect, CharPosition(), GetNode());
}

void FightHeroCharObject::OnCharAttackTo(FightAttackObject& arrow, IFightCharacterLogic& victim) {
    OnUpdateOnCharAttackBy.Fire(*this, arrow, victim);
}

void FightHeroCharObject::OnCollisionFieldObject(FightFieldViewObject& other) {
    OnUpdateOnCollisionBullet.Fire(*this, other);
}

}  // namespace Quondel
