/*
 * Plays the skip over stages as a timed count. TryInit sets the starting numbers, the end of the
 * opening clip starts the CountUp routine, and each step gives the three counters a new target.
 * EachFrame advances the counters, which write their labels through the callbacks set in
 * WhenCreated. The dialog closes itself when the count and the effect clip are both over.
 */
#include "fight/modes/dialogs/FightStageSkipPopupDialog.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/modes/FightModeStageConfigDirector.h"
#include "engine/EngineTime.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"

namespace Quondel {
namespace {

constexpr std::string_view EffectClip = "ShootingFightIngameBossClearInfoSkipEff";
/// Each step counts a tenth further, however many steps there are.
constexpr double StepsToTheEnd = 10;

// The label is captured by value because the callback outlives this call; the counter reports
// whole numbers to it.
void ShowIn(Ref<Text> label, AnimatableNumberUi& counter) {
    counter.OnIntValueChanged = [label](int value) { label->Value = std::to_string(value); };
}

}  // namespace

void FightStageSkipPopupDialog::Describe(Fields<FightStageSkipPopupDialog>& fields) {
    using Self = FightStageSkipPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("RankObj", &Self::rankMarks_);
    fields.Add("SkipEffObj", &Self::effect_);
    fields.Add("SkipEffAnim", &Self::effectPlayer_);
    fields.Add("ClearTimeText", &Self::timeText_);
    fields.Add("StageText", &Self::stageText_);
    fields.Add("GoldText", &Self::goldText_);
    fields.Add("HammerText", &Self::hammerText_);
    fields.Add("StageChangeEffectCount", &Self::stepCount_);
    fields.Add("StageChangeEffectInterval", &Self::stepInterval_);
    fields.Method("InternalMainViewAnimEnd", &Self::InternalMainViewAnimEnd);
}

Ref<FightStageSkipPopupDialog> FightStageSkipPopupDialog::OpenPopup(const FightNormalStageRankConfig& rank,
                                                                    const StageSkipInfo& skip, Action close) {
    const auto init = [&](FightStageSkipPopupDialog& dialog) { dialog.TryInit(rank, skip); };
    return Open<FightStageSkipPopupDialog>("FightStageSkipPopupDialog", init, std::move(close));
}

void FightStageSkipPopupDialog::WhenCreated() {
    ShowIn(stageText_, stage_);
    ShowIn(goldText_, gold_);
    ShowIn(hammerText_, hammers_);
}

void FightStageSkipPopupDialog::EachFrame() {
    for (AnimatableNumberUi* counter : {&stage_, &gold_, &hammers_}) counter->Update(EngineTime::Delta());
}

void FightStageSkipPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Ends a count still under way, which would otherwise go on and call CloseDialog itself.
    StopRoutines();
}

void FightStageSkipPopupDialog::TryInit(const FightNormalStageRankConfig& rank, const StageSkipInfo& skip) {
    skip_ = skip;
    passCount_ = rank.PassCount;
    stageText_->Value = std::to_string(skip.CurrentStage);
    goldText_->Value = hammerText_->Value = "0";
    stage_.Reset(skip.CurrentStage);
    gold_.Reset(0);
    hammers_.Reset(0);

    effect_->SetActive(false);
    timeText_->Value = TranslateFormat("common/fmt/secondsdecimal"_key, skip.Time);
    // Ranks count from 1: rank 2 lights the mark at index 1, and a rank outside the list lights
    // none.
    for (int i = 0; i < std::ssize(rankMarks_); ++i) rankMarks_[i]->SetActive(i + 1 == rank.Rank);
}

void FightStageSkipPopupDialog::InternalMainViewAnimEnd() {
    if (!IsVisible()) return;
    // A pass count of 1 has no count to show, so the dialog closes as soon as its opening clip
    // ends.
    if (passCount_ == 1) return CloseDialog();
    StartRoutine(CountUp());
}

Routine FightStageSkipPopupDialog::CountUp() {
    effect_->SetActive(true);
    for (int step = 0; step < stepCount_; ++step) {
        // With 10 steps the shares run from 0 to 0.9, one each 0.28 seconds by default.
        SetProgress(step / StepsToTheEnd);
        co_await WaitSeconds(stepInterval_);
    }
    // Lands on the exact totals, whatever share the loop reached.
    SetProgress(1);
    co_await WaitUntil({this, [this] { return !effectPlayer_->IsPlaying(EffectClip); }});
    CloseDialog();
}

void FightStageSkipPopupDialog::SetProgress(double share) {
    // The stage moves between two stages, while the rewards grow from zero. From stage 20 to 25
    // with 500 gold, a share of 0.4 gives stage 22 and 200 gold.
    stage_.SetValue(skip_.CurrentStage + share * (skip_.PassedStage - skip_.CurrentStage));
    gold_.SetValue(share * skip_.ResultGold);
    hammers_.SetValue(share * skip_.ResultHammer);
}

}  // namespace Quondel
