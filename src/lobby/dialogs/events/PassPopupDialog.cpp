/*
 * Shows one pass group as a column of step rows, each with a free and a paid reward, and claims
 * them. TryInit stores the group and builds the rows, and has to run before DrawRows, which looks
 * everything up by that group. DrawRows then sets each row's state from the player's pass record,
 * and a successful claim returns through OnUpdateView, so the rows are drawn again from that
 * record. Rows and steps are matched by position alone, so the order in which rows are built
 * matters.
 */
#include "lobby/dialogs/events/PassPopupDialog.h"

#include <stdexcept>

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "base/Parse.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/ui/UIExtensions.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/GhostCaptureRewardCells.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {
namespace {

constexpr float ScrollSeconds = 0.35f;

// The order of the two tests matters: the rules are asked for only once the app context is known
// to exist.
bool IsRulesUp() {
    return AppContext::IsAvailable() && AsksRules::Logic().IsActiveLogic();
}

const RowMap<PassRewardConfig>* StepsOf(int group) {
    return Workbook().FightModeConfigsManagement().GetPassGroupRewardList(group);
}

}  // namespace

void PassTrackCell::Describe(Fields<PassTrackCell>& fields) {
    fields.Add("Reward", &PassTrackCell::reward_);
    fields.Add("Animation", &PassTrackCell::animation_);
    fields.Add("Get", &PassTrackCell::get_);
    fields.Add("Clear", &PassTrackCell::clear_);
}

void PassTrackCell::SetReward(const InGameRewardInfo& reward) {
    reward_->TrySetRewardInfo(reward);
}

// Received wins over reached. With isReceived false and isReached true the clip plays and the
// button works; with both true only the received mark shows; with both false all three are hidden.
void PassTrackCell::SetState(bool isReceived, bool isReached, Action claim) {
    clear_->SetActive(isReceived);
    const bool isOffered = !isReceived && isReached;
    // Hidden as well, since a stopped clip leaves its last pose.
    animation_->SetActive(isOffered);
    animation_->SetEnabled(isOffered);
    if (isOffered) {
        animation_->PlayDefault();
    } else {
        animation_->Stop();
    }
    get_->SetActive(isOffered);
    // Clearing the action keeps a claim from an earlier draw from staying on a button that no
    // longer offers one.
    get_->Action = isOffered ? std::move(claim) : nullptr;
}

void PassRowCell::Describe(Fields<PassRowCell>& fields) {
    fields.Add("FreePass", &PassRowCell::FreePass);
    fields.Add("CashPass", &PassRowCell::CashPass);
    fields.Add("Dis", &PassRowCell::lockedView_);
    fields.Add("DisText", &PassRowCell::lockedText_);
    fields.Add("ON", &PassRowCell::reachedView_);
    fields.Add("ONText", &PassRowCell::reachedText_);
}

void PassRowCell::SetStep(const PassRewardConfig& step) {
    // Both views get the same text, so SetReached only has to swap which one is visible.
    lockedText_->Value = reachedText_->Value = step.ConditionString();
    FreePass->SetReward(step.FreeReward);
    CashPass->SetReward(step.PaidReward);
}

void PassRowCell::SetReached(bool isReached) {
    lockedView_->SetActive(!isReached);
    reachedView_->SetActive(isReached);
}

void PassPopupDialog::Describe(Fields<PassPopupDialog>& fields) {
    using Self = PassPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("RewardBoxPrefab", &Self::rewardBoxPrefab_);
    fields.Add("RewardView", &Self::rewardView_);
    fields.Add("RewardScrollView", &Self::rewardScrollView_);
    fields.Add("OpenTime", &Self::openTime_).Optional();
    fields.Add("CloseTime", &Self::closeTime_).Optional();
    fields.Method("OnCloseRewardView", &Self::OnCloseRewardView);
}

void PassPopupDialog::WhenCreated() {
    OpenTime = openTime_;
    CloseTime = closeTime_;
}

Ref<PassPopupDialog> PassPopupDialog::OpenPopup(int group, Action closeCallBack) {
    // The group is padded to two digits in the dialog's name: group 3 gives "PassPopupDialog03".
    return OpenFrom<PassPopupDialog>(
        GameResources::PassPopupTemplate(group), Format("PassPopupDialog{0:D2}", group),
        [group](PassPopupDialog& dialog) { dialog.TryInit(group); }, std::move(closeCallBack));
}

Ref<PassPopupDialog> PassPopupDialog::OpenPopup(const std::string& groupNum) {
    const std::optional<int> group = ParseInt(groupNum);
    if (!group) throw std::invalid_argument("a pass group must be a whole number, not \"" + groupNum + "\"");
    return OpenPopup(*group);
}

void PassPopupDialog::TryInit(int group) {
    if (!IsRulesUp()) return;
    currentGroup_ = group;
    const auto* steps = StepsOf(group);
    if (!steps) return CloseDialog();
    // Rows are built once; without this a second call would pop another full set on top of the
    // first.
    if (isInitialized_) return;
    rewardListUis_.TryInit(rewardBoxPrefab_);
    // Rows are popped in the order of the map, and DrawRows counts on that when it numbers them
    // from 1.
    for (const auto& [index, step] : *steps) rewardListUis_.Pop()->SetStep(*step);
    isInitialized_ = true;
}

void PassPopupDialog::OnWillOpen() {
    rewardView_->SetActive(false);
    RefreshWhileOpen(Logic().OnUpdateItemPurchase());
    Ref<PassRowCell> first;
    // This draw sets the row states before the dialog shows. Its `first` goes unused, because the
    // routine draws again and scrolls once positions are known.
    if (DrawRows(first)) StartRoutine(ScrollOnceLaidOut());
}

Routine PassPopupDialog::ScrollOnceLaidOut() {
    co_await EndOfFrame();
    // The dialog may have been hidden or begun closing during the wait, so both are checked before
    // drawing.
    if (IsVisible() && !IsActiveCloseAction()) OnUpdateView();
}

void PassPopupDialog::OnUpdateView() {
    Ref<PassRowCell> first;
    if (DrawRows(first)) ScrollOnto(first);
}

bool PassPopupDialog::DrawRows(Ref<PassRowCell>& first) {
    if (!IsRulesUp()) return false;
    const auto* steps = StepsOf(currentGroup_);
    const auto pass = Logic().GetUserPassInfo(currentGroup_);
    // An unknown group, a group without steps and a missing pass record all end here, and false
    // tells the callers not to scroll.
    if (!steps || steps->empty() || !pass) {
        Toast("error/invailddata"_key);
        CloseDialog();
        return false;
    }
    int index = 1;
    rewardListUis_.ForEach([&](PassRowCell& row) {
        // Row k shows the step of index k.
        const auto step = steps->Get(index++);
        if (!step) return;
        // A row waits while either track is unreceived, whether or not its step is reached. If
        // steps 1 and 2 are fully received and step 3 has only its free reward taken, `first` is
        // row 3.
        const bool isWaiting =
            !pass->CheckRewardReceiveStatus(false, step->Index) || !pass->CheckRewardReceiveStatus(true, step->Index);
        if (!first && isWaiting) first = Ref<PassRowCell>(row);
        TryUpdatePassInfo(row, *step);
    });
    return true;
}

void PassPopupDialog::ScrollOnto(const Ref<PassRowCell>& first) {
    if (first) {
        // An empty `first` means no row is waiting, and the list then goes to its top.
        PX::UI::UIExtensions::GlideToCentre(*rewardScrollView_, first->GetNode(), ScrollSeconds);
    } else {
        rewardScrollView_->ScrollToTop();
    }
}

void PassPopupDialog::TryUpdatePassInfo(PassRowCell& row, const PassRewardConfig& step) {
    const auto pass = Logic().GetUserPassInfo(step.Group);
    if (!pass) return;
    const bool isReached = Logic().GetPassRewardAvailable(step.Index, step.Group);
    row.SetReached(isReached);
    // The action keeps the group and index, not a reference to the step, and looks the step up
    // again when pressed. If it is not found, nothing is claimed.
    const auto claim = [this, group = step.Group, index = step.Index](bool paid) -> Action {
        return {this, [this, group, index, paid] {
                    if (const auto step = Workbook().FightModeConfigsManagement().GetPassConfigByIndex(group, index))
                        TryGetPassReward(*step, paid);
                }};
    };
    row.FreePass->SetState(pass->CheckRewardReceiveStatus(false, step.Index), isReached, claim(false));
    row.CashPass->SetState(pass->CheckRewardReceiveStatus(true, step.Index), isReached, claim(true));
}

void PassPopupDialog::TryGetPassReward(const PassRewardConfig& step, bool paid) {
    // Copied so that the callback has its own reward and does not depend on `step` still being
    // there when the result arrives.
    const InGameRewardInfo reward = paid ? step.PaidReward : step.FreeReward;
    Logic().TryGetStageClearPassReward(paid, step, {this, [this, reward](bool ok) {
                                                        // A refused claim leaves the reward view and the
                                                        // rows as they were.
                                                        if (!ok) return;
                                                        // Hidden first, so that it appears afresh.
                                                        rewardView_->SetActive(false);
                                                        rewardView_->Show(std::span(&reward, 1));
                                                        // Marks the reward as received and scrolls on to the
                                                        // next waiting row.
                                                        OnUpdateView();
                                                    }});
}

void PassPopupDialog::OnCloseRewardView() {
    rewardView_->SetActive(false);
}

}  // namespace Quondel
