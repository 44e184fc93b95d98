#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "lobby/dialogs/hero/HeroDialogCells.h"
#include "playerdata/Offer.h"
#include "widgets/buttons/GrayScaleButtonControl.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

/// The flow that reforging the hero's arrow and awakening a costume share: the level held beside the one above, what
/// the attempt costs and its chance, and after the attempt a panel that tells how it went. Paying, rolling and raising
/// the level are the rules' part. `Level` is a row of the advance table, `LevelInfo` the cell that draws one.
template <class Level, class LevelInfo>
class AdvancePopupDialog : public GameDialog {
public:
    static void Describe(Fields<AdvancePopupDialog>& fields);

    void OnUpdateView() final;

protected:
    using LevelRow = std::shared_ptr<const Level>;
    struct Levels {
        LevelRow Current;
        /// None at the last level.
        LevelRow Next;
    };
    using Answer = Delegate<void(bool isAttempted, bool isAdvanced)>;

    /// Nothing when the subject has gone, which the class deals with as it sees fit.
    virtual std::optional<Levels> FindLevels() = 0;
    /// The subject's own header.
    virtual void DrawHeader(const Levels& levels) = 0;
    virtual void DrawLevelInfo(LevelInfo& view, const Level* level) = 0;
    /// The views of the level held when there is none above it.
    virtual void DrawLastLevelInfo(const Level* current) = 0;
    virtual TextKey AskKey() const = 0;
    /// What the rules offer for an attempt at the next level.
    virtual Offer AttemptOffer() const = 0;
    virtual void Attempt(Answer answer) = 0;
    /// The rules would not try; the saved game changed since the last drawing.
    virtual void OnRefused() = 0;

    Ref<LevelInfo> prevInfo_;
    Ref<LevelInfo> nextInfo_;
    Ref<GrayScaleButtonControl> advanceButton_;

private:
    void OnWillOpen() override;

    void DrawNextLevel(const Levels& levels);
    void DrawLastLevel(const Levels& levels);
    void DrawPrices(const std::vector<InGamePriceInfo>& prices);
    void OnFireAdvance();
    void ShowOutcome(const Levels& tried, bool isAdvanced);
    void OnCloseAdvanceSuccessView() { successView_->SetActive(false); }
    void OnCloseAdvanceFailView() { failView_->SetActive(false); }

    Ref<Text> percentText_;
    Ref<Text> guideText_;
    std::vector<Ref<AdvancePriceCell>> priceList_;
    Ref<Node> maxLevelObj_;
    Ref<Node> successView_;
    Ref<Node> failView_;
    Ref<LevelInfo> successInfo_;
    Ref<LevelInfo> failInfo_;
    /// What the button tries for: the levels that were drawn last.
    Levels drawn_;
};

}  // namespace Quondel
