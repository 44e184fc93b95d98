/*
 * Shows the player's boss mode progress and starts a fight, either directly or after an
 * advertisement. OnUpdateView draws everything but the remaining time, which a routine refreshes
 * each second while the dialog is visible. Starting goes through up to three steps, each begun
 * only when the last succeeded: the advertisement, the start request and the loading of the level.
 * The background object outlives single updates and is replaced only when the chapter changes.
 */
#include "fight/modes/dialogs/FightBossModePopupDialog.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/Const_Values.h"
#include "config/resources/GameResources.h"
#include "config/text/GameText.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/modes/dialogs/MysteryBoxPopupDialog.h"
#include "fight/modes/scenes/FightBossModeSceneLogic.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

/// Shown to the player as the minute that contains the end, not the minute before it.
constexpr TimeSpan EndOfMinute = TimeSpan::FromSeconds(59);

}  // namespace

void FightBossModePopupDialog::Describe(Fields<FightBossModePopupDialog>& fields) {
    using Self = FightBossModePopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("ChapterNameText", &Self::chapterNameText_);
    fields.Add("StageNameText", &Self::stageNameText_);
    fields.Add("ProgressHpText", &Self::progressHpText_);
    fields.Add("HpGauge", &Self::hpGauge_);
    fields.Add("RemainTimeText", &Self::remainTimeText_);
    fields.Add("RewardCountText", &Self::rewardCountText_);
    fields.Add("RemainCountText", &Self::remainCountText_);
    fields.Add("RemainAdCountText", &Self::remainAdCountText_);
    fields.Add("StartButton", &Self::startButton_);
    fields.Add("StartAdsButton", &Self::startAdsButton_);
    fields.Add("StartDisableView", &Self::startDisableView_);
    fields.Add("AllClearView", &Self::allClearView_);
    fields.Add("MysteryBoxRewardNewIcon", &Self::mysteryBoxRewardNewIcon_);
    fields.Add("BGViewParent", &Self::bgViewParent_);
    fields.Method("OnFireStartPlay", &Self::OnFireStartPlay);
    fields.Method("OnFireStartAds", &Self::OnFireStartAds);
    fields.Method("OnFireMysteryBox", &Self::OnFireMysteryBox);
}

bool FightBossModePopupDialog::IsBossModeReached() {
    const auto& config = Workbook().BossModeConfigs().Config;
    // Without a config row the mode counts as not reached. IsAvailableStartBossMode relies on this
    // when it reads the config without a test of its own.
    return config && Logic().HasReachedNormalStage(config->EnterStage);
}

bool FightBossModePopupDialog::IsAvailableStartBossMode() {
    if (!IsBossModeReached()) return false;
    NetClientLogic& logic = Logic();
    const auto& config = Workbook().BossModeConfigs().Config;
    const auto& version = logic.VersionCheckInfo();
    const DateTime start =
        version && version->BossModeUseConfigTime ? version->BossModeStartDateTime : config->StartTime;
    return start <= TimeManager::Now();
}

Ref<FightBossModePopupDialog> FightBossModePopupDialog::OpenPopup() {
    // Null while the mode is not available, so callers must be ready for no dialog.
    if (!IsAvailableStartBossMode()) return nullptr;
    return Open<FightBossModePopupDialog>("FightBossModePopupDialog");
}

std::string FightBossModePopupDialog::BackgroundTemplate(int chapter) {
    return GameResources::BossBackgroundTemplate(chapter);
}

void FightBossModePopupDialog::WhenCreated() {
    // Registered for the life of the object, not just while it is open. WhenDestroyed removes the
    // same pair of object and method, or the time manager would be left calling a destroyed
    // dialog.
    TimeManager::Instance().OnChangeUpdateDateDay.Add({this, &FightBossModePopupDialog::OnDayChanged});
}

void FightBossModePopupDialog::WhenDestroyed() {
    if (bossBG_) bossBG_->Destroy();
    countdown_.Stop();
    TimeManager::Instance().OnChangeUpdateDateDay.Remove({this, &FightBossModePopupDialog::OnDayChanged});
}

void FightBossModePopupDialog::OnWillOpen() {
    GameDialog::OnWillOpen();
    // Stopped first, so that opening again cannot leave two countdowns running.
    countdown_.Stop();
    countdown_ = StartRoutine(TickCountdown());
}

void FightBossModePopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    countdown_.Stop();
}

void FightBossModePopupDialog::OnUpdateView() {
    if (!IsVisible()) return;
    const auto record = Logic().TryGetBossModeInfo();
    const BossModeConfigManagement& tables = Workbook().BossModeConfigs();
    // Without a record or a config row the view keeps what it showed.
    if (!record || !tables.Config) return;

    const std::string nameKey = BossModeConfigManagement::ChapterNameKey(record->Chapter);
    // The translated name is itself a format string, as is the fallback beside it, and takes the
    // chapter number.
    chapterNameText_->Value = Format(Translate(TextKey::BuiltFromRow(nameKey), "{0:D2}_챕터이름"), record->Chapter);
    stageNameText_->Value = Format("Lv.{0}", record->Stage);
    progressHpText_->Value = Format("{0:N0} / {1:N0}", record->Hp, record->MaxHp);

    // Zero hit points alone are not enough: the stage must also be the last one. An all-clear then
    // hides both start buttons and the disabled view, whatever plays are left.
    const bool allClear = tables.IsLastStage(record->Chapter, record->Stage) && record->Hp == 0;
    allClearView_->SetActive(allClear);
    const int limit = tables.Config->DayPlayLimitCount;
    const int adLimit = tables.Config->DayPlayAdLimitCount;
    const bool playsLeft = record->TodayPlay < limit;
    const bool adPlaysLeft = record->TodayPlayAd < adLimit;
    // One of the three shows unless all is clear, and the advertisement button has to wait until
    // the plain plays are used up. With 3 of 3 plays and 1 of 2 advertisement plays used, it is
    // the one that shows, beside "0 / 3" and "1 / 2".
    startButton_->SetActive(playsLeft && !allClear);
    startAdsButton_->SetActive(!playsLeft && adPlaysLeft && !allClear);
    startDisableView_->SetActive(!playsLeft && !adPlaysLeft && !allClear);
    // Clamped because the count may exceed the limit: 4 plays against a limit of 3 show "0 / 3",
    // not "-1 / 3".
    remainCountText_->Value = Format("{0} / {1}", std::clamp(limit - record->TodayPlay, 0, limit), limit);
    remainAdCountText_->Value = Format("{0} / {1}", std::clamp(adLimit - record->TodayPlayAd, 0, adLimit), adLimit);
    // For a stage that is not in the tables, the last reward count stays on screen.
    if (const auto stage = tables.GetBossModeStageConfig(record->Chapter, record->Stage)) {
        rewardCountText_->Value = Format("{0:N0}", stage->Reward.Count);
    }
    // Divided as double, so 250 of 1,000 fills 0.25 of the gauge. A maximum of 0 gives an empty
    // gauge instead of a division by zero.
    hpGauge_->SetFillAmount(
        record->Hp != 0 && record->MaxHp > 0 ? static_cast<float>(static_cast<double>(record->Hp) / record->MaxHp) : 0);
    UpdateBackground(record->Chapter);
    mysteryBoxRewardNewIcon_->SetActive(MysteryBoxPopupDialog::IsPossibleReward());
    // Set last, because UpdateBackground compares the new chapter with the one shown before.
    currentChapter_ = record->Chapter;
}

void FightBossModePopupDialog::UpdateBackground(int chapter) {
    if (bossBG_ && currentChapter_ != chapter) {
        bossBG_->Destroy();
        bossBG_ = nullptr;
    }
    if (bossBG_) return;
    // Looks under the parent first, for chapter 3 by the name "BossBG03", and instantiates the
    // template only when nothing is found there.
    bossBG_ = bgViewParent_->Find(Format("BossBG{0:D2}", chapter));
    if (!bossBG_) bossBG_ = Instantiate(BackgroundTemplate(chapter), bgViewParent_);
}

void FightBossModePopupDialog::OnUpdateTimeView() {
    const auto record = Logic().BossModeInfo();
    if (!record) return;
    remainTimeText_->Value = TranslateFormat("common/msg/limittime"_key,
                                             ToRemainTimeString(record->EndTime + EndOfMinute - TimeManager::Now()));
}

Routine FightBossModePopupDialog::TickCountdown() {
    // The first tick comes at once, so the time is not blank for a second. The loop also ends by
    // itself when the dialog is no longer visible.
    while (IsVisible()) {
        OnUpdateTimeView();
        co_await WaitSeconds(1);
    }
}

void FightBossModePopupDialog::OnFireStart(bool isAds) {
    const auto record = Logic().BossModeInfo();
    // A boss without hit points cannot be started.
    if (!record || record->Hp == 0) return;
    // Copied, because the answers come later and the record may have changed by then. The level
    // that loads is thus the one the start was requested for.
    const int chapter = record->Chapter;
    const int stage = record->Stage;
    const auto start = [this, chapter, stage, isAds] {
        Logic().OnExecuteStartBossMode(chapter, stage, isAds, {this, [chapter, stage](bool ok) {
                                                                   if (ok)
                                                                       FightBossModeSceneLogic::LoadLevel(
                                                                           PX::SceneLogic::Current(), chapter, stage, 0,
                                                                           false);
                                                               }});
    };
    if (!isAds) return start();
    // `start` is captured by value, since this function has returned by the time the advertisement
    // ends. One that was not watched to the end of its terms starts nothing and sends no start
    // request.
    Logic().OnExecuteAdvertisement(Const_Values::ADS_UNIT_ID_REWARDAD, true, {this, [start](bool watched) {
                                                                                  if (watched) start();
                                                                              }});
}

void FightBossModePopupDialog::OnFireMysteryBox() {
    CloseDialog();
    MysteryBoxPopupDialog::OpenPopup();
}

}  // namespace Quondel
