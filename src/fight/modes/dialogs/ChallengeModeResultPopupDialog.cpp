/*
 * Shows what a challenge fight or a sweep paid. OpenResult picks the dialog, and TryInit stores
 * the result and fills the reward cells. OnWillOpen locks the confirm button until the opening
 * clip reports its end, and OnWillClose drops the result, so most handlers first test result_. The
 * sweep dialog can sweep again while open, and then runs TryInit on itself with the new result.
 */
#include "fight/modes/dialogs/ChallengeModeResultPopupDialog.h"

#include "app/AppContext.h"
#include "base/Format.h"
#include "config/ConfigContext.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "fight/modes/dialogs/ChallengeModeConditionBuyPopupDialog.h"
#include "fight/modes/dialogs/ChallengeModeRewardBoxUi.h"
#include "fight/modes/scenes/FightSceneLogic.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/Workbook.h"
#include "widgets/buttons/GrayScaleButtonControl.h"

namespace Quondel {

// What both kinds share

void ChallengeModeResultDialog::Describe(Fields<ChallengeModeResultDialog>& fields) {
    using Self = ChallengeModeResultDialog;
    fields.Inherit<GameDialog>();
    fields.Add("ConfirmButton", &Self::confirmButton_);
    // Optional, so a template may have no reward cells; WhenCreated and TryInit both test for it.
    fields.Add("RewardPrefab", &Self::rewardPrefab_).Optional();
    fields.Add("LevelText", &Self::levelText_);
    fields.Add("RewardView", &Self::rewardView_);
    fields.Method("OnEndStartupAnimation", &Self::OnEndStartupAnimation);
    fields.Method("OnFireConfirmAction", &Self::OnFireConfirmAction);
}

template <class Dialog>
Ref<Dialog> ChallengeModeResultDialog::OpenResult(std::string_view path, Result result, Action close) {
    // Tested up front, because without a template there is no dialog whose closing could run
    // `close`.
    if (!PX::UI::DialogUISystem::Provide<Dialog>(path, DialogName)) {
        // The opener still hears the close, once the player has read why, and before the lobby is asked for.
        Tell("error/default"_key, [close = std::move(close)] {
            if (close) close();
            LeaveForLobby();
        });
        return nullptr;
    }
    // Holds `result` by reference, so it must run before OpenFrom returns.
    const auto init = [&](Dialog& dialog) { dialog.TryInit(result); };
    return OpenFrom<Dialog>(path, DialogName, init, std::move(close));
}

void ChallengeModeResultDialog::LeaveForLobby() {
    FightSceneLogic::LobbyHooks().LoadLobby(PX::SceneLogic::Current(), FightPlayMode::FightNormal, -1);
}

void ChallengeModeResultDialog::WhenCreated() {
    if (rewardPrefab_) rewardListUis_.TryInit(rewardPrefab_);
}

void ChallengeModeResultDialog::TryInit(Result result) {
    // Runs before the early return, so cells of an earlier result vanish even when the new one is
    // null.
    rewardListUis_.DoCleanup();
    result_ = std::move(result);
    if (!rewardPrefab_ || !result_) return;
    // A result without a challenge part lists only its acquired items.
    if (const auto* challenge = result_->PartOf<FightResultInfo::Challenge>()) {
        for (const InGameRewardInfo& reward : challenge->FirstClearItems)
            rewardListUis_.Pop()->TrySetRewardInfo(reward, true);
    }
    for (const InGameRewardInfo& reward : result_->AcquireItems) rewardListUis_.Pop()->TrySetRewardInfo(reward, false);
    // Shown whenever there is a cell, first-clear ones included, and again on the next use.
    rewardView_->SetActive(rewardListUis_.LiveCount() > 0);
}

void ChallengeModeResultDialog::OnWillOpen() {
    isEndStartupAnimation_ = false;
    // Locked at every opening, since a reused dialog would otherwise keep the unlocked button of
    // its last use.
    confirmButton_->SetInteractable(false);
    GameDialog::OnWillOpen();
}

void ChallengeModeResultDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // From here on, a late clip event or view update finds no result and does nothing.
    result_ = nullptr;
}

void ChallengeModeResultDialog::OnUpdateView() {
    if (result_) levelText_->Value = Format("Lv {0:D2}", ChapterIndex());
}

int ChallengeModeResultDialog::ChapterIndex() const {
    // Needs a result; OnUpdateView tests for one before it calls this.
    const auto chapter = Workbook().StageConfigsDirector().GetChallengeModeConfig(result_->ChapterNumber);
    return chapter ? chapter->Index : 0;
}

void ChallengeModeResultDialog::OnEndStartupAnimation() {
    // The clip may report its end after the dialog was closed, and must not unlock the button
    // then.
    if (!IsVisible() || !result_) return;
    isEndStartupAnimation_ = true;
    confirmButton_->SetInteractable(true);
}

void ChallengeModeResultDialog::OnFireConfirmAction() {
    // Only closes. What comes next is up to the close action that was given to OpenResult.
    if (IsVisible()) CloseDialog();
}

// The end of a fight

void ChallengeModeResultPopupDialog::Describe(Fields<ChallengeModeResultPopupDialog>& fields) {
    fields.Inherit<ChallengeModeResultDialog>();
}

Ref<ChallengeModeResultPopupDialog> ChallengeModeResultPopupDialog::OpenPopup(Result result, Action callback) {
    // Read before the call below moves the result away. A null result counts as not cleared: it
    // takes the second template and shows no cells.
    const bool cleared = result && result->IsClearStage;
    return OpenResult<ChallengeModeResultPopupDialog>(Templates[cleared ? 0 : 1], std::move(result),
                                                      std::move(callback));
}

void ChallengeModeResultPopupDialog::OnUpdateView() {
    ChallengeModeResultDialog::OnUpdateView();
}

// A sweep

void ChallengeModeSweepResultPopupDialog::Describe(Fields<ChallengeModeSweepResultPopupDialog>& fields) {
    using Self = ChallengeModeSweepResultPopupDialog;
    fields.Inherit<ChallengeModeResultDialog>();
    fields.Add("SweepButton", &Self::sweepButton_);
    fields.Add("RemainCountText", &Self::remainCountText_);
    fields.Add("OpenAnimation", &Self::openAnimation_);
    fields.Method("OnFireSweepAction", &Self::OnFireSweepAction);
    fields.Method("OnFireChargeAction", &Self::OnFireChargeAction);
}

Ref<ChallengeModeSweepResultPopupDialog> ChallengeModeSweepResultPopupDialog::OpenPopup(Result result,
                                                                                        Action callback) {
    return OpenResult<ChallengeModeSweepResultPopupDialog>(Template, std::move(result), std::move(callback));
}

void ChallengeModeSweepResultPopupDialog::WhenCreated() {
    ChallengeModeResultDialog::WhenCreated();
    // Ties the view to changes of the player's possessions, so the remaining plays and the sweep
    // button need no reopening to follow them.
    RefreshWhileOpen(Logic().OnUpdateUserPossessions());
}

// Does not call the base version, but sets the level text itself. Unlike the base, it closes the
// dialog when the result has no challenge part or when its chapter or part is not in the tables.
void ChallengeModeSweepResultPopupDialog::OnUpdateView() {
    if (!IsVisible() || !result_) return;
    const auto* challenge = result_->PartOf<FightResultInfo::Challenge>();
    const FightModeStageConfigDirector& tables = Workbook().StageConfigsDirector();
    const auto chapter = tables.GetChallengeModeConfig(result_->ChapterNumber);
    const auto part = challenge ? tables.GetPartConfig(challenge->PartNumber) : nullptr;
    if (!chapter || !part) return CloseDialog();

    const auto record = Logic().GetUserChallengeModePartInfo(part->PartNum);
    // A part without a record shows 0 plays left. The sweep button does not follow this number but
    // the offer, which may refuse for other reasons.
    const int remaining = record ? record->RemainPlayCount : 0;
    sweepButton_->SetInteractable(Logic().ChallengeModeSweepOffer(part->PartNum, result_->ChapterNumber).IsAllowed());
    remainCountText_->Value = Format("{0} / {1}", remaining, part->DailyPlayCount);
    levelText_->Value = Format("Lv {0:D2}", chapter->Index);
}

void ChallengeModeSweepResultPopupDialog::OnFireSweepAction() {
    if (!IsVisible() || !result_) return;
    const auto* challenge = result_->PartOf<FightResultInfo::Challenge>();
    if (!challenge) return;
    // Part and chapter come from the result on screen, so the same chapter is swept again.
    Logic().OnExecuteSweepChallegeMode(challenge->PartNumber, result_->ChapterNumber,
                                       {this, &ChallengeModeSweepResultPopupDialog::OnSwept});
}

void ChallengeModeSweepResultPopupDialog::OnSwept(Result result) {
    // A refused sweep changes nothing on the screen.
    if (!result) return Toast("error/default"_key);
    // The answer may arrive after the player has closed the dialog; it is then dropped.
    if (!IsVisible()) return;
    openAnimation_->PlayDefault();
    // TryInit replaces only the result and the cells, so OnUpdateView has to follow for the level
    // and the remaining plays. OnWillOpen does not run again, and nothing here locks the confirm
    // button anew.
    TryInit(std::move(result));
    OnUpdateView();
}

void ChallengeModeSweepResultPopupDialog::OnFireChargeAction() {
    // Also covers a closed dialog, whose result is null.
    const auto* challenge = result_ ? result_->PartOf<FightResultInfo::Challenge>() : nullptr;
    if (!challenge) return;
    ChallengeModeConditionBuyPopupDialog::OfferCharge(challenge->PartNumber);
}

}  // namespace Quondel
