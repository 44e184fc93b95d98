/*
 * Offers a random draw of bonuses as cards and hands the chosen one back when the dialog closes.
 * OpenPopup creates a shared slot for the answer; TryInit builds the cards, Choose fills the slot,
 * and the close callback reads it. isChoosing_ ties these together: it is true only from a
 * successful TryInit until the first choice, and a dialog that opens without it closes at once.
 */
#include "fight/modes/dialogs/FightInstantPropertySelectPopupDialog.h"

#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

/// How long the chosen card stands out before the fight goes on.
constexpr float ShowChoiceTime = 1;

}  // namespace

void FightInstantPropertySelectPopupDialog::Describe(Fields<FightInstantPropertySelectPopupDialog>& fields) {
    using Self = FightInstantPropertySelectPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("PropertySelectView", &Self::layouts_);
    fields.Add("BonusPieces", &Self::cardTemplates_);
    fields.Add("ListViewUi", &Self::pickedList_).Optional();
}

Ref<FightInstantPropertySelectPopupDialog> FightInstantPropertySelectPopupDialog::OpenPopup(
    int group, int count, const std::vector<Property>& picked, Answer answer) {
    // Held by both the dialog and the close callback, and empty until Choose writes it, so a close
    // without a choice answers with none.
    const Pick pick = std::make_shared<std::optional<Property>>();
    const auto init = [&](FightInstantPropertySelectPopupDialog& dialog) {
        dialog.TryInit(group, count, picked, pick);
    };
    return Open<FightInstantPropertySelectPopupDialog>("FightInstantPropertySelectPopupDialog", init,
                                                       [answer, pick] { answer(*pick); });
}

void FightInstantPropertySelectPopupDialog::TryInit(int group, int count, const std::vector<Property>& picked,
                                                    Pick pick) {
    // Set before the early returns below, which leave isChoosing_ false and so make OnWillOpen
    // close the dialog.
    pick_ = std::move(pick);
    isChoosing_ = false;
    // Groups count from 1: group 2 uses index 1 of both lists, and with two layouts group 3 is
    // turned away.
    if (group <= 0 || group > std::ssize(layouts_) || group > std::ssize(cardTemplates_)) return;
    const auto offers =
        Workbook().FightModeConfigsManagement().GetRandomPickFightNormalInstantPropertyConfig(group, count);
    if (offers.empty()) return;

    for (const Ref<FightInstantPropertyCell>& card : std::exchange(cards_, {})) card->GetNode().DestroyImmediately();
    if (pickedList_) pickedList_->OnUpdateViewUi(picked);
    for (int i = 0; i < std::ssize(layouts_); ++i) layouts_[i]->SetActive(i + 1 == group);
    cardTemplate_ = cardTemplates_[group - 1];
    cardTemplate_->SetActive(false);
    for (const Property& offer : offers) AddCard(offer);
    isChoosing_ = true;
}

void FightInstantPropertySelectPopupDialog::OnWillOpen() {
    if (!isChoosing_) CloseDialog();
}

void FightInstantPropertySelectPopupDialog::AddCard(const Property& property) {
    const Node& original = cardTemplate_->GetNode();
    // The clone joins the template's own parent, and is switched on because the template is
    // hidden.
    const auto card = cards_.emplace_back(original.Clone(original.Parent())->Get<FightInstantPropertyCell>());
    card->SetActive(true);
    card->Set(property);
    if (const Ref<ButtonControl> button = card->SelectButton()) {
        // The bonus is captured by value, since the offers are gone once TryInit returns.
        button->Action = {this, [this, card, property] { Choose(*card, property); }};
    }
}

void FightInstantPropertySelectPopupDialog::Choose(FightInstantPropertyCell& card, const Property& property) {
    // The first press wins; presses on other cards while the choice is on show stop here.
    if (!std::exchange(isChoosing_, false)) return;
    card.SelectButton()->SetInteractable(false);
    for (const Ref<FightInstantPropertyCell>& other : cards_) other->SetDimmed(&*other != &card);
    *pick_ = property;
    CallAfter(ShowChoiceTime, [this] { CloseDialog(); });
}

}  // namespace Quondel
