#include "lobby/dialogs/hero/HeroDialogCells.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/text/GradeText.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

InGameRewardInfo AsReward(const UserEquipItemData& weapon) {
    return {.Reward = InGameRewardType::EquipItem, .Identity = weapon.ItemUniqueId, .Count = 1};
}

GameResources& Art() {
    return *GameResources::Instance();
}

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

std::string WeaponCountText(const UserEquipItemData& weapon, const EquipItemInfoBaseConfig& base) {
    const std::string have = Translate("common/fmt/havecount"_key);
    if (base.Grade >= EquipItemGradePosition::Legendary) return Format("{0} : {1}", have, weapon.Count);
    const bool isEnough = weapon.Count >= base.UpgradeItemCount;
    return Format(isEnough ? "{0} : <color=#FFFF00>{1} / {2}</color>" : "{0} : {1} / {2}", have, weapon.Count,
                  base.UpgradeItemCount);
}

std::string WeaponDamageText(const UserEquipItemData& weapon) {
    return Format("{0} : {1}%\n", Translate("common/fmt/adddamage"_key), weapon.BaseDamage()) +
           Format("<color=#ffffff>{0} : {1}</color>", Translate("common/hero/damage/default"_key), weapon.CharDamage());
}

void DrawWeaponCard(const WeaponCardParts& card, const UserEquipItemData& weapon, const EquipItemInfoBaseConfig& base) {
    card.Background->Sprite = WeaponBackground(weapon);
    card.Icon->Sprite = WeaponIcon(weapon);
    card.Name->Value = base.Name();
    card.Grade->Value = base.GradeString();
    card.Grade->Color = EquipItemGradeColor(base.Grade);
    card.LevelLimit->Value = TranslateFormat("common/fmt/itemlevellimit"_key, base.LevelLimit);
    card.Level->Value = Format("+ {0}", weapon.Level);
    card.Count->Value = WeaponCountText(weapon, base);
    card.Damage->Value = WeaponDamageText(weapon);
    card.Desc->Value = weapon.GetDescText();
    if (const auto price = weapon.LevelConfig()) {
        card.PriceIcon->Sprite = GameResources::Instance()->GetPossessionImage(price->RequirePossessionType);
        card.PriceCount->Value = Format("{0:N0}", price->LevelUpCost);
    }
}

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
    count_->Value = Format("{0}", price.Count);
}

void WeaponLevelInfoView::Describe(Fields<WeaponLevelInfoView>& fields) {
    using Self = WeaponLevelInfoView;
    fields.Add("ReforgeIcon", &Self::reforgeIcon_).Optional();
    fields.Add("ReforgeLevel", &Self::reforgeLevel_).Optional();
    fields.Add("WeaponReforgeInfo", &Self::reforgeInfo_).Optional();
    fields.Add("WeaponReforgeNum", &Self::reforgeNum_).Optional();
    fields.Add("WeaponIcon", &Self::weaponIcon_).Optional();
}

void WeaponLevelInfoView::Set(const BaseArrowAdvanceLevelConfig& level, std::shared_ptr<Sprite> arrow) {
    if (reforgeIcon_) reforgeIcon_->Sprite = Art().GetBaseArrowAdvanceLevelIcon(level.VisualPhase);
    SetText(reforgeLevel_, Format("{0}", level.Level));
    SetText(reforgeInfo_, TranslateFormat("weapon/base/advance/fmt/damagedesc"_key, Format("{0}", level.CharDamage)));
    SetText(reforgeNum_, TranslateFormat("weapon/base/advance/fmt/leveldesc"_key, Format("{0}", level.Level)));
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

void CostumeLevelInfoView::Set(const HeroCostumeItemConfig& costume, const HeroCostumeAdvanceLevelUpConfig* level) {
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

void HeroGradeView::Set(GradePosition grade) {
    const int awakening = HeroReinforceGradeLevel(grade);
    const bool isAwakened = awakening > 0;
    normal_->SetActive(!isAwakened);
    awaken_->SetActive(isAwakened);
    if (isAwakened) {
        awakenNumber_->Value = Format("{0}", awakening);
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

void ComposedWeaponCell::Set(const UserEquipItemData& weapon) {
    SetText(level_, Format("+ {0}", weapon.Level));
    if (icon_) icon_->Sprite = WeaponIcon(weapon);
    if (background_) background_->Sprite = WeaponBackground(weapon);
    if (flash_) flash_->SetActive(false);
    SetActive(false);
}

void ComposedWeaponCell::Reveal() {
    if (flash_) flash_->SetActive(true);
    SetActive(true);
}

}  // namespace Quondel
