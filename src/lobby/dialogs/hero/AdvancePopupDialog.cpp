/*
 * Runs the shared cycle of drawing two levels, trying for the higher one and showing the outcome.
 * OnUpdateView asks the derived class for the levels, draws them and keeps them in `drawn_`.
 * OnFireAdvance tries for that kept pair, and its answer either goes to OnRefused or redraws the
 * dialog before ShowOutcome opens a panel.
 */
#include "lobby/dialogs/hero/AdvancePopupDialog.h"

#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

// prevInfo_, nextInfo_ and advanceButton_ are missing here because each derived class registers
// them under names of its own.
template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::Describe(Fields<AdvancePopupDialog>& fields) {
    using Self = AdvancePopupDialog;
    fields.template Inherit<GameDialog>();
    fields.Add("PercentText", &Self::percentText_);
    fields.Add("GuideText", &Self::guideText_);
    fields.Add("PriceList", &Self::priceList_);
    fields.Add("MaxLevelObj", &Self::maxLevelObj_);
    fields.Add("AdvanceSuccessView", &Self::successView_);
    fields.Add("AdvanceFailView", &Self::failView_);
    fields.Add("AdvanceSuccessInfoView", &Self::successInfo_);
    fields.Add("AdvanceFailInfoView", &Self::failInfo_);
    fields.Method("OnFireAdvance", &Self::OnFireAdvance);
    fields.Method("OnCloseAdvanceSuccessView", &Self::OnCloseAdvanceSuccessView);
    fields.Method("OnCloseAdvanceFailView", &Self::OnCloseAdvanceFailView);
}

template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::OnWillOpen() {
    // One dialog serves every opening: an outcome left open by the back key belongs to the last one.
    successView_->SetActive(false);
    failView_->SetActive(false);
    GameDialog::OnWillOpen();
}

template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::OnUpdateView() {
    const std::optional<Levels> levels = FindLevels();
    if (!levels) return;
    // Runs only once FindLevels has succeeded, since the overrides use the hero or costume without
    // testing it again.
    DrawHeader(*levels);
    drawn_ = *levels;
    if (levels->Next) {
        DrawNextLevel(*levels);
    } else {
        DrawLastLevel(*levels);
    }
}

template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::DrawNextLevel(const Levels& levels) {
    // The chance and the info come from the row being tried for. Current may be null when no level
    // is held yet, so DrawLevelInfo has to accept null.
    DrawLevelInfo(*nextInfo_, levels.Next.get());
    DrawLevelInfo(*prevInfo_, levels.Current.get());
    maxLevelObj_->SetActive(false);
    guideText_->Value = Translate(AskKey());
    percentText_->Value =
        TranslateFormat("costume/advance/fmt/successpercent"_key, Format("{0:F2}", levels.Next->SuccessPercent));

    const Offer offer = AttemptOffer();
    DrawPrices(offer.Prices);
    advanceButton_->SetInteractable(offer.IsAllowed());
}

template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::DrawLastLevel(const Levels& levels) {
    advanceButton_->SetInteractable(false);
    DrawLastLevelInfo(levels.Current.get());
    maxLevelObj_->SetActive(true);
    percentText_->Value = TranslateFormat("costume/advance/fmt/successpercent"_key, "-");
    guideText_->Value = Translate("common/msg/maxlevelalarm"_key);
    // What the level held cost.
    DrawPrices(levels.Current ? levels.Current->LevelUpCost : std::vector<InGamePriceInfo>{});
}

template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::DrawPrices(const std::vector<InGamePriceInfo>& prices) {
    // The cells are fixed in number: with 4 cells and 2 prices, the first two are filled and the
    // others hidden.
    for (std::size_t i = 0; i < priceList_.size(); ++i) {
        AdvancePriceCell& row = *priceList_[i];
        row.SetActive(i < prices.size());
        if (i < prices.size()) row.Set(prices[i]);
    }
}

template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::OnFireAdvance() {
    if (!drawn_.Next) return;
    // A copy, because OnUpdateView replaces `drawn_` before the outcome is shown. After a success
    // from 3 to 4 `drawn_` holds 4 and 5, while `tried.Next` is still the 4 just reached.
    const Levels tried = drawn_;
    Attempt({this, [this, tried](bool isAttempted, bool isAdvanced) {
                 if (!isAttempted) return OnRefused();
                 OnUpdateView();
                 ShowOutcome(tried, isAdvanced);
             }});
}

template <class Level, class LevelInfo>
void AdvancePopupDialog<Level, LevelInfo>::ShowOutcome(const Levels& tried, bool isAdvanced) {
    if (isAdvanced) {
        successView_->SetActive(true);
        DrawLevelInfo(*successInfo_, tried.Next.get());
    } else {
        failView_->SetActive(true);
        DrawLevelInfo(*failInfo_, tried.Current.get());
    }
}

// The member bodies live in this source file, so a dialog with another pair of types needs its own
// instantiation here or it will not link.
template class AdvancePopupDialog<BaseArrowAdvanceLevelConfig, WeaponLevelInfoView>;
template class AdvancePopupDialog<HeroCostumeAdvanceLevelUpConfig, CostumeLevelInfoView>;

}  // namespace Quondel
