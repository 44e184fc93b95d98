#pragma once

#include <memory>
#include <string>

#include "app/AsksRules.h"
#include "config/GameEnums.h"
#include "config/hero/HeroCharacterConfig.h"
#include "config/hero/HeroCostumeConfigs.h"
#include "config/rewards/InGamePriceInfo.h"
#include "engine/scene/Component.h"
#include "playerdata/records/UserEquipItemData.h"

namespace Quondel {

class Image;
class ParticleEmitter;
class Sprite;
class Text;

/// The pictures of a weapon that the player owns, as every reward cell draws a weapon.
std::shared_ptr<Sprite> WeaponIcon(const UserEquipItemData& weapon);
std::shared_ptr<Sprite> WeaponBackground(const UserEquipItemData& weapon);
/// An owned weapon in full, as its info dialog and the equip guide show it: its picture, name, grade, limit, level,
/// copies, damage and text, and the price of its next level. Each layout places the parts where it wants them.
class WeaponCard final : public Component, public AsksRules {
public:
    static void Describe(Fields<WeaponCard>& fields);

    /// The price only when the weapon has a next level.
    void Set(const UserEquipItemData& weapon);

private:
    Ref<Image> background_;
    Ref<Image> icon_;
    Ref<Text> name_;
    Ref<Text> grade_;
    Ref<Text> levelLimit_;
    Ref<Text> level_;
    Ref<Text> count_;
    /// What it adds to an arrow, then to the hero.
    Ref<Text> damage_;
    Ref<Text> heroDamage_;
    /// What it adds to the hero once more, for a layout that shows it on a line of its own too.
    Ref<Text> charDamage_;
    Ref<Text> desc_;
    Ref<Image> priceIcon_;
    Ref<Text> priceCount_;
};
/// The hammers of a refund, "0" when it holds none.
std::string HammerRefundText(const OrderedMap<PossessionType, int>& refund);

/// One thing to pay for an awakening or a reforge: its icon and how many.
class AdvancePriceCell final : public Component {
public:
    static void Describe(Fields<AdvancePriceCell>& fields);

    void Set(const InGamePriceInfo& price);

private:
    Ref<Image> icon_;
    Ref<Text> count_;
};

/// One reforge level of the hero's arrow. Each part is drawn where the layout has it.
class WeaponLevelInfoView final : public Component {
public:
    static void Describe(Fields<WeaponLevelInfoView>& fields);

    /// `arrow` is the picture of the hero's arrow as it stands.
    void Set(const BaseArrowAdvanceLevelConfig& level, std::shared_ptr<Sprite> arrow);

private:
    Ref<Image> reforgeIcon_;
    Ref<Text> reforgeLevel_;
    Ref<Text> reforgeInfo_;
    Ref<Text> reforgeNum_;
    Ref<Image> weaponIcon_;
};

/// One awakening level of a costume; without a level, the costume is as awake as it gets.
class CostumeLevelInfoView final : public Component {
public:
    static void Describe(Fields<CostumeLevelInfoView>& fields);

    void Set(const HeroCostumeItemConfig& costume, const HeroCostumeAdvanceLevelUpConfig* level);

private:
    Ref<Image> wakeUpIcon_;
    Ref<Text> wakeUpLevel_;
    Ref<Text> wakeUpInfo_;
    Ref<Text> wakeUpNum_;
    Ref<Image> costumeIcon_;
};

/// A hero's grade: its icon and glow, or from the reinforce grades on the number of the awakening.
class HeroGradeView final : public Component {
public:
    static void Describe(Fields<HeroGradeView>& fields);

    void Set(GradePosition grade);

private:
    Ref<Node> normal_;
    Ref<Image> icon_;
    Ref<ParticleEmitter> glow_;
    Ref<Node> awaken_;
    Ref<Text> awakenNumber_;
};

/// A weapon that a compose made, waiting to be revealed.
class ComposedWeaponCell final : public Component {
public:
    static void Describe(Fields<ComposedWeaponCell>& fields);

    /// Hidden, flash and all.
    void Set(const UserEquipItemData& weapon);
    void Reveal();

private:
    Ref<Image> icon_;
    Ref<Image> background_;
    Ref<Text> level_;
    Ref<Node> flash_;
};

}  // namespace Quondel
