/*
 * Builds the chapter list of one challenge part and keeps one chapter chosen, on which the fight,
 * sweep and reward buttons act. TryInit resets the state, makes a cell per chapter and runs
 * OnSelectChapter on the reachable ones; OnSelectChapter records the choice and calls
 * OnUpdateView, which rewrites the texts and buttons and has FillCells refresh the cells. The
 * choice lives in currentChapterNumber_ and lastChallengeModeObject_, which have to change
 * together. Progress is read again from Logic() at each refresh, and the last unlock shown is kept
 * in the preferences.
 */
#include "fight/modes/dialogs/FightChallengeModePopupDialog.h"

#include "base/Format.h"
#include "base/Log.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "fight/modes/dialogs/ChallengeModeChapterRewardPopupDialog.h"
#include "fight/modes/dialogs/ChallengeModeConditionBuyPopupDialog.h"
#include "fight/modes/dialogs/ChallengeModeResultPopupDialog.h"
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/buttons/GrayScaleButtonControl.h"

namespace Quondel {
namespace {

const FightModeStageConfigDirector& Tables() {
    return Workbook().StageConfigsDirector();
}

Preferences& Stored() {
    return Platform::Current().Preferences;
}

/// The highest chapter of the part whose unlock has been shown.
std::string UnlockShownKey(int part) {
    // Each part has its own entry, so part 2 is stored under "shootingselectplayclearalarm2".
    // Changing this text would orphan the stored values, and unlocks already seen would play
    // again.
    return Format("shootingselectplayclearalarm{0}", part);
}

}  // namespace

// A chapter's cell

void ChallengeModeChapterCell::Describe(Fields<ChallengeModeChapterCell>& fields) {
    using Self = ChallengeModeChapterCell;
    fields.Add("Nor", &Self::nor_);
    fields.Add("lock", &Self::lock_);
    fields.Add("lockOpenEff", &Self::lockOpenEff_).Optional();
    fields.Add("Lv", &Self::lv_);
    fields.Add("SweepMent", &Self::sweepMent_);
    fields.Add("SelectLine", &Self::selectLine_);
}

void ChallengeModeChapterCell::Set(const ChallengeModeChapterConfig& chapter, Look look, Action select) {
    nor_->SetInteractable(!look.IsLocked);
    // A cell is set again at every refresh, so a locked one has its action cleared rather than
    // left from an earlier call.
    nor_->Action = look.IsLocked ? nullptr : std::move(select);
    lock_->SetActive(look.IsLocked);
    if (lockOpenEff_) lockOpenEff_->SetActive(look.ShowsUnlock);
    lv_->Value = Format("Lv.{0}", chapter.Index);
    sweepMent_->SetActive(look.CanSweep);
}

void ChallengeModeChapterCell::SetSelected(bool selected) {
    selectLine_->SetActive(selected);
}

void ChallengeModeNeedAttackPoint::Describe(Fields<ChallengeModeNeedAttackPoint>& fields) {
    fields.Add("NeedAttackPoint", &ChallengeModeNeedAttackPoint::NeedAttackPoint);
}

// The dialog

void FightChallengeModePopupDialog::Describe(Fields<FightChallengeModePopupDialog>& fields) {
    using Self = FightChallengeModePopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("CurrentChapterText", &Self::currentChapterText_);
    fields.Add("CurrentPartText", &Self::currentPartText_);
    fields.Add("CurrentCountText", &Self::currentCountText_);
    fields.Add("ChapterPrefab", &Self::chapterPrefab_);
    fields.Add("ChapterSweepView", &Self::chapterSweepView_);
    fields.Add("StageStartButton", &Self::stageStartButton_);
    fields.Add("ChapterSweepButton", &Self::chapterSweepButton_);
    fields.Add("ChapterStageScrollView", &Self::chapterStageScrollView_);
    fields.Method("OnFireStart", &Self::OnFireStart);
    fields.Method("OnFireSweep", &Self::OnFireSweep);
    fields.Method("OnFireReward", &Self::OnFireReward);
    fields.Method("OnFireCharge", &Self::OnFireCharge);
}

std::string FightChallengeModePopupDialog::TemplateOf(int part) {
    return GameResources::ChallengePartTemplate(part);
}

Ref<FightChallengeModePopupDialog> FightChallengeModePopupDialog::OpenPopup(int partNum, Action closeCallBack) {
    const auto init = [partNum](FightChallengeModePopupDialog& dialog) { dialog.TryInit(partNum); };
    // The number is padded to two digits, so part 3 opens as "FightChallengeModePopupDialog03".
    return OpenFrom<FightChallengeModePopupDialog>(
        TemplateOf(partNum), Format("FightChallengeModePopupDialog{0:D2}", partNum), init, std::move(closeCallBack));
}

void FightChallengeModePopupDialog::WhenCreated() {
    // Has to come before TryInit, whose Pop calls take their cells from this factory.
    chapterListViewUis_.TryInit(chapterPrefab_);
    RefreshWhileOpen(Logic().OnUpdateUserPossessions());
}

void FightChallengeModePopupDialog::OnWillOpen() {
    GameDialog::OnWillOpen();
    // The layout runs before the scroll, so that the top is found for the cells as they are now
    // placed.
    Layout::Run(GetNode());
    chapterStageScrollView_->ScrollToTop();
}

int FightChallengeModePopupDialog::UserIndex() const {
    const auto record = Logic().GetUserChallengeModePartInfo(currentPartNumber_);
    // Locks compare a chapter's place in the part, not its number, so the recorded number is
    // turned into its Index here.
    const auto chapter = record ? Tables().GetChallengeModeConfig(currentPartNumber_, record->ChapterNumber) : nullptr;
    return chapter ? chapter->Index : 1;
}

void FightChallengeModePopupDialog::TryInit(int partNum) {
    chapterListViewUis_.DoCleanup();
    // The last chosen cell belonged to the list just cleaned up; if it were kept, the first
    // OnSelectChapter below would still try to deselect it.
    lastChallengeModeObject_ = nullptr;
    currentPartNumber_ = partNum;
    // With -1 there is no choice, and the start, sweep and reward handlers all return without
    // acting.
    currentChapterNumber_ = -1;
    unlockShownChapter_ = -1;
    if (!Tables().GetPartConfig(partNum)) return CloseDialog();

    if (const auto* chapters = Tables().GetPartChapterList(partNum)) {
        const int userIndex = UserIndex();
        // The order of this loop decides two things: which reachable chapter is chosen last, and
        // which cell FillCells later gives to which chapter. With a user index of 3, the chapters
        // at places 1, 2 and 3 are chosen in turn and place 4 stays locked.
        for (const auto& [key, chapter] : *chapters) {
            const Ref<ChallengeModeChapterCell> cell = chapterListViewUis_.Pop();
            const int number = chapter->ChapterNumber;
            cell->Set(*chapter, LookOf(*chapter, userIndex),
                      {this, [this, cell, number] { OnSelectChapter(cell, number); }});
            cell->SetSelected(false);
            // Every reachable chapter is chosen in turn, so that the last stays chosen.
            if (userIndex >= chapter->Index) OnSelectChapter(cell, number);
        }
    }
    // Fills the texts and buttons even when the loop chose nothing, as with a part that has no
    // chapter list.
    OnUpdateView();
}

// Not a pure query: the first call for a newly reached chapter also writes the preference. With 2
// stored and chapter 3 reached, it stores 3 and sets unlockShownChapter_. The next refresh finds 3
// stored and skips the write, yet still shows the unlock because unlockShownChapter_ is 3. The
// default of 1 means that reaching chapter 1 is not announced.
ChallengeModeChapterCell::Look FightChallengeModePopupDialog::LookOf(const ChallengeModeChapterConfig& chapter,
                                                                     int userIndex) {
    const auto record = Logic().GetUserChallengeModePartInfo(currentPartNumber_);
    const int reached = record ? record->ChapterNumber : 0;
    if (chapter.ChapterNumber == reached && Stored().GetInt(UnlockShownKey(chapter.PartNum), 1) < reached) {
        Stored().SetInt(UnlockShownKey(chapter.PartNum), reached);
        unlockShownChapter_ = reached;  // and kept through this opening's refreshes
    }
    // The sweep mark goes to the one chapter that equals RewardIndex, although the sweep button in
    // OnUpdateView also serves lower chapters. The test of record comes first because the rest
    // reads through it.
    return {.IsLocked = userIndex < chapter.Index,
            .ShowsUnlock = chapter.ChapterNumber == reached && unlockShownChapter_ == reached,
            .CanSweep = record && chapter.ChapterNumber == record->RewardIndex &&
                        Logic().ChallengeModeSweepOffer(currentPartNumber_, chapter.ChapterNumber).IsAllowed()};
}

// Safe to repeat, since it derives everything from the tables, the record and the current choice.
// A player without a record for the part counts as zero plays and nothing swept, which leaves both
// buttons off.
void FightChallengeModePopupDialog::OnUpdateView() {
    const auto part = Tables().GetPartConfig(currentPartNumber_);
    if (!part) return CloseDialog();
    const auto record = Logic().GetUserChallengeModePartInfo(currentPartNumber_);
    const int reached = record ? record->ChapterNumber : 0;
    const int remaining = record ? record->RemainPlayCount : 0;
    const int swept = record ? record->RewardIndex : 0;

    const auto chapter = Tables().GetChallengeModeConfig(currentPartNumber_, reached);
    currentChapterText_->SetActive(true);
    currentChapterText_->Value = TranslateFormat("common/fmt/currentplaylevel"_key, chapter ? chapter->Index : 1);
    currentPartText_->Value = Translate(TextKey::BuiltFromRow(ChallengeModePartConfig::NameKey(currentPartNumber_)));
    currentCountText_->Value = Format("{0} / {1}", remaining, part->DailyPlayCount);

    // With 4 swept, choosing chapter 3 shows the sweep view and choosing 5 hides it. The second
    // test is needed because the unset choice of -1 would pass the first.
    const bool sweepable = swept >= currentChapterNumber_ && currentChapterNumber_ > 0;
    chapterSweepView_->SetActive(sweepable);
    // The offer is asked for only when a sweepable chapter is chosen, since the && stops before
    // the call otherwise.
    chapterSweepButton_->SetInteractable(
        sweepable && Logic().ChallengeModeSweepOffer(currentPartNumber_, currentChapterNumber_).IsAllowed());
    // Also here, so that a play bought at none left opens the start again.
    stageStartButton_->SetInteractable(remaining > 0 && currentChapterNumber_ > 0);
    FillCells();
}

void FightChallengeModePopupDialog::FillCells() {
    const auto* chapters = Tables().GetPartChapterList(currentPartNumber_);
    if (!chapters) return;
    const int userIndex = UserIndex();
    int i = 0;
    for (const auto& [key, chapter] : *chapters) {
        // While TryInit is still building the list, each choice refreshes through here with fewer
        // cells than chapters: after the second Pop, only two cells can be filled.
        if (i >= chapterListViewUis_.LiveCount()) break;
        // Cells are matched to chapters by position alone, which holds because TryInit popped them
        // while walking the same list in the same order.
        const Ref<ChallengeModeChapterCell> cell = chapterListViewUis_.GetAt(i++);
        const int number = chapter->ChapterNumber;
        // Set leaves the selection line alone, so a refresh does not lose the mark of the chosen
        // cell.
        cell->Set(*chapter, LookOf(*chapter, userIndex),
                  {this, [this, cell, number] { OnSelectChapter(cell, number); }});
    }
}

void FightChallengeModePopupDialog::OnSelectChapter(Ref<ChallengeModeChapterCell> cell, int chapterNum) {
    const auto chapter = Tables().GetChallengeModeConfig(currentPartNumber_, chapterNum);
    if (!chapter) {
        Log::Error("ShootingStageRewardDirector GetStageConfig Error! : {0}:{1}", currentPartNumber_, chapterNum);
        return;
    }
    // Stored before the OnUpdateView call at the end, which works out the sweep and start buttons
    // from it.
    currentChapterNumber_ = chapterNum;
    // The old cell is deselected before the new one is selected; in the other order, choosing the
    // same cell twice would leave it unmarked.
    if (lastChallengeModeObject_) lastChallengeModeObject_->SetSelected(false);
    lastChallengeModeObject_ = cell;
    cell->SetSelected(true);

    // The damage tip is created at the first choice and then moved from cell to cell. The second
    // test covers a creation that gave nothing: the choice still goes through, without a tip.
    if (!recommandDamagePrefab_) OnLoadRecommandDamagePrefab();
    if (recommandDamagePrefab_) {
        Node& tip = recommandDamagePrefab_->GetNode();
        // The parent is set first because the scale and position that follow are relative to it.
        tip.SetParent(&cell->Anchor());
        tip.SetLocalScale({1, 1, 1});
        tip.SetLocalPosition(Vec2{0, 0});
        recommandDamagePrefab_->NeedAttackPoint->Value = Format("{0:N0}", chapter->RecommandDamage);
    }
    OnUpdateView();
}

void FightChallengeModePopupDialog::OnLoadRecommandDamagePrefab() {
    recommandDamagePrefab_ =
        Instantiate<ChallengeModeNeedAttackPoint>(ChallengeModeNeedAttackPoint::Template, &GetNode());
}

void FightChallengeModePopupDialog::OnFireStart() {
    const auto record = Logic().GetUserChallengeModePartInfo(currentPartNumber_);
    // Repeats the conditions of the start button, so a press that arrives after the last play is
    // gone does nothing.
    if (!record || record->RemainPlayCount <= 0 || currentChapterNumber_ <= 0) return;
    // The callback gets its own copy, so a different choice made before the answer comes does not
    // change which chapter is loaded. The level loads only if the check succeeded and the dialog
    // is still active.
    const int chapter = currentChapterNumber_;
    Logic().OnCheckStartChallengeMode(currentPartNumber_, chapter, {this, [this, chapter](bool ok) {
                                                                        if (ok && IsActiveInHierarchy()) {
                                                                            FightChallengeModeSceneLogic::LoadLevel(
                                                                                PX::SceneLogic::Current(), chapter, 1,
                                                                                0, false);
                                                                        }
                                                                    }});
}

void FightChallengeModePopupDialog::OnFireSweep() {
    if (currentChapterNumber_ <= 0) return;
    // Cell and chapter are captured as a pair, so that the callbacks return to the chapter that
    // was swept and not to a later choice.
    const Ref<ChallengeModeChapterCell> cell = lastChallengeModeObject_;
    const int chapter = currentChapterNumber_;
    Logic().OnExecuteSweepChallegeMode(currentPartNumber_, chapter, {this, [this, cell, chapter](auto result) {
                                                                         // Nothing was swept: nothing to show.
                                                                         if (!result) return Toast("error/default"_key);
                                                                         ChallengeModeSweepResultPopupDialog::OpenPopup(
                                                                             result, {this, [this, cell, chapter] {
                                                                                          // Choosing the swept chapter again when the result
                                                                                          // closes also refreshes the counts and buttons. The
                                                                                          // cell is tested because it may no longer exist by
                                                                                          // then.
                                                                                          if (cell)
                                                                                              OnSelectChapter(cell,
                                                                                                              chapter);
                                                                                      }});
                                                                     }});
}

void FightChallengeModePopupDialog::OnFireReward() {
    if (currentChapterNumber_ > 0) ChallengeModeChapterRewardPopupDialog::OpenPopup(currentChapterNumber_);
}

void FightChallengeModePopupDialog::OnFireCharge() {
    // A play is bought for the whole part, so unlike the other handlers this one needs no chosen
    // chapter.
    ChallengeModeConditionBuyPopupDialog::OfferCharge(currentPartNumber_);
}

}  // namespace Quondel
