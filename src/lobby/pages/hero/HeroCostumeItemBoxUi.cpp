/*
 * Draws one costume cell and passes its buttons on. Create binds the cell to a costume record and
 * a page context, then OnUpdateView fills the common texts and hands over to ShowActivated for an
 * owned costume or ShowLocked for any other. Equipping and levelling go to the rules, advancing
 * opens a dialog, and previews go to the context. The handlers do not redraw the cell's texts;
 * that takes another OnUpdateView.
 */
#include "lobby/pages/hero/HeroCostumeItemBoxUi.h"

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/text/GameText.h"
#include "config/text/GradeText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/hero/CostumeAdvancePopupDialog.h"
#include "lobby/pages/hero/IMainPageHeroViewContext.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"
#include "widgets/buttons/GrayScaleButtonControl.h"
#include "widgets/buttons/ShopBuyItemButtonControl.h"

namespace Quondel {
namespace {

constexpr float ToastSeconds = 1.2f;

// Asked before Logic() is used, so that a cell without rules does nothing.
bool HasRules() {
    return AsksRules::ActiveLogic() != nullptr;
}

// Both parts are needed: a costume whose selling time has come but whose product number is 0 is
// not on sale.
bool IsOnSale(const HeroCostumeItemConfig& config) {
    return config.SellingTime <= TimeManager::Now() && config.ShopProductNumber >= 1;
}

}  // namespace

void HeroCostumeItemBoxUi::Describe(Fields<HeroCostumeItemBoxUi>& fields) {
    fields.Add("ItemNameText", &HeroCostumeItemBoxUi::itemNameText_);
    fields.Add("GradeText", &HeroCostumeItemBoxUi::gradeText_);
    fields.Add("ItemLevelText", &HeroCostumeItemBoxUi::itemLevelText_);
    fields.Add("AttributeInfoText", &HeroCostumeItemBoxUi::attributeInfoText_);
    fields.Add("AdvanceLevelText", &HeroCostumeItemBoxUi::advanceLevelText_);
    fields.Add("LevelUpCostCountText", &HeroCostumeItemBoxUi::levelUpCostCountText_);
    fields.Add("QuestConditionText", &HeroCostumeItemBoxUi::questConditionText_);
    fields.Add("QuestConditionCountText", &HeroCostumeItemBoxUi::questConditionCountText_);
    fields.Add("EventConditionText", &HeroCostumeItemBoxUi::eventConditionText_);
    fields.Add("CostumeIconImage", &HeroCostumeItemBoxUi::costumeIconImage_);
    fields.Add("LevelUpCostIconImage", &HeroCostumeItemBoxUi::levelUpCostIconImage_);
    fields.Add("LevelUpButton", &HeroCostumeItemBoxUi::levelUpButton_);
    fields.Add("AdvanceLevelUpButton", &HeroCostumeItemBoxUi::advanceLevelUpButton_);
    fields.Add("ShopButtonControl", &HeroCostumeItemBoxUi::shopButtonControl_);
    fields.Add("LockViewObj", &HeroCostumeItemBoxUi::lockViewObj_);
    fields.Add("EquipViewObj", &HeroCostumeItemBoxUi::equipViewObj_);
    fields.Add("EquipedViewObj", &HeroCostumeItemBoxUi::equipedViewObj_);
    fields.Add("UpgradeViewObj", &HeroCostumeItemBoxUi::upgradeViewObj_);
    fields.Add("MaxLevelObj", &HeroCostumeItemBoxUi::maxLevelObj_);
    fields.Add("AdvanceLevelViewObj", &HeroCostumeItemBoxUi::advanceLevelViewObj_);
    fields.Add("AdvanceLevelIconObj", &HeroCostumeItemBoxUi::advanceLevelIconObj_);
    fields.Add("NewMarkObj", &HeroCostumeItemBoxUi::newMarkObj_);
    fields.Add("ProductViewObj", &HeroCostumeItemBoxUi::productViewObj_);
    fields.Add("QuestConditionViewObj", &HeroCostumeItemBoxUi::questConditionViewObj_);
    fields.Add("EventConditionViewObj", &HeroCostumeItemBoxUi::eventConditionViewObj_);
    fields.Add("PreviewOffObj", &HeroCostumeItemBoxUi::previewOffObj_);
    fields.Add("LevelUpEff", &HeroCostumeItemBoxUi::levelUpEff_);
    fields.Method("OnEquip", &HeroCostumeItemBoxUi::OnEquip);
    fields.Method("OnLevelUp", &HeroCostumeItemBoxUi::OnLevelUp);
    fields.Method("OnAdvance", &HeroCostumeItemBoxUi::OnAdvance);
    fields.Method("OnPreview", &HeroCostumeItemBoxUi::OnPreview);
    fields.Method("OnPreviewOff", &HeroCostumeItemBoxUi::OnPreviewOff);
}

// Binds this cell rather than making a new one, and returns a reference to itself. It may be
// called again on the same cell for another costume.
Ref<HeroCostumeItemBoxUi> HeroCostumeItemBoxUi::Create(int id, IMainPageHeroViewContext& context) {
    if (!HasRules()) return nullptr;
    currentItem_ = Logic().GetUserCostumeInfo(id);
    // Cleared first, so that a cell hidden below keeps no context and its button handlers return
    // at once.
    context_ = nullptr;
    if (currentItem_) {
        const auto config = currentItem_->Config();
        const bool isComing = config && config->SellingTime > TimeManager::Now();
        // The cell hides only if all three hold: no unlock row, not owned, and a selling time
        // still ahead. A costume that can be earned shows its condition even before it goes on
        // sale.
        if (!currentItem_->UnlockConfig() && !currentItem_->IsActivated() && isComing) {
            SetActive(false);
            return *this;
        }
    }
    context_ = &context;
    previewOffObj_->SetActive(false);
    OnUpdateView();
    return *this;
}

void HeroCostumeItemBoxUi::OnUpdateView() {
    if (!HasRules() || !currentItem_) return;
    const UserCostumeData& costume = *currentItem_;
    const auto config = costume.Config();
    if (!config) return;

    itemNameText_->Value = config->Name();
    gradeText_->Value = config->GradeString();
    gradeText_->Color = EquipItemGradeColor(config->Grade);
    itemLevelText_->Value = Format("+ {0}", costume.Level);
    costumeIconImage_->Sprite = AppContext::Resources()->GetCostumeIconImage(config->Index);
    attributeInfoText_->Value = costume.DescText();

    // These marks are reset at each refresh, before the branch. ShowActivated alone may turn the
    // new mark on again, so a locked costume never shows it.
    previewOffObj_->SetActive(false);
    levelUpEff_->SetActive(false);
    newMarkObj_->SetActive(false);
    advanceLevelViewObj_->SetActive(costume.IsActivated());
    advanceLevelIconObj_->SetActive(costume.IsActivated());
    if (costume.IsActivated()) {
        ShowActivated(costume);
    } else {
        ShowLocked(costume, *config);
    }
}

void HeroCostumeItemBoxUi::ShowActivated(const UserCostumeData& costume) {
    const NetClientLogic& logic = Logic();
    // Takes down all that ShowLocked may have put up, since the same cell can go from locked to
    // owned.
    for (const Ref<Node>& lock : {productViewObj_, questConditionViewObj_, eventConditionViewObj_, lockViewObj_}) {
        lock->SetActive(false);
    }
    const auto hero = logic.FindUserActiveHeroChar();
    // With no active hero nothing counts as worn, and the equip view shows.
    const bool isWorn = hero && hero->Costume == costume.UniqueNumber;
    equipedViewObj_->SetActive(isWorn);
    equipViewObj_->SetActive(!isWorn);

    // Only the top level has no price.
    const Offer levelUp = logic.CostumeLevelUpOffer(logic.ActiveHeroNumber(), costume.UniqueNumber);
    if (levelUp.Price) {
        // A price with a refusal still shows the upgrade view and its cost, but the button cannot
        // be pressed.
        levelUpButton_->SetInteractable(levelUp.IsAllowed());
        upgradeViewObj_->SetActive(true);
        maxLevelObj_->SetActive(false);
        levelUpCostCountText_->Value = Format("{0:N0}", levelUp.Price->Count);
        levelUpCostIconImage_->Sprite = AppContext::Resources()->GetPossessionImage(levelUp.Price->AsPossession());
    } else {
        upgradeViewObj_->SetActive(false);
        maxLevelObj_->SetActive(true);
    }

    advanceLevelText_->Value = Format("{0}", costume.AdvanceLevel);
    // Always open, even when no advance is allowed now, since it leads to a dialog. Whether an
    // advance is allowed shows in the new mark on the next line.
    advanceLevelUpButton_->SetInteractable(true);
    newMarkObj_->SetActive(logic.CostumeAdvanceOffer(costume.UniqueNumber).IsAllowed());
}

// Picks one of three reasons, in this order: on sale, a kill count to reach, or an event. A
// costume that is on sale and also has a kill condition shows the shop button only.
void HeroCostumeItemBoxUi::ShowLocked(const UserCostumeData& costume, const HeroCostumeItemConfig& config) {
    upgradeViewObj_->SetActive(false);
    equipViewObj_->SetActive(false);
    // A cell is reused for another costume when the list is built again.
    equipedViewObj_->SetActive(false);
    maxLevelObj_->SetActive(false);
    lockViewObj_->SetActive(true);
    productViewObj_->SetActive(false);

    const auto unlock = costume.UnlockConfig();
    if (IsOnSale(config)) {
        questConditionViewObj_->SetActive(false);
        // The product panel was switched off above and comes back only if the product is found;
        // otherwise the lock stands alone.
        eventConditionViewObj_->SetActive(false);
        // No shop page lists a costume's product, so this button is the one place where the costume is sold.
        if (auto product = Workbook().ShopProducManagement().FindProduct(config.ShopProductNumber)) {
            shopButtonControl_->SetPurchaseProduct(std::move(product));
            productViewObj_->SetActive(true);
        }
    } else if (unlock && unlock->UnLockConditionType == AchievementType::KillMonster) {
        questConditionViewObj_->SetActive(true);
        eventConditionViewObj_->SetActive(false);
        // This key is built from the condition's type, so all kill conditions share one text and
        // differ by the amount put into it. With 40 of 100 done, the count below reads "40 / 100".
        const std::string key = HeroCostumeItemConfig::ConditionKey(ToNumber(unlock->UnLockConditionType));
        questConditionText_->Value = TranslateFormat(TextKey::BuiltFromRow(key), unlock->UnlockAmount);
        questConditionCountText_->Value = Format("{0:N0} / {1:N0}", costume.ConditionCount, unlock->UnlockAmount);
    } else {
        // Reached by a costume with no unlock row, or with a condition other than kills. Its key
        // is built from the costume's own index, so each has its own text.
        questConditionViewObj_->SetActive(false);
        eventConditionViewObj_->SetActive(true);
        const std::string key = HeroCostumeItemConfig::ConditionKey(config.Index);
        eventConditionText_->Value = Translate(TextKey::BuiltFromRow(key));
    }
}

void HeroCostumeItemBoxUi::OnEquip() {
    if (!HasRules() || !currentItem_ || !context_) return;
    NetClientLogic& logic = Logic();
    // Captures nothing, so the answer does not depend on this cell still being there. Success
    // needs no message.
    logic.OnExecuteChangeHeroCostume(logic.ActiveHeroNumber(), currentItem_->UniqueNumber, [](bool ok) {
        if (!ok) MessageBox::ShowMessage(Translate("error/default"_key), ToastSeconds);
    });
}

void HeroCostumeItemBoxUi::OnLevelUp() {
    if (!HasRules() || !currentItem_ || !context_) return;
    // Read before the request, because a level gained could change which row LevelUpConfig gives.
    // The answer keeps its own copy of the possession type, or None when there is no price.
    const auto price = currentItem_->LevelUpConfig();
    const PossessionType possession = price ? price->RequirePossession : PossessionType::None;
    const auto answer = [this, possession](bool ok) {
        if (ok) {
            // Switched off first, so that the effect starts over when an earlier one is still on.
            levelUpEff_->SetActive(false);
            levelUpEff_->SetActive(true);
        } else {
            MessageBox::ShowMessage(TranslateFormat("shop/msg/notenough"_key, PossessionToString(possession)),
                                    ToastSeconds);
        }
    };
    NetClientLogic& logic = Logic();
    // The answer uses the cell's effect node, so it is handed over together with the cell, unlike
    // the one in OnEquip.
    logic.OnExecuteLevelUpHeroCostume(logic.ActiveHeroNumber(), currentItem_->UniqueNumber, {this, answer});
}

void HeroCostumeItemBoxUi::OnAdvance() {
    // Does not ask for the rules, since nothing here calls Logic().
    if (!currentItem_ || !context_) return;
    if (const auto config = currentItem_->Config()) CostumeAdvancePopupDialog::OpenPopup(config->Index);
}

void HeroCostumeItemBoxUi::OnPreview() {
    if (!currentItem_ || !context_) return;
    const auto config = currentItem_->Config();
    // Without a config there is nothing to try on, and the mark for ending a preview must stay
    // hidden.
    if (!config) return;
    context_->OnPreviewEquipHeroCostume(*config);
    // Stays up until the next Create or OnUpdateView hides it.
    previewOffObj_->SetActive(true);
}

void HeroCostumeItemBoxUi::OnPreviewOff() {
    // Only tells the context; the cell does not hide its own preview mark here.
    if (context_ && currentItem_) context_->OnPreviewOffEquipHeroCostume();
}

}  // namespace Quondel
