/*
 * Wraps a single story stage in its dialogues. The start dialogue holds back the fight, and after
 * a settled clear the other dialogue holds back the result dialog. Both go through PlayStory,
 * which continues with the action it was given whether or not anything is shown.
 */
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"

#include "config/modes/StoryModeConfigManagement.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/dialogs/FightStoryModeResultPopupDialog.h"
#include "fight/modes/dialogs/StoryModeStoryViewPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/handover/FightResultLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void FightStoryModeSceneLogic::BeforeGameStart(const FightStageInfo& next, Action start) {
    PlayStory(next.Chapter, next.Stage, StoryShowType::Start, std::move(start));
}

// Overrides the default of 1, so a restart at stage 4 begins at stage 4 again.
int FightStoryModeSceneLogic::RestartStage() const {
    return fightLogic_->CurrentStageNumber();
}

void FightStoryModeSceneLogic::InternalOnGameClear() {
    if (!IsActiveLogic() || fightLogic_->IsGameOver() || !fightLogic_->IsGameEnd()) return;
    // Nothing is checked again here, because InternalOnProcGameResult itself refuses when the
    // scene is being left or the fight is already settling. Several clears reported during the
    // delay thus settle once.
    CallAfter(ClearDelay, [this] { InternalOnProcGameResult(); });
}

void FightStoryModeSceneLogic::Settle(Delegate<void(Result)> done) {
    const Result result = FightResultLogic().TryInit(fightLogic_->StageStatus()).Result();
    // A result that could not be built is reported at once, before the callback below would have
    // to write to it.
    if (!result) return done(nullptr);
    Logic().OnExecuteFightStoryModeResult(result, [result, done](bool settled, int rewardCount) {
        // The result shows how many of the stage's reward the settlement paid.
        if (settled) result->AcquireHammer = rewardCount;
        done(settled ? result : nullptr);
    });
}

void FightStoryModeSceneLogic::ShowResult(Result result, Action close) {
    // Copies the result and the close action, since both must last until the dialogue has been
    // closed.
    const auto open = [result, close] { FightStoryModeResultPopupDialog::OpenPopup(result, close); };
    if (!result->IsClearStage) return open();
    PlayStory(result->ChapterNumber, result->StageNumber, StoryShowType::Clear, {this, open});
}

// The action runs in three cases: there is no dialogue for the stage, the player logic reports it
// as already seen, or the player closes it. An added early return must run it too, or the fight or
// its result would never appear.
void FightStoryModeSceneLogic::PlayStory(int chapter, int stage, StoryShowType type, Action then) {
    const StoryModeConfigManagement& stories = Workbook().StoryModeConfigs();
    const auto row = stories.IsExistStory(chapter, stage, type) ? stories.GetStageConfig(chapter, stage) : nullptr;
    if (!row) return then();
    const auto shown = [this, chapter, stage, type, then](bool unseen) {
        if (!unseen) return then();
        fightLogic_->SetGamePaused(true);
        StoryModeStoryViewPopupDialog::OpenPopup(chapter, stage, type, {this, [this, then] {
                                                                            // Released before the action runs, so that a fight
                                                                            // started by it does not begin paused.
                                                                            fightLogic_->SetGamePaused(false);
                                                                            then();
                                                                        }});
    };
    Logic().OnExecuteStoryModeStoryPlay(row->StoryNum(type), {this, shown});
}

}  // namespace Quondel
