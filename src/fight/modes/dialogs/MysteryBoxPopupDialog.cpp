/*
 * Runs a board of boxes that are opened for keys, and the dialog that reveals what a box held. The
 * board creates its cells once and refills them from the player's record in OnUpdateView. A press
 * goes through OnFireAcquire to the game logic, whose answer reaches OnOpened and opens the reward
 * dialog. When that box finished the board, the new board is drawn only after the reward dialog
 * closes, together with a refresh animation that a routine watches and then hides.
 */
#include "fight/modes/dialogs/MysteryBoxPopupDialog.h"

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/modes/dialogs/FightBossModePopupDialog.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

const MysteryBoxConfigManagement& Boxes() {
    return Workbook().MysteryBoxConfigs();
}

}  // namespace

// A box of the board

void MysteryBoxCell::Describe(Fields<MysteryBoxCell>& fields) {
    using Self = MysteryBoxCell;
    fields.Add("BoxImage", &Self::boxImage_);
    fields.Add("BoxImage2", &Self::boxImage2_);
    fields.Add("NewMark", &Self::newMark_);
    fields.Add("PriceText", &Self::priceText_);
    fields.Add("OpenButton", &Self::OpenButton);
    fields.Add("AcquireView", &Self::acquireView_);
}

void MysteryBoxCell::OnUpdateView(int phase, int index, int uniqueNum, bool isAcquire) {
    // Kept on the cell because the button's handler reads them at the time of the press.
    Index = index;
    UniqueNum = uniqueNum;
    IsAcquire = isAcquire;
    // The price depends on the phase as well as the box, so the same box can cost a different
    // amount on a later board.
    const int price = Boxes().GetBoxPrice(uniqueNum, phase);
    priceText_->Value = Format("{0:N0}", price);
    GameResources& resources = *AppContext::Resources();
    boxImage_->Sprite = resources.GetMysteryBoxIcon(uniqueNum);
    boxImage2_->Sprite = resources.GetMysteryBoxIcon(uniqueNum);
    acquireView_->SetActive(isAcquire);
    newMark_->SetActive(AsksRules::Logic().IsMysteryBoxMarked(index));
}

// The board

void MysteryBoxPopupDialog::Describe(Fields<MysteryBoxPopupDialog>& fields) {
    using Self = MysteryBoxPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("PhaseText", &Self::phaseText_);
    fields.Add("RefreshView", &Self::refreshView_);
    fields.Add("RefreshAnimation", &Self::refreshAnimation_);
    fields.Add("BoxPrefab", &Self::boxPrefab_);
    fields.Method("OnFireBossMode", &Self::OnFireBossMode);
}

Ref<MysteryBoxPopupDialog> MysteryBoxPopupDialog::OpenPopup() {
    return Open<MysteryBoxPopupDialog>("MysteryBoxPopupDialog");
}

bool MysteryBoxPopupDialog::IsPossibleReward() {
    // One affordable box is enough for true; an empty board gives false.
    const std::vector<int> board = Logic().TryGetMysteryBoxList();
    for (int i = 0; i < std::ssize(board); ++i) {
        if (Logic().IsMysteryBoxAffordable(i)) return true;
    }
    return false;
}

void MysteryBoxPopupDialog::WhenCreated() {
    boxList_.TryInit(boxPrefab_);
    const auto& system = Boxes().SystemConfig;
    // Without a system config the condition fails at once, and the board has no cells.
    for (int i = 0; system && i < system->BoxCount; ++i) {
        const Ref<MysteryBoxCell> cell = boxList_.Pop();
        // Set once for each cell. It reads the cell's current fields, so it still asks for the
        // right box after the board has been refilled, and it ignores a box already acquired.
        cell->OpenButton->Action = {this, [this, cell] {
                                        if (!cell->IsAcquire) OnFireAcquire(cell->Index, cell->UniqueNum);
                                    }};
        boxUIs_.push_back(cell);
    }
    // Paired with the Remove in WhenDestroyed, which must name the same object and method;
    // otherwise the time manager would keep a callback to a destroyed dialog.
    TimeManager::Instance().OnChangeUpdateDateDay.Add({this, &MysteryBoxPopupDialog::OnDayChanged});
}

void MysteryBoxPopupDialog::WhenDestroyed() {
    TimeManager::Instance().OnChangeUpdateDateDay.Remove({this, &MysteryBoxPopupDialog::OnDayChanged});
}

void MysteryBoxPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Hidden here because the routine that would have hidden it is stopped on the next line.
    refreshView_->SetActive(false);
    refresh_.Stop();
}

void MysteryBoxPopupDialog::OnUpdateView() {
    if (!IsVisible()) return;
    const std::vector<int> board = Logic().TryGetMysteryBoxList();
    const auto record = Logic().MysteryBoxInfo();
    // Without a board or a record the cells keep what they last showed.
    if (board.empty() || !record) return;
    phaseText_->Value = Format("{0}", record->Phase);
    // Stops at the shorter of the two: with 9 boxes and 6 cells, only the first 6 are drawn. The
    // index is the box's place on the board, which the record and the offers use too.
    for (int i = 0; i < std::ssize(board) && i < std::ssize(boxUIs_); ++i) {
        boxUIs_[i]->OnUpdateView(record->Phase, i, board[i], record->IsAcquired(i));
    }
}

void MysteryBoxPopupDialog::OnFireAcquire(int index, int uniqueNum) {
    // A box without a price, a free one, or a player who never held a key: the press does nothing.
    if (!Logic().IsMysteryBoxSoldForKeys(index)) return;
    // Only a shortage of keys gets a message here, recognised by the text key of the refusal.
    if (Logic().MysteryBoxOffer(index).Refusal == "shop/msg/notenough"_key) {
        MessageBox::ShowOKMessage(
            TranslateFormat("shop/msg/notenough"_key, Translate("item/10001/name"_key), std::string_view("열쇠")));
        return;
    }
    // The operation asks for the same offer, and refuses what it refuses.
    Logic().OnExecuteMysteryBoxGetReward(
        index, {this, [this, uniqueNum](const std::vector<InGameRewardInfo>& rewards, bool isChangePhase) {
                    OnOpened(uniqueNum, rewards, isChangePhase);
                }});
}

void MysteryBoxPopupDialog::OnOpened(int uniqueNum, const std::vector<InGameRewardInfo>& rewards, bool isChangePhase) {
    // No rewards means that nothing was opened, so neither the board nor a reward dialog is shown.
    if (rewards.empty() || !IsVisible()) return;
    // A finished board is replaced only behind the rewards, with its own animation.
    if (!isChangePhase) OnUpdateView();
    MysteryBoxRewardPopupDialog::OpenPopup(uniqueNum, rewards, {this, [this, isChangePhase] {
                                                                    if (!isChangePhase) return;
                                                                    // The view is switched on and the clip started
                                                                    // before the routine, which would otherwise find
                                                                    // nothing playing and hide the view at once. An
                                                                    // earlier routine is stopped first, so that it
                                                                    // cannot hide the view during the new animation.
                                                                    refreshView_->SetActive(true);
                                                                    refreshAnimation_->PlayDefault();
                                                                    refresh_.Stop();
                                                                    refresh_ = StartRoutine(OnRefresh());
                                                                    // Draws the new board while the refresh view is up.
                                                                    OnUpdateView();
                                                                }});
}

Routine MysteryBoxPopupDialog::OnRefresh() {
    while (refreshAnimation_ && refreshAnimation_->IsPlaying()) co_await NextFrame();
    // The references are tested again because the routine resumes over many frames.
    if (refreshView_) refreshView_->SetActive(false);
}

void MysteryBoxPopupDialog::OnFireBossMode() {
    // The board closes first, so the boss dialog does not open on top of it.
    CloseDialog();
    FightBossModePopupDialog::OpenPopup();
}

// What a box held

void MysteryBoxRewardCell::Describe(Fields<MysteryBoxRewardCell>& fields) {
    fields.Add("Icon", &MysteryBoxRewardCell::icon_);
    fields.Add("WeaponIconBG", &MysteryBoxRewardCell::weaponIconBG_);
    fields.Add("Num", &MysteryBoxRewardCell::num_);
}

void MysteryBoxRewardCell::Set(const InGameRewardInfo& reward) {
    if (reward.Reward == InGameRewardType::EquipItem) {
        if (const auto weapon = Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(reward.Identity)) {
            GameResources& resources = *AppContext::Resources();
            // A weapon is shown by the icon of its arrow, over a background chosen by its grade.
            icon_->Sprite = resources.GetEquipItemIconImage(weapon->ArrowId);
            weaponIconBG_->Sprite = resources.GetEquipItemBgImage(weapon->Grade);
            weaponIconBG_->SetActive(true);
        }
    } else {
        icon_->Sprite = RewardIcon(reward);
        // A reused cell may still show the background of a weapon.
        weaponIconBG_->SetActive(false);
    }
    num_->Value = Format("{0:N0}", reward.Count);
}

void MysteryBoxRewardPopupDialog::Describe(Fields<MysteryBoxRewardPopupDialog>& fields) {
    using Self = MysteryBoxRewardPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("RewardPrefab", &Self::rewardPrefab_);
    fields.Add("RewardView", &Self::rewardView_);
    fields.Add("ClosedBox", &Self::closedBox_);
    fields.Add("OpenedBox", &Self::openedBox_);
    fields.Method("OnFireOpen", &Self::OnFireOpen);
}

// The template follows the box number, so the reward dialog can differ from box to box.
std::string MysteryBoxRewardPopupDialog::TemplateOf(int boxUniqueNum) {
    return GameResources::MysteryBoxRewardTemplate(boxUniqueNum);
}

Ref<MysteryBoxRewardPopupDialog> MysteryBoxRewardPopupDialog::OpenPopup(int boxUniqueNum,
                                                                        const std::vector<InGameRewardInfo>& rewards,
                                                                        Action onClose) {
    const auto init = [&](MysteryBoxRewardPopupDialog& dialog) { dialog.TryInit(rewards); };
    // The number goes into the dialog's name with at least two digits: box 3 gives
    // MysteryBoxRewardPopupDialog_03.
    return OpenFrom<MysteryBoxRewardPopupDialog>(
        TemplateOf(boxUniqueNum), Format("MysteryBoxRewardPopupDialog_{0:D2}", boxUniqueNum), init, std::move(onClose));
}

void MysteryBoxRewardPopupDialog::WhenCreated() {
    rewardUIs_.TryInit(rewardPrefab_);
    // The rewards stay hidden until the player opens the box.
    rewardView_->SetActive(false);
}

void MysteryBoxRewardPopupDialog::TryInit(const std::vector<InGameRewardInfo>& rewards) {
    // Fills the cells while the box is still closed; OnFireOpen only has to reveal them.
    for (const InGameRewardInfo& reward : rewards) rewardUIs_.Pop()->Set(reward);
}

void MysteryBoxRewardPopupDialog::OnFireOpen() {
    ShowOpened(true);
}

void MysteryBoxRewardPopupDialog::ShowOpened(bool opened) {
    // The closed box and the opened one are never active together after this, and the rewards
    // appear with the opened one.
    closedBox_->SetActive(!opened);
    openedBox_->SetActive(opened);
    rewardView_->SetActive(opened);
}

void MysteryBoxRewardPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // TryInit only adds cells, so without this the next opening would list the old rewards along
    // with the new.
    rewardUIs_.DoCleanup();
    // Leaves the box closed again for the next opening.
    ShowOpened(false);
}

}  // namespace Quondel
