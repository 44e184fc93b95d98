#pragma once

#include <memory>
#include <string>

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
/// A weapon card's count of copies, yellow once there are enough to compose ("Owned : 3 / 3").
std::string WeaponCountText(const UserEquipItemData& weapon, const EquipItemInfoBaseConfig& base);
/// A weapon card's damage: what it adds to an arrow, then to the hero, on two lines.
std::string WeaponDamageText(const UserEquipItemData& weapon);
/// The parts of an owned weapon's card, which its info dialog and the equip guide both show.
struct WeaponCardParts {
    Ref<Image> Background;
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> Grade;
    Ref<Text> LevelLimit;
    Ref<Text> Level;
    Ref<Text> Count;
    Ref<Text> Damage;
    Ref<Text> Desc;
    Ref<Image> PriceIcon;
    Ref<Text> PriceCount;
};
/// Draws the card; its price only when the weapon has a level-up row.
void DrawWeaponCard(const WeaponCardParts& card, const UserEquipItemData& weapon, const EquipItemInfoBaseConfig& base);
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
