#include "fight/modes/dialogs/FightInstantPropertySelectPopupDialog.h"

#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

/// How long the chosen card stands out before the fight goes on.
constexpr float ShowChoiceTime = 1;

void SetDimmed(Node& card, bool dimmed) {
    if (const Ref<Node> shade = card.Find("NonChoiceEF")) shade->SetActive(dimmed);
}

}  // namespace

void FightInstantPropertySelectPopupDialog::Describe(Fields<FightInstantPropertySelectPopupDialog>& fields) {
    fields.Inherit<DialogUI>();
    fields.Add("PropertySelectView", &FightInstantPropertySelectPopupDialog::layouts_);
    fields.Add("ListViewUi", &FightInstantPropertySelectPopupDialog::pickedList_).Optional();
}

Ref<FightInstantPropertySelectPopupDialog> FightInstantPropertySelectPopupDialog::OpenPopup(
    int group, int count, const std::vector<Property>& picked, Answer answer) {
    const auto dialog = PX::UI::DialogUISystem::OpenDialogWithPrefab<FightInstantPropertySelectPopupDialog>(
        "Prefab/Popup/AddBonusViewPopup", "FightInstantPropertySelectPopupDialog",
        [&](FightInstantPropertySelectPopupDialog& opening) { opening.TryInit(group, count, picked); });
    if (dialog && dialog->IsVisible()) {
        dialog->answer_ = std::move(answer);
    } else {
        answer(std::nullopt);
    }
    return dialog;
}

void FightInstantPropertySelectPopupDialog::TryInit(int group, int count, const std::vector<Property>& picked) {
    isChoosing_ = false;
    if (group <= 0 || group > std::ssize(layouts_)) return;
    const auto offers =
        Workbook().FightModeConfigsManagement().GetRandomPickFightNormalInstantPropertyConfig(group, count);
    if (offers.empty()) return;

    for (const Ref<Node>& card : std::exchange(cards_, {})) card->DestroyImmediately();
    if (pickedList_) pickedList_->OnUpdateViewUi(picked);
    for (int i = 0; i < std::ssize(layouts_); ++i) layouts_[i]->SetActive(i + 1 == group);
    cardPrefab_ = layouts_[group - 1]->At("AddBonus/BonusPiece");
    cardPrefab_->SetActive(false);
    for (const Property& offer : offers) AddCard(offer);
    isChoosing_ = true;
}

void FightInstantPropertySelectPopupDialog::OnWillOpen() {
    if (!isChoosing_) CloseDialog();
}

void FightInstantPropertySelectPopupDialog::AddCard(const Property& property) {
    const Ref<Node> card = cards_.emplace_back(cardPrefab_->Clone(cardPrefab_->Parent()));
    card->SetActive(true);
    FightInstantPropertyListViewUi::FillCell(*card, property, "InfoMent");
    SetDimmed(*card, false);
    if (const auto button = card->Find<ButtonControl>("SelectBtn")) {
        button->Action = {this, [this, card, property] { Choose(*card, property); }};
    }
}

void FightInstantPropertySelectPopupDialog::Choose(Node& card, const Property& property) {
    if (!std::exchange(isChoosing_, false)) return;
    card.At<ButtonControl>("SelectBtn").SetInteractable(false);
    for (const Ref<Node>& other : cards_) SetDimmed(*other, &*other != &card);
    CallAfter(ShowChoiceTime, [this, property] {
        CloseDialog();
        std::exchange(answer_, nullptr)(property);
    });
}

}  // namespace Quondel
