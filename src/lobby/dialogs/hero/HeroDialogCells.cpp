/*
 * Turns weapons, prices, reforge levels, costume levels and grades into the pictures and texts of
 * small views that dialogs can share. Each Set copies what it needs into the views and keeps no
 * link to the record, so changed data shows only after another Set. Parts bound as Optional are
 * tested before use and the others are not, so Describe and Set have to change together. Weapon
 * pictures pass through AsReward to the common reward drawing, while most other pictures come from
 * Art().
 */
#include "lobby/dialogs/hero/HeroDialogCells.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/text/GradeText.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

// The count is fixed at 1 because the result serves only to pick pictures; the copies owned are
// written by CountText.
InGameRewardInfo AsReward(const UserEquipItemData& weapon) {
    return {.Reward = InGameRewardType::EquipItem, .Identity = weapon.ItemUniqueId, .Count = 1};
}

GameResources& Art() {
    return *GameResources::Instance();
}

// From Legendary up only the copies owned are shown. Below that they stand against the number an
// upgrade needs, so 3 copies of 5 give "3 / 5". The comparison relies on the grades being declared
// in rising order.
std::string CountText(const UserEquipItemData& weapon, const EquipItemInfoBaseConfig& base, bool reached) {
    if (base.Grade >= EquipItemGradePosition::Legendary) {
        return TranslateFormat("weapon/card/owned"_key, Format("{0:N0}", weapon.Count));
    }
    // The yellow follows the caller's answer from the rules, not a comparison of the two numbers
    // here.
    const std::string counts = Format(reached ? "<color=#FFFF00>{0:N0} / {1:N0}</color>" : "{0:N0} / {1:N0}",
                                      weapon.Count, base.UpgradeItemCount);
    return TranslateFormat("weapon/card/owned"_key, counts);
}

// For parts that a layout may leave out: a null reference is skipped.
template <class T>
void SetText(const Ref<T>& text, std::string value) {
    if (text) text->Value = std::move(value);
}

}  // namespace

std::shared_ptr<Sprite> WeaponIcon(const UserEquipItemData& weapon) {
    return RewardIcon(AsReward(weapon));
}

std::shared_ptr<Sprite> WeaponBackground(const UserEquipItemData& weapon) {
    return RewardBackground(AsReward(weapon));
}

void WeaponCard::Describe(Fields<WeaponCard>& fields) {
    fields.Add("Background", &WeaponCard::background_);
    fields.Add("Icon", &WeaponCard::icon_);
    fields.Add("Name", &WeaponCard::name_);
    fields.Add("Grade", &WeaponCard::grade_);
    fields.Add("LevelLimit", &WeaponCard::levelLimit_);
    fields.Add("Level", &WeaponCard::level_);
    fields.Add("Count", &WeaponCard::count_);
    fields.Add("Damage", &WeaponCard::damage_);
    fields.Add("HeroDamage", &WeaponCard::heroDamage_);
    fields.Add("CharDamage", &WeaponCard::charDamage_).Optional();
    fields.Add("Desc", &WeaponCard::desc_);
    fields.Add("PriceIcon", &WeaponCard::priceIcon_);
    fields.Add("PriceCount", &WeaponCard::priceCount_);
}

void WeaponCard::Set(const UserEquipItemData& weapon) {
    const auto base = weapon.BaseConfig();
    // A weapon without its base row leaves the whole card as it was, since name, grade and limit
    // all come from that row.
    if (!base) return;
    background_->Sprite = WeaponBackground(weapon);
    icon_->Sprite = WeaponIcon(weapon);
    name_->Value = base->Name();
    grade_->Value = base->GradeString();
    grade_->Color = EquipItemGradeColor(base->Grade);
    levelLimit_->Value = TranslateFormat("common/fmt/itemlevellimit"_key, base->LevelLimit);
    level_->Value = Format("+ {0}", weapon.Level);
    count_->Value = CountText(weapon, *base, Logic().IsEquipItemCardCountReached(weapon.Id));
    damage_->Value = TranslateFormat("weapon/card/arrowdamage"_key, weapon.BaseDamage());
    heroDamage_->Value = TranslateFormat("weapon/card/herodamage"_key, weapon.CharDamage());
    // Reads back the text set just above, so it has to come after it.
    SetText(charDamage_, heroDamage_->Value);
    desc_->Value = weapon.GetDescText();
    const Offer levelUp = Logic().WeaponLevelUpOffer(weapon.Id);
    // Without a price there is no next level to pay for, and the two price views are not written.
    if (levelUp.Price) {
        priceIcon_->Sprite = Art().GetPossessionImage(levelUp.Price->AsPossession());
        priceCount_->Value = Format("{0:N0}", levelUp.Price->Count);
    }
}

// A missing entry, zero and a negative amount all give "0"; an entry of 250 gives "250".
std::string HammerRefundText(const OrderedMap<PossessionType, int>& refund) {
    const int* hammers = refund.Find(PossessionType::Hammer);
    return hammers && *hammers > 0 ? Format("{0:N0}", *hammers) : "0";
}

void AdvancePriceCell::Describe(Fields<AdvancePriceCell>& fields) {
    fields.Add("Icon", &AdvancePriceCell::icon_);
    fields.Add("Num", &AdvancePriceCell::count_);
}

void AdvancePriceCell::Set(const InGamePriceInfo& price) {
    icon_->Sprite = Art().GetPossessionImage(price.AsPossession());
    count_->Value = Format("{0:N0}", price.Count);
}

void WeaponLevelInfoView::Describe(Fields<WeaponLevelInfoView>& fields) {
    using Self = WeaponLevelInfoView;
    fields.Add("ReforgeIcon", &Self::reforgeIcon_).Optional();
    fields.Add("ReforgeLevel", &Self::reforgeLevel_).Optional();
    fields.Add("WeaponReforgeInfo", &Self::reforgeInfo_).Optional();
    fields.Add("WeaponReforgeNum", &Self::reforgeNum_).Optional();
    fields.Add("WeaponIcon", &Self::weaponIcon_).Optional();
}

// Any part may be absent from the layout, so each is written on its own and none depends on
// another. VisualPhase picks the icon while Level is the number shown, so the two need not move
// together.
void WeaponLevelInfoView::Set(const BaseArrowAdvanceLevelConfig& level, std::shared_ptr<Sprite> arrow) {
    if (reforgeIcon_) reforgeIcon_->Sprite = Art().GetBaseArrowAdvanceLevelIcon(level.VisualPhase);
    SetText(reforgeLevel_, Format("{0}", level.Level));
    SetText(reforgeInfo_, TranslateFormat("weapon/base/advance/fmt/damagedesc"_key, Format("{0}", level.CharDamage)));
    SetText(reforgeNum_, TranslateFormat("weapon/base/advance/fmt/leveldesc"_key, Format("{0}", level.Level)));
    // The last use of `arrow`, which is why it can be moved from here.
    if (weaponIcon_) weaponIcon_->Sprite = std::move(arrow);
}

void CostumeLevelInfoView::Describe(Fields<CostumeLevelInfoView>& fields) {
    using Self = CostumeLevelInfoView;
    fields.Add("WakeUpIcon", &Self::wakeUpIcon_);
    fields.Add("WakeUpLevel", &Self::wakeUpLevel_);
    fields.Add("WakeUpInfo", &Self::wakeUpInfo_);
    fields.Add("WakeUpNum", &Self::wakeUpNum_);
    fields.Add("Icon", &Self::costumeIcon_);
}

// A null level stands for a costume with no further awakening: the icon is hidden and the texts
// read "MAX" and "-". The costume's own picture is drawn in both cases.
void CostumeLevelInfoView::Set(const HeroCostumeItemConfig& costume, const HeroCostumeAdvanceLevelUpConfig* level) {
    // Set in both directions, so a view that showed "MAX" gets its icon back when it is given a
    // level again.
    wakeUpIcon_->SetEnabled(level != nullptr);
    if (level) {
        wakeUpIcon_->Sprite = Art().GetCostumeAdvanceLevelIcon(level->VisualPhase);
        wakeUpLevel_->Value = Format("{0}", level->Level);
        wakeUpInfo_->Value = level->AdvDesc(1, 1);
        wakeUpNum_->Value = TranslateFormat("costume/advance/fmt/phasedesc"_key, level->Level);
    } else {
        wakeUpLevel_->Value = "MAX";
        wakeUpInfo_->Value = "-";
        wakeUpNum_->Value = "-";
    }
    costumeIcon_->Sprite = Art().GetCostumeIconImage(costume.Index);
}

void HeroGradeView::Describe(Fields<HeroGradeView>& fields) {
    using Self = HeroGradeView;
    fields.Add("Normal", &Self::normal_);
    fields.Add("Icon", &Self::icon_);
    fields.Add("Glow", &Self::glow_).Optional();
    fields.Add("Awaken", &Self::awaken_);
    fields.Add("Num", &Self::awakenNumber_);
}

// Both nodes are switched on every call, so one view can go from a normal grade to an awakened one
// and back.
void HeroGradeView::Set(GradePosition grade) {
    const int awakening = HeroReinforceGradeLevel(grade);
    const bool isAwakened = awakening > 0;
    normal_->SetActive(!isAwakened);
    awaken_->SetActive(isAwakened);
    if (isAwakened) {
        awakenNumber_->Value = Format("{0}", awakening);
        // The icon and glow are for normal grades only, so an awakened grade leaves them unset.
        return;
    }
    icon_->Sprite = Art().GetGradePosition(grade);
    if (glow_) glow_->Colors = {HeroGradeFxColor(grade)};
}

void ComposedWeaponCell::Describe(Fields<ComposedWeaponCell>& fields) {
    using Self = ComposedWeaponCell;
    fields.Add("GetIcon", &Self::icon_).Optional();
    fields.Add("GradeBG01", &Self::background_).Optional();
    fields.Add("LVInfo", &Self::level_).Optional();
    fields.Add("WhiteEF", &Self::flash_).Optional();
}

// Leaves the cell inactive, so it stays out of sight until Reveal is called. A cell that is used
// again is hidden again in the same way.
void ComposedWeaponCell::Set(const UserEquipItemData& weapon) {
    SetText(level_, Format("+ {0}", weapon.Level));
    if (icon_) icon_->Sprite = WeaponIcon(weapon);
    if (background_) background_->Sprite = WeaponBackground(weapon);
    if (flash_) flash_->SetActive(false);
    SetActive(false);
}

// The flash is switched on before the cell, so it is already on when the cell appears.
void ComposedWeaponCell::Reveal() {
    if (flash_) flash_->SetActive(true);
    SetActive(true);
}

}  // namespace Quondel
