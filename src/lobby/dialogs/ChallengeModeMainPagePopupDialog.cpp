/*
 * Draws a list of challenge parts and leads from each open one to its own dialog. OnUpdateView
 * pairs the entries in order with the part numbers from 1 and hides those left over once the
 * configured parts run out. For each part, InternalTryUpdatePartInfo asks the player logic whether
 * it is open, and has the entry draw itself as open or locked, then named. The fight dialog gets
 * OnUpdateView as a callback, so the same path redraws the list afterwards.
 */
#include "lobby/dialogs/ChallengeModeMainPagePopupDialog.h"

#include "app/AppContext.h"
#include "base/Format.h"
#include "config/ConfigContext.h"
#include "engine/ui/Text.h"
#include "fight/modes/dialogs/FightChallengeModePopupDialog.h"
#include "framework/audio/BGMControl.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void ChallengeModePartEntry::Describe(Fields<ChallengeModePartEntry>& fields) {
    using Self = ChallengeModePartEntry;
    // A template may lack these two, and the setters test them before use. The other fields are
    // used without a test, so they have to be bound.
    fields.Add("Nor", &Self::nor_).Optional();
    fields.Add("ConditionNum", &Self::conditionNum_).Optional();
    fields.Add("Lock", &Self::lock_);
    fields.Add("LockMent", &Self::lockMent_);
    fields.Add("TagLv", &Self::tagLv_);
    fields.Add("ChapterName", &Self::chapterName_);
}

void ChallengeModePartEntry::SetOpen(const ChallengeModePartConfig& part, int levelIndex, int playsLeft, Action open) {
    // Without the button nothing else is drawn either, so the lock and the level stay as they
    // were.
    if (!nor_) return;
    nor_->Action = std::move(open);
    nor_->SetInteractable(true);
    nor_->SetActive(true);
    lock_->SetActive(false);
    // Padded to two digits, so an index of 3 reads "Lv.03".
    tagLv_->Value = Format("Lv.{0:D2}", levelIndex);
    if (conditionNum_) conditionNum_->Value = Format("{0} / {1}", playsLeft, part.DailyPlayCount);
}

void ChallengeModePartEntry::SetLocked(const ChallengeModePartConfig& part) {
    if (!nor_) return;
    // Entries are drawn again on every update, so an action left from an earlier open state has to
    // be dropped.
    nor_->Action = nullptr;
    nor_->SetInteractable(false);
    nor_->SetActive(false);
    lock_->SetActive(true);
    lockMent_->Value = TranslateFormat("common/fmt/conditionstage"_key, part.StageCondition);
}

void ChallengeModePartEntry::SetName(int part) {
    chapterName_->Value = Translate(TextKey::BuiltFromRow(ChallengeModePartConfig::NameKey(part)));
}

void ChallengeModeMainPagePopupDialog::Describe(Fields<ChallengeModeMainPagePopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("ChapterLists", &ChallengeModeMainPagePopupDialog::chapterLists_);
}

Ref<ChallengeModeMainPagePopupDialog> ChallengeModeMainPagePopupDialog::OpenPopup() {
    return Open<ChallengeModeMainPagePopupDialog>("ChallengeMainPagePopupDialog");
}

void ChallengeModeMainPagePopupDialog::OnUpdateView() {
    if (!IsActiveInHierarchy() || chapterLists_.empty()) return;
    AppContext::BGM()->PlayAudio("Audio/BGM/Lobby/Lobby");
    const FightModeStageConfigDirector& tables = Workbook().StageConfigsDirector();
    int part = 1;
    bool isPastTheParts = false;
    for (const Ref<ChallengeModePartEntry>& entry : chapterLists_) {
        // The first missing part ends the list, and no later number is looked up. With parts 1, 2
        // and 4 configured, two entries show and the rest are hidden.
        const auto config = isPastTheParts ? nullptr : tables.GetPartConfig(part);
        isPastTheParts = !config;
        entry->SetActive(config != nullptr);
        if (!config) continue;
        InternalTryUpdatePartInfo(*entry, *config);
        ++part;
    }
}

int ChallengeModeMainPagePopupDialog::LevelIndex(int part) {
    const FightModeStageConfigDirector& tables = Workbook().StageConfigsDirector();
    const auto record = Logic().GetUserChallengeModePartInfo(part);
    // A record counts only when the tables know its chapter within this part. Otherwise the first
    // chapter's Index is taken, and a part without chapters gives 1.
    if (const auto reached = record ? tables.GetChallengeModeConfig(part, record->ChapterNumber) : nullptr) {
        return reached->Index;
    }
    const auto* chapters = tables.GetPartChapterList(part);
    return chapters && !chapters->empty() ? chapters->begin()->second->Index : 1;
}

void ChallengeModeMainPagePopupDialog::InternalTryUpdatePartInfo(ChallengeModePartEntry& entry,
                                                                 const ChallengeModePartConfig& part) {
    entry.SetActive(true);
    const int number = part.PartNum;
    if (Logic().IsChallengeModePartOpen(number)) {
        const auto record = Logic().GetUserChallengeModePartInfo(number);
        // An open part without a record shows no plays left, for example "0 / 3" when
        // DailyPlayCount is 3.
        entry.SetOpen(part, LevelIndex(number), record ? record->RemainPlayCount : 0,
                      {this, [this, number] {
                           // The button is pressed after this call has ended, so it keeps the
                           // number by value and not the reference to the part.
                           FightChallengeModePopupDialog::OpenPopup(
                               number, {this, &ChallengeModeMainPagePopupDialog::OnUpdateView});
                       }});
    } else {
        entry.SetLocked(part);
    }
    entry.SetName(number);
}

}  // namespace Quondel
