/*
 * Draws one collection card in two stages. TryInit keeps the config, fills the ghost cells and
 * sets the card's height; OnUpdateView then looks up the player's record and hands over to
 * ShowBegun or ShowNotBegun, so it draws nothing until TryInit has given it a config. A press on
 * the level button leaves through the callback given to TryInit; the card asks for no level itself
 * and waits for its owner to refresh it.
 */
#include "lobby/pages/ghost/GhostCollectionBoxUI.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIExtensions.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/pages/ghost/GhostShortBoxUI.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void GhostAttributeRow::Describe(Fields<GhostAttributeRow>& fields) {
    fields.Add("Bullet", &GhostAttributeRow::bullet_);
    fields.Add("Info", &GhostAttributeRow::info_);
}

// Takes the text by value, so it can trim its own copy: "a\nb\n\n" becomes "a\nb", and inner line
// breaks stay.
void GhostAttributeRow::Set(std::string text) const {
    // Each bonus's text ends its line, the last one too.
    while (text.ends_with('\n')) text.pop_back();
    // Must come before the move below, which leaves the text unspecified. A text of line breaks
    // alone is empty by now and hides the bullet too.
    bullet_->SetActive(!text.empty());
    info_->Value = std::move(text);
}

void GhostAttributeRow::SetGrey(bool grey) const {
    bullet_->Grey = grey;
    info_->Grey = grey;
}

void GhostCollectionBoxUI::Describe(Fields<GhostCollectionBoxUI>& fields) {
    fields.Add("DamagePointText", &GhostCollectionBoxUI::damagePointText_);
    fields.Add("LevelText", &GhostCollectionBoxUI::levelText_);
    fields.Add("GhostBoxUIs", &GhostCollectionBoxUI::ghostBoxUIs_);
    fields.Add("ComplatedView", &GhostCollectionBoxUI::complatedView_);
    fields.Add("ProceedingView", &GhostCollectionBoxUI::proceedingView_);
    fields.Add("LevelView", &GhostCollectionBoxUI::levelView_);
    fields.Add("LevelUpButton", &GhostCollectionBoxUI::levelUpButton_);
    fields.Add("GetEffectAnimation", &GhostCollectionBoxUI::getEffectAnimation_);
    fields.Add("AttributeGroupView", &GhostCollectionBoxUI::attributeGroupView_);
    fields.Add("AttributeRow", &GhostCollectionBoxUI::attributeRow_);
    fields.Add("DefaultHeight", &GhostCollectionBoxUI::defaultHeight_);
    fields.Add("HasAttributeDefaultHeight", &GhostCollectionBoxUI::hasAttributeDefaultHeight_);
    fields.Add("AttributePieceHeight", &GhostCollectionBoxUI::attributePieceHeight_);
    fields.Method("OnActiveCollectionLevelUp", &GhostCollectionBoxUI::OnActiveCollectionLevelUp);
}

void GhostCollectionBoxUI::WhenCreated() {
    levelUpButton_->SetActive(false);
    getEffectAnimation_->Stop();
}

void GhostCollectionBoxUI::WhenEnabled() {
    IsNeedUpdate = true;
    getEffectAnimation_->Stop();
}

GhostCollectionBoxUI& GhostCollectionBoxUI::TryInit(std::shared_ptr<const GhostCollectionConfig> config,
                                                    Delegate<void(GhostCollectionBoxUI&)> activeCallback) {
    onFireActiveCollection_ = std::move(activeCallback);
    config_ = std::move(config);
    IsNeedUpdate = true;
    // A null config is kept as well; OnUpdateView and the button's handler then do nothing. Resize
    // reads the config unchecked, so it may run only past this line.
    if (!config_) return *this;

    for (std::size_t index = 0; index < ghostBoxUIs_.size(); ++index) {
        GhostShortBoxUI& cell = *ghostBoxUIs_[index];
        const bool hasGhost = index < config_->Ghosts.size();
        // Cells beyond the collection's ghosts are hidden: with five cells and three ghosts, the
        // last two go off.
        cell.SetActive(hasGhost);
        if (hasGhost) cell.TryInit(config_->Ghosts[index]);
    }
    Resize();
    return *this;
}

// The description is one text for all the bonuses, so the first row holds it and the others stay empty.
void GhostCollectionBoxUI::Resize() {
    Node& card = GetNode();
    const int count = static_cast<int>(config_->Attributes.size());
    attributeGroupView_->SetActive(count > 0);
    if (count == 0) {
        card.SetSize({card.OwnSize().x, defaultHeight_});
        return;
    }
    // The factory takes its template once; when the card is set up again, only the rows are
    // cleared and made anew.
    if (!attributeViewUIs_.Prefab()) attributeViewUIs_.TryInit(attributeRow_);
    attributeViewUIs_.DoCleanup();
    attributeViewUIs_.CreateCount(count);
    PX::UI::UIExtensions::CalculateLayoutHeightFromLayout(*attributeGroupView_);
    // One or two bonuses fit in the base height. From three on, every bonus adds a piece, not just
    // those past the second: three add 3 pieces, four add 4.
    const float pieces = count >= 3 ? attributePieceHeight_ * static_cast<float>(count) : 0;
    card.SetSize({card.OwnSize().x, hasAttributeDefaultHeight_ + pieces});
}

void GhostCollectionBoxUI::OnActiveCollectionLevelUp() {
    if (!config_) return;
    onFireActiveCollection_(*this);
    // At every press, before the rules answer.
    getEffectAnimation_->Stop();
    getEffectAnimation_->PlayDefault();
}

void GhostCollectionBoxUI::SetGhostGraphicVisible(bool visible) {
    isGhostGraphicVisible_ = visible;
    for (const Ref<GhostShortBoxUI>& cell : ghostBoxUIs_) cell->OnSetGhostGraphicVisible(visible);
}

void GhostCollectionBoxUI::OnUpdateView() {
    // The flag alone is not enough, because WhenEnabled sets it even on a card that has no config
    // yet.
    if (!IsNeedUpdate || !config_) return;
    const auto record = Logic().FindGhostCollection(config_->GroupNumber);
    const int level = record ? record->Level : 0;
    ShowAttributes(level);
    if (record) {
        ShowBegun(*record);
    } else {
        ShowNotBegun();
    }
}

void GhostCollectionBoxUI::ShowAttributes(int level) const {
    if (attributeViewUIs_.LiveCount() == 0) return;
    const std::string text = config_->GetDescText(level);
    bool isFirst = true;
    // The exchange yields true once, so the first row gets the whole text and each later row gets
    // "", which hides its bullet.
    attributeViewUIs_.ForEach(
        [&](const GhostAttributeRow& row) { row.Set(std::exchange(isFirst, false) ? text : ""); });
}

void GhostCollectionBoxUI::ShowBegun(const UserGhostCollectionInfo& record) {
    const NetClientLogic& logic = Logic();
    // The row of the next level holds its price: at level 3 this looks for level 4. No row means
    // that the top is reached, and the cells get -1, which they show as "Max".
    const auto next = config_->FindLevelUp(record.Level + 1);
    levelView_->SetActive(record.IsActive);
    levelText_->Value = Format("Lv.{0}", record.Level);
    SetGrey(false);
    ShowCells(next ? next->GhostCost : -1);

    const bool canLevelUp = logic.IsAvailableLevelUpGhostCollection(config_->GroupNumber);
    // Exactly one of the next three shows: the button when the level can be taken, the proceeding
    // view when a further level exists but cannot be taken yet, and the completed view when none
    // is left.
    levelUpButton_->SetActive(canLevelUp);
    proceedingView_->SetActive(!canLevelUp && next);
    complatedView_->SetActive(!canLevelUp && !next);
    // Level 0, before the first level is taken, shows what the first gives.
    damagePointText_->Value = Format("+{0:N0}", config_->FindDamage(std::max(record.Level, 1)));
}

// Without a record the cells still show the price of level 1, and the damage comes straight from
// the config, in grey.
void GhostCollectionBoxUI::ShowNotBegun() {
    const auto first = config_->FindLevelUp(1);
    ShowCells(first ? first->GhostCost : -1);
    levelUpButton_->SetActive(false);
    complatedView_->SetActive(false);
    levelView_->SetActive(false);
    proceedingView_->SetActive(true);
    SetGrey(true);
    damagePointText_->Value = Format("+{0:N0}", config_->Damage);
}

void GhostCollectionBoxUI::ShowCells(int cost) const {
    for (const Ref<GhostShortBoxUI>& cell : ghostBoxUIs_) cell->OnUpdateView(cost);
}

void GhostCollectionBoxUI::SetGrey(bool grey) const {
    attributeViewUIs_.ForEach([&](const GhostAttributeRow& row) { row.SetGrey(grey); });
    damagePointText_->Grey = grey;
}

}  // namespace Quondel
