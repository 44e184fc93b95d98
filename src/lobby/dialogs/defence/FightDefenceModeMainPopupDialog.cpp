/*
 * Opens the entry dialog of the defence mode and keeps its figures current while it is visible.
 * TryOpenPopup checks the app, the build and the service before opening. OnUpdateView draws from
 * the player's record and then schedules itself again, which makes a refresh loop that OnWillClose
 * stops. The button handlers hand over to the other dialogs or, once the start is accepted, to the
 * fight scene.
 */
#include "lobby/dialogs/defence/FightDefenceModeMainPopupDialog.h"

#include "app/AppContext.h"
#include "app/SceneLogic.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "fight/modes/scenes/FightDefenceSceneLogic.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/dialogs/defence/FightDefenceLeaderBoardPopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceModeMissionPopupDialog.h"
#include "lobby/dialogs/events/PassPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/buttons/GrayScaleButtonControl.h"

namespace Quondel {
namespace {

constexpr float MessageSeconds = 1.2f;

// The shared way to the mode's base settings. Callers use the result without a null check, so the
// settings must be loaded before any of them runs.
const DefenceModeBaseConfig& Base() {
    return Require(Workbook().DefenceModeConfigs().BaseConfig);
}

}  // namespace

void FightDefenceModeMainPopupDialog::Describe(Fields<FightDefenceModeMainPopupDialog>& fields) {
    using Self = FightDefenceModeMainPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("BestStageText", &Self::bestStageText_);
    fields.Add("PlayCountText", &Self::playCountText_);
    fields.Add("ModeStartButton", &Self::startButton_);
    fields.Add("MissionNewIcon", &Self::missionNewIcon_);
    fields.Add("PassNewIcon", &Self::passNewIcon_);
    fields.Method("OnFireStartAction", &Self::OnFireStartAction);
    fields.Method("OnFireMissionAction", &Self::OnFireMissionAction);
    fields.Method("OnFireRankAction", &Self::OnFireRankAction);
    fields.Method("OnFirePassAction", &Self::OnFirePassAction);
}

// From chapter 2 on the stage no longer matters; in chapter 1 it must reach EnterStage. With an
// EnterStage of 10, chapter 1 stage 9 is refused, while chapter 2 stage 1 is let in. Without
// normal-mode info the answer is no.
bool FightDefenceModeMainPopupDialog::IsAvailableStartDefenceMode() {
    const auto normal = Logic().FightNormalInfo();
    return normal && (normal->ChapterNumber > 1 || normal->StageNumber >= Base().EnterStage);
}

void FightDefenceModeMainPopupDialog::TryOpenPopup(Delegate<void(bool)> callback) {
    const auto answer = [&callback](bool opened) {
        if (callback) callback(opened);
    };
    // The checks go from silent to spoken: without an app context there is only the answer, while
    // the two refusals below also show a message.
    if (!AppContext::IsAvailable()) return answer(false);
    NetClientLogic& player = Logic();
    if (!player.IsAvailablePlayDefenceModeVersion()) {
        MessageBox::ShowMessage(Translate("error/needupdate"_key), MessageSeconds);
        return answer(false);
    }
    if (!player.VersionCheckInfo()->DefenceModeAvailable) {
        MessageBox::ShowMessage(Translate("error/servermaintenance"_key), MessageSeconds);
        return answer(false);
    }
    Open<FightDefenceModeMainPopupDialog>("FightDefenceModePopupDialog",
                                          [&answer](FightDefenceModeMainPopupDialog&) { answer(true); });
}

bool FightDefenceModeMainPopupDialog::IsUserMissionClearAvailable() {
    const auto record = Logic().DefenceModeInfo();
    if (!record) return false;
    for (const auto& [group, missions] : Workbook().DefenceModeConfigs().MissionGroups()) {
        // Missions are claimed in order within a group, so only the one after the last claimed can
        // qualify. With 2 claimed, mission 3 is tested. A group claimed to its end has no next
        // mission and is passed over.
        const auto next = missions.Get(record->GetMissionRewardInfo(group) + 1);
        if (next && record->GetMissionProgress(group) >= next->ConditionCount) return true;
    }
    return false;
}

void FightDefenceModeMainPopupDialog::OnUpdateView() {
    // One refresh is ever pending, however often the dialog is drawn.
    CancelCall(&FightDefenceModeMainPopupDialog::OnUpdateView);
    // Returning here schedules nothing, so a hidden dialog lets the loop run out.
    if (!AppContext::IsAvailable() || !IsVisible()) return;
    const auto record = Logic().DefenceModeInfo();
    if (!record) {
        bestStageText_->Value = "WAVE 0";
        // Without a record there is no play count to test, so the button stays open and the check
        // in OnFireStartAction decides.
        startButton_->SetInteractable(true);
        return;
    }

    passNewIcon_->SetActive(Logic().CheckPassRewardNoneReceive(Base().PassGroupNumber));
    missionNewIcon_->SetActive(IsUserMissionClearAvailable());
    // At zero plays the button is disabled until a later refresh finds some left.
    startButton_->SetInteractable(record->RemainPlayCount > 0);
    playCountText_->Value = Format("{0}/{1}", record->RemainPlayCount, Base().DailyPlayCount);
    // Pads the stage to three digits, so stage 7 reads "WAVE 007".
    bestStageText_->Value = Format("WAVE {0:D3}", record->StageNumber);
    CallAfter(RefreshSeconds, &FightDefenceModeMainPopupDialog::OnUpdateView);
}

void FightDefenceModeMainPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Without this a refresh already scheduled would still fire after the dialog has closed.
    CancelCall(&FightDefenceModeMainPopupDialog::OnUpdateView);
}

void FightDefenceModeMainPopupDialog::OnFireStartAction() {
    // The start stage comes with the reply, not from the text on screen. The handler captures
    // nothing, so it does not depend on this dialog still being open when the reply arrives.
    Logic().OnFireCheckStartFightDefencePlay([](bool accepted, int startStage) {
        if (accepted) FightDefenceSceneLogic::LoadLevel(PX::SceneLogic::Current(), 1, startStage, 0, false);
    });
}

void FightDefenceModeMainPopupDialog::OnFireMissionAction() {
    FightDefenceModeMissionPopupDialog::OpenPopup();
}

void FightDefenceModeMainPopupDialog::OnFireRankAction() {
    FightDefenceLeaderBoardPopupDialog::TryOpenPopup();
}

void FightDefenceModeMainPopupDialog::OnFirePassAction() {
    // Its badge here catches up at the next refresh.
    PassPopupDialog::OpenPopup(Base().PassGroupNumber);
}

}  // namespace Quondel
