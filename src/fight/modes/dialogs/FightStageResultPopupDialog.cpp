/*
 * Shows the result of a normal fight and leads on from it. OpenPopup chooses the template and
 * stores the shared result, OnUpdateView draws from it, and the buttons close the dialog, start a
 * chapter or play an ad. The buttons stay locked from OnWillOpen until the opening clip reports
 * its end. Closing drops the result, so code that can run late checks the result or the visibility
 * first.
 */
#include "fight/modes/dialogs/FightStageResultPopupDialog.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/Const_Values.h"
#include "engine/ui/Text.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

// Splits whole seconds into minutes and the rest: 125 gives 2 and 5.
std::string MinutesAndSeconds(float time) {
    const int seconds = Saturate<int>(time);
    return TranslateFormat("fight/result/fmt/time"_key, seconds / 60, seconds % 60);
}

}  // namespace

void FightStageResultPopupDialog::Describe(Fields<FightStageResultPopupDialog>& fields) {
    using Self = FightStageResultPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("ClearView", &Self::clearView_);
    fields.Add("FailView", &Self::failView_);
    fields.Add("NewRecord", &Self::newRecord_);
    fields.Add("StageText", &Self::stageText_);
    fields.Add("KillMonsterCount", &Self::killText_);
    fields.Add("AcquireGoldCount", &Self::goldText_);
    fields.Add("HammerObj", &Self::hammerRow_).Optional();
    fields.Add("HammerText", &Self::hammerText_).Optional();
    fields.Add("ClearTimeText", &Self::timeText_).Optional();
    fields.Add("ConfirmButton", &Self::confirmButton_);
    fields.Add("RestartButton", &Self::restartButton_).Optional();
    fields.Add("AdsRewardView", &Self::adOffer_);
    fields.Method("OnEndStartupAnimation", &Self::OnEndStartupAnimation);
    fields.Method("OnFireConfirmAction", &Self::OnFireConfirmAction);
    fields.Method("OnFireRestartAction", &Self::OnFireRestartAction);
    fields.Method("OnFireNextStageButton", &Self::OnFireNextStageButton);
    fields.Method("OnFireAdsReward", &Self::WatchAd);
}

Ref<FightStageResultPopupDialog> FightStageResultPopupDialog::OpenPopup(std::shared_ptr<FightResultInfo> result,
                                                                        Action close) {
    // The last chapter's clear has no way on; every other clear offers the next chapter, and the rules answer for
    // it when it is pressed.
    const bool isLastChapter = result->ChapterNumber + 1 == Const_Values::MAX_CHAPTER_NORMAL;
    const bool offersNextChapter = result->IsClearStage && !isLastChapter;
    const auto takeResult = [&](FightStageResultPopupDialog& dialog) { dialog.result_ = result; };
    // Index 1 is the template with the way to the next chapter. With a limit of 10, a clear of
    // chapter 8 gets it, while a clear of chapter 9 or a lost fight gets index 0.
    return OpenFrom<FightStageResultPopupDialog>(Templates[offersNextChapter ? 1 : 0], "FightResultPopup", takeResult,
                                                 std::move(close));
}

void FightStageResultPopupDialog::WhenCreated() {
    // Hidden until RollAdOffer has asked the rules.
    adOffer_->SetActive(false);
}

void FightStageResultPopupDialog::OnWillOpen() {
    // Keeps a press from ending the dialog while it is still animating in; OnEndStartupAnimation
    // lifts the lock.
    SetButtonsLocked(true);
    GameDialog::OnWillOpen();
}

void FightStageResultPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    result_ = nullptr;
}

void FightStageResultPopupDialog::OnEndStartupAnimation() {
    // A clip that ends after the dialog has gone must not unlock the buttons.
    if (IsVisible()) SetButtonsLocked(false);
}

void FightStageResultPopupDialog::SetButtonsLocked(bool locked) {
    confirmButton_->SetInteractable(!locked);
    if (restartButton_) restartButton_->SetInteractable(!locked);
}

void FightStageResultPopupDialog::OnUpdateView() {
    if (!result_) return;
    clearView_->SetActive(result_->IsClearStage);
    failView_->SetActive(!result_->IsClearStage);
    // Null when the result has no normal part; then the record mark is hidden and the time text is
    // left as it is.
    const auto* normal = result_->PartOf<FightResultInfo::Normal>();
    newRecord_->SetActive(normal && normal->IsBestRecord);
    stageText_->Value = TranslateFormat("common/fmt/stagenumber"_key, result_->StageNumber);
    killText_->Value = Format("x{0:N0}", result_->AccumulateKillMonster);
    goldText_->Value = Format("x{0:N0}", Logic().GetFightNormalResultGolds(*result_));
    if (hammerRow_) hammerRow_->SetActive(result_->AcquireHammer > 0);
    if (hammerText_) hammerText_->Value = Format("x{0:N0}", result_->AcquireHammer);
    if (timeText_ && normal) timeText_->Value = MinutesAndSeconds(normal->ClearTime);
    RollAdOffer();
}

void FightStageResultPopupDialog::RollAdOffer() {
    // Asked again at each redraw, so the offer follows the current state of the result.
    adOffer_->SetActive(Logic().MakeFightNormalResultGoldsAdsOffer(*result_).IsAllowed());
}

void FightStageResultPopupDialog::WatchAd() {
    if (!result_) return;
    Logic().OnExecuteFightNormalResultGolds(result_, {this, &FightStageResultPopupDialog::OnAdWatched});
}

void FightStageResultPopupDialog::OnAdWatched(bool rewarded) {
    if (!rewarded) return;
    MessageBox::ShowOKMessage(Translate("common/msg/rewardreceived"_key));
    // Redraws the gold and asks for the ad offer again, now that the ad has paid.
    OnUpdateView();
}

void FightStageResultPopupDialog::PlayChapter(int ahead) {
    // Also protects the use of result_ below, which OnWillClose sets to null.
    if (!IsVisible()) return;
    NetClientLogic& player = Logic();
    // Without an offer to play, the lobby's candy offer takes the place of the fight, and nothing
    // is started.
    if (!player.FightNormalPlayOffer()) return FightSceneLogic::LobbyHooks().OfferCandy();

    // 0 plays the same chapter again and 1 the next: after chapter 3, that is chapter 4.
    const int chapter = result_->ChapterNumber + ahead;
    // The level loads only once the start is accepted, at the stage the answer names. The callback
    // captures the chapter number and not the dialog, so it does not need the dialog to live on.
    player.OnFireStartFightNormalPlay(chapter, [chapter](bool accepted, int stage) {
        if (accepted) FightNormalSceneLogic::LoadLevel(PX::SceneLogic::Current(), chapter, stage, 0, false);
    });
}

}  // namespace Quondel
