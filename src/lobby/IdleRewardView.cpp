/*
 * Draws the idle reward pile from the status that the game logic holds. OnUpdateView is the
 * centre: it runs at creation, on the logic's idle reward event and as the callback given to the
 * claim dialog, and it hides every unit before it shows what the drops call for. The two OnExecute
 * methods are bound by name in Describe. The flag for the alarm lives in the logic, not in the
 * view.
 */
#include "lobby/IdleRewardView.h"

#include <algorithm>
#include <array>

#include "engine/animation/ClipPlayer.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/GetIdleRewardPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

/// The totals of drops from which each glow shows.
constexpr std::array GlowDrops{1, 50, 100};
// A gold unit stands for six drops, rounded down: 17 drops show 2 units, and 5 show none.
constexpr int DropsPerCoin = 6;
constexpr int AlarmDrops = 30;

// Turns units on from the front and none off, so the pile must be hidden first. A count beyond the
// pile's size shows the whole pile.
void ShowFirst(const std::vector<Ref<Node>>& pile, int count) {
    for (int i = 0; i < count && i < std::ssize(pile); ++i) pile[i]->SetActive(true);
}

// A reward without a ghost config, or whose ghost has no collection, counts for neither grade.
int CountGhosts(const std::vector<InGameRewardInfo>& rewards, GradePosition grade) {
    return static_cast<int>(std::ranges::count_if(rewards, [grade](const InGameRewardInfo& reward) {
        const auto ghost = Workbook().FindGhostConfig(reward.Identity);
        return ghost && ghost->Collection() && ghost->Collection()->Grade == grade;
    }));
}

}  // namespace

void IdleRewardView::Describe(Fields<IdleRewardView>& fields) {
    fields.Add("Golds", &IdleRewardView::golds_);
    fields.Add("Jewels", &IdleRewardView::jewels_);
    fields.Add("Skeins", &IdleRewardView::skeins_);
    fields.Add("GhostRankBObjs", &IdleRewardView::ghostsB_);
    fields.Add("GhostRankCObjs", &IdleRewardView::ghostsC_);
    fields.Add("Particles", &IdleRewardView::glows_);
    fields.Add("GetRewardButton", &IdleRewardView::getRewardButton_);
    fields.Add("AlarmView", &IdleRewardView::alarmView_);
    fields.Add("GetEffect", &IdleRewardView::getEffect_);
    fields.Method("OnExecutePlayAnimation", &IdleRewardView::OnExecutePlayAnimation);
    fields.Method("OnExecuteGetIdleReward", &IdleRewardView::OnExecuteGetIdleReward);
}

void IdleRewardView::WhenCreated() {
    Logic().OnUpdateIdleRewardInfo().Add({this, &IdleRewardView::OnUpdateView});
    OnUpdateView();
}

void IdleRewardView::OnUpdateView() {
    for (const Pile* pile : {&golds_, &jewels_, &skeins_, &ghostsB_, &ghostsC_, &glows_}) {
        for (const Ref<Node>& unit : *pile) unit->SetActive(false);
    }
    getEffect_->SetActive(false);
    getRewardButton_->SetInteractable(false);

    const auto status = Logic().GetIdleRewardStatus();
    // Without a status the pile stays empty and the button off, while the alarm view keeps its
    // state.
    if (!status) return;
    ShowFirst(ghostsB_, CountGhosts(status->GhostRewards, GradePosition::B));
    ShowFirst(ghostsC_, CountGhosts(status->GhostRewards, GradePosition::C));
    for (const auto& [group, drops] : status->GroupCount) ShowDrops(group, drops);

    const int total = status->CurrentRewardCount();
    // One glow for each threshold reached: a total of 60 passes 1 and 50 but not 100, so two glows
    // show.
    ShowFirst(glows_, static_cast<int>(std::ranges::count_if(GlowDrops, [total](int from) { return total >= from; })));
    getRewardButton_->SetInteractable(total > 0);
    ShowAlarm(total);
}

// The group's first row picks the pile for all its drops. A group without rows shows nothing.
void IdleRewardView::ShowDrops(int group, int drops) {
    const auto rows = Workbook().FightModeConfigsManagement().GetIdleRewardListByGroup(group);
    if (rows.empty()) return;
    switch (rows.front()->Reward.AsPossession()) {
        case PossessionType::None: return;
        case PossessionType::Gold: return ShowFirst(golds_, drops / DropsPerCoin);
        case PossessionType::Jewel: return ShowFirst(jewels_, drops);
        case PossessionType::Skein: return ShowFirst(skeins_, drops);
        default: return ShowFirst(golds_, drops);
    }
}

void IdleRewardView::ShowAlarm(int totalDrops) {
    bool& wasShown = Logic().IsShowIdleViewAlarm;
    // At 30 drops with the flag unset the alarm shows and sets the flag, so the next redraw hides
    // it.
    const bool show = totalDrops >= AlarmDrops && !wasShown;
    wasShown |= show;
    alarmView_->SetActive(show);
}

void IdleRewardView::OnExecutePlayAnimation() {
    getEffect_->SetActive(true);
    GetNode().At<ClipPlayer>("").PlayDefault();
}

void IdleRewardView::OnExecuteGetIdleReward() {
    GetIdleRewardPopupDialog::OpenPopup({this, &IdleRewardView::OnUpdateView});
}

}  // namespace Quondel
