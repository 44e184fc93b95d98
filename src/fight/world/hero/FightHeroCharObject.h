#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "fight/world/field/FightFieldViewObject.h"
#include "fight/world/field/IFightCharacterLogic.h"
#include "fight/world/hero/FightHeroCharInfo.h"
#include "fight/world/hud/IFightUIViewLogic.h"

namespace Quondel {

class FightHeroCharView;
struct CreateBulletSetting;

/// The player's character: fires by itself, takes hits and is briefly invincible after each. It runs on engine time,
/// and stands still while the field is paused or firing is off.
class FightHeroCharObject final : public FightFieldViewObject, public IFightCharacterLogic {
public:
    static void Describe(Fields<FightHeroCharObject>& fields);

    Ref<FightHeroCharView> CharView;
    /// Shared with the fight's controller. Its IsDead ends the fight.
    std::shared_ptr<FightHeroCharInfo> CharFightInfo;

    /// One of its arrows touched something that is no character.
    Event<FightHeroCharObject&, FightFieldViewObject&> OnUpdateOnCollisionBullet;
    /// One of its arrows hit a character.
    Event<FightHeroCharObject&, FightAttackObject&, IFightCharacterLogic&> OnUpdateOnCharAttackBy;

    void Init(std::shared_ptr<FightHeroCharInfo> info, Ref<IFightUIViewLogic> display, float charScale);
    /// Takes another record, and waits for the first shot again.
    void HeroInit(std::shared_ptr<FightHeroCharInfo> info);
    /// Walks in from below, and then opens fire.
    void OnStartup();
    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }

    bool IsActiveFire() const { return isFiring_; }
    void SetActiveFire(bool firing);
    /// After a hit, or while switched on from outside.
    bool IsInvincible() const { return invincibleTime_ > 0 || isShielded_; }
    void OnToggleInvisibleState(bool invincible) { isShielded_ = invincible; }
    /// Redraws the HP bar after a change to the record.
    void OnForceUpdateHPState();
    void OnClearCurrentStage() { StopRoutines(); }

    FightViewObjectType ObjectType() const override { return FightViewObjectType::HeroChar; }

    bool IsHeroChar() const override { return true; }
    std::int64_t CurrentHp() const override { return CharFightInfo ? CharFightInfo->CurrentHp : 0; }
    Vec3 CharPosition() const override { return GetNode().Position(); }
    Vec3 CharHeadPosition() const override { return CharPosition(); }
    void OnCharAttackFrom(FightAttackObject* attack, IFightCharacterLogic* attacker) override;
    void OnCharAttackTo(FightAttackObject& arrow, IFightCharacterLogic& victim) override;
    void OnCharHealing(FightAttackObject& arrow) override;
    void OnCollisionFieldObject(FightFieldViewObject& other) override;

private:
    /// Attacks always find the hero alive. Everyone else asks CharFightInfo.
    bool IsDead() const override { return false; }
    void EachFrame() override;
    void WhenFreed() override;

    void Shoot();
    void FireNormalArrow();
    void FireSpecialArrow(const FightSpecialArrowInfo& special);
    CreateBulletSetting NewShot(std::string_view path);
    bool Launch(const CreateBulletSetting& shot);
    void TakeDamage(std::int64_t damage);

    float firstShotDelay_ = 1;

    Ref<IFightUIViewLogic> display_;
    // Spelt out once, so that a shot builds no text.
    std::string arrowPath_;
    std::array<std::string, SpecialArrowKinds> specialPaths_;
    /// The special arrows that are due, oldest first. Each shot fires one.
    std::vector<std::shared_ptr<FightSpecialArrowInfo>> loaded_;
    float nextShotTime_ = 1;
    float invincibleTime_ = 0;
    bool isActive_ = false;
    bool isFiring_ = false;
    bool isShielded_ = false;
};

}  // namespace Quondel
