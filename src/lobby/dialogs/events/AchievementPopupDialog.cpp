/*
 * Shows one row per achievement type with the step the player is working on, and pays out reached
 * steps. ShownStep picks the step and its state for both the list and IsRewardAvailable, so the
 * two agree. A claim passes from the row's button to OnClaim, then to the service, and on success
 * to the particle, the reward view and a redraw. Scrolling hides the particle, so OnClaim stops
 * listening to the scroll view and OnCloseRewardViewAction starts again.
 */
#include "lobby/dialogs/events/AchievementPopupDialog.h"

#include <algorithm>

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/text/GameText.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/GhostCaptureRewardCells.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {
namespace {

/// The level caption of a step; steps above the last share its key.
constexpr TextKey LevelKeys[] = {
    "achievement/msg/lv/prefix/00"_key, "achievement/msg/lv/prefix/01"_key, "achievement/msg/lv/prefix/02"_key,
    "achievement/msg/lv/prefix/03"_key, "achievement/msg/lv/prefix/04"_key, "achievement/msg/lv/prefix/05"_key,
    "achievement/msg/lv/prefix/06"_key, "achievement/msg/lv/prefix/07"_key, "achievement/msg/lv/prefix/08"_key,
    "achievement/msg/lv/prefix/09"_key, "achievement/msg/lv/prefix/10"_key,
};

}  // namespace

void AchievementRow::Describe(Fields<AchievementRow>& fields) {
    using Self = AchievementRow;
    fields.Add("Info", &Self::info_);
    fields.Add("Lv", &Self::level_);
    fields.Add("Gauge", &Self::gauge_);
    fields.Add("GaugeDesc", &Self::gaugeText_);
    fields.Add("RewardItem", &Self::rewardItem_);
    fields.Add("BtnGet", &Self::getButton_);
    fields.Add("BtnComplete", &Self::completeMark_);
}

// For a done step the fill is ignored: the bar is full and the text is a dash. The claim is stored
// in every state, but the button that runs it is visible only for Claimable.
void AchievementRow::Set(const AchievementConfig& step, float fill, Standing standing, Action claim) {
    info_->Value = step.Desc();
    const int last = static_cast<int>(std::size(LevelKeys)) - 1;
    // The clamp limits only the choice of key, not the number shown: step 12 uses the key of step
    // 10 and still passes 12 to the text.
    level_->Value = TranslateFormat(LevelKeys[std::clamp(step.Index, 0, last)], step.Index);
    const bool isDone = standing == Standing::Done;
    gauge_->SetFillAmount(isDone ? 1.f : fill);
    gaugeText_->Value = isDone ? std::string("-") : Format("{0:F1}%", fill * 100);
    rewardItem_->TrySetRewardInfo(step.Reward);
    getButton_->SetActive(standing == Standing::Claimable);
    getButton_->Action = std::move(claim);
    completeMark_->SetActive(isDone);
}

void AchievementPopupDialog::Describe(Fields<AchievementPopupDialog>& fields) {
    using Self = AchievementPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("AchievementPrefab", &Self::achievementPrefab_);
    fields.Add("ScrollView", &Self::scrollView_);
    fields.Add("RewardView", &Self::rewardView_);
    fields.Add("RewardParticle", &Self::rewardParticle_);
    fields.Add("RewardAnimation", &Self::rewardAnimation_);
    fields.Method("OnCloseRewardViewAction", &Self::OnCloseRewardViewAction);
}

Ref<AchievementPopupDialog> AchievementPopupDialog::OpenPopup(Action onClose) {
    return Open<AchievementPopupDialog>("AchievementPopupDialog", nullptr, std::move(onClose));
}

// Returns a result without a Step when the type has no steps, no status, or a claimed index that
// matches nothing. Callers must test Step before using it.
AchievementPopupDialog::Shown AchievementPopupDialog::ShownStep(AchievementType type) {
    const auto* steps = Workbook().FightModeConfigsManagement().GetAchievementList(type);
    if (!steps || steps->empty()) return {};
    const auto status = Logic().GetUserAchievementStatus(type);
    if (!status) return {};
    const int claimed = status->RewardIndex;
    Shown shown{.Count = status->Count};
    // Takes the first step above the claimed index, which relies on the steps being in ascending
    // order but allows gaps. With steps 1, 2 and 3, a claimed index of 1 gives step 2. A claimed
    // index of 3 finds none, so step 3 itself is shown as done.
    const auto next = std::ranges::find_if(*steps, [&](const auto& entry) { return entry.second->Index > claimed; });
    if (next != steps->end()) {
        shown.Step = next->second;
    } else if (const auto last = steps->Get(claimed)) {
        shown.Step = last;
    } else {
        return {};
    }
    shown.IsDone = claimed == shown.Step->Index;
    // Logic decides whether the reward may be taken; the count is not compared with the condition
    // here, as it serves only the gauge.
    shown.IsClaimable = Logic().AchievementRewardOffer(type, shown.Step->Index).IsAllowed();
    return shown;
}

bool AchievementPopupDialog::IsRewardAvailable() {
    // The app context is tested first because Logic() is used right after it.
    if (!AppContext::IsAvailable() || !Logic().HasGame()) return false;
    return std::ranges::any_of(Workbook().FightModeConfigsManagement().AchievementGroups(),
                               [](const auto& group) { return ShownStep(AchievementType(group.first)).IsClaimable; });
}

void AchievementPopupDialog::WhenCreated() {
    achievementFactory_.TryInit(achievementPrefab_);
    ListenToScroll(true);
}

void AchievementPopupDialog::WhenDestroyed() {
    ListenToScroll(false);
}

void AchievementPopupDialog::ListenToScroll(bool listen) {
    // Adding and removing build the same handler, so Remove can find what Add put in.
    const Event<Vec2>::Handler handler{this, &AchievementPopupDialog::OnScrollValueChanged};
    if (!listen) return scrollView_->Scrolled.Remove(handler);
    // Listening is switched on again at each closing of the reward view, often without having been
    // off. The test keeps the handler from being added twice.
    if (!scrollView_->Scrolled.Contains(handler)) scrollView_->Scrolled.Add(handler);
}

void AchievementPopupDialog::OnWillOpen() {
    rewardView_->SetActive(false);
    scrollView_->ScrollToTop();
    HideRewardParticle();
    GameDialog::OnWillOpen();
}

void AchievementPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Closing the dialog with the reward view still open must also restore the scroll listening
    // that OnClaim switched off.
    OnCloseRewardViewAction();
}

void AchievementPopupDialog::OnUpdateView() {
    if (!AppContext::IsAvailable() || !Logic().IsActiveLogic()) return;
    int index = 0;
    for (const auto& [type, steps] : Workbook().FightModeConfigsManagement().AchievementGroups()) {
        // The index moves on for every type, even one without a step to show, so a type keeps its
        // row between draws.
        OnUpdateAchivementPrefab(*achievementFactory_.GetAt(index++), AchievementType(type));
    }
    // Runs after the loop, once all rows have their content and place.
    Layout::Run(*scrollView_->Content);
}

void AchievementPopupDialog::OnUpdateAchivementPrefab(AchievementRow& row, AchievementType type) {
    using enum AchievementRow::Standing;
    const Shown shown = ShownStep(type);
    if (!shown.Step) return;
    const auto target = shown.Step->ConditionParm();
    // Divides as double, so large counts keep their precision until the final ratio. A count of
    // 150 for a target of 100 is held at 1, and a target of zero or less counts as full.
    const float fill =
        target > 0 ? std::clamp(static_cast<float>(static_cast<double>(shown.Count) / target), 0.f, 1.f) : 1.f;
    // Claimable is tested first and wins over Done.
    const auto standing = shown.IsClaimable ? Claimable : shown.IsDone ? Done : InProgress;
    // The action keeps the step it was drawn with, so a press claims what the row showed.
    row.Set(*shown.Step, fill, standing,
            {this, [this, cell = Ref<AchievementRow>(row), step = shown.Step] { OnClaim(cell, step); }});
    // A reached step leads the list; the others keep the order of their types.
    row.GetNode().SetSiblingIndex(shown.IsClaimable ? 0 : ToNumber(type));
}

void AchievementPopupDialog::OnClaim(Ref<AchievementRow> row, std::shared_ptr<const AchievementConfig> step) {
    // The particle is to stay on the row while the list settles.
    scrollView_->StopMovement();
    ListenToScroll(false);
    Logic().OnExecuteGetAchievementReward(step->AchievementType, step->Index,
                                          {this, [this, row, step](bool ok) {
                                               // A refused claim leaves the list and the reward
                                               // view as they are.
                                               if (!ok) return;
                                               // Stops the animation of an earlier claim before it
                                               // is played again.
                                               HideRewardParticle();
                                               // The row may be gone by the time the reply arrives.
                                               // Its position is read before OnUpdateView below,
                                               // which can move the row to another place in the
                                               // list.
                                               if (row) rewardParticle_->SetPosition(row->GetNode().Position());
                                               rewardParticle_->SetActive(true);
                                               rewardAnimation_->PlayDefault();
                                               // Uses the captured step, since after the claim
                                               // ShownStep moves on to the next one.
                                               OnOpenRewardView(*step);
                                               OnUpdateView();
                                           }});
}

void AchievementPopupDialog::OnOpenRewardView(const AchievementConfig& step) {
    // The view takes a list, so the single reward is passed as a span of one. The span points into
    // the step, which the caller must keep alive during the call.
    rewardView_->Show(std::span(&step.Reward, 1));
}

void AchievementPopupDialog::OnCloseRewardViewAction() {
    rewardView_->SetActive(false);
    ListenToScroll(true);
}

void AchievementPopupDialog::OnScrollValueChanged(Vec2) {
    HideRewardParticle();
}

void AchievementPopupDialog::HideRewardParticle() {
    rewardParticle_->SetActive(false);
    rewardAnimation_->Stop();
}

}  // namespace Quondel
