/*
 * Draws one chapter's ladder as a column of rows, rivals and player together, and plays the climb
 * when rewards are claimed. OnWillOpen clears what the last opening left and starts
 * DrawOnceLaidOut, which ends in OnUpdateView. That refreshes the rows, then either centres the
 * list on the player or claims and runs OnUpdateRankListUi, whose tweens call OnPlayerMoved. The
 * shown ranks tie these steps together: they double as sibling indices, and they decide which rows
 * stay visible and which rivals are passed.
 */
#include "lobby/dialogs/events/SingleStageRankRewardPopupDialog.h"

#include <algorithm>
#include <deque>

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "config/ConfigContext.h"
#include "config/hero/HeroCharacterConfig.h"
#include "config/resources/GameResources.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/audio/AudioFx.h"
#include "framework/ui/UIExtensions.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {
namespace {

// The climb also waits this long after starting a step, so the next one begins when the tweens
// have had their full time.
constexpr float MoveSeconds = 0.35f;
constexpr float RewardSeconds = 0.18f;
/// How far from the player rivals stay shown when nothing is claimed.
constexpr int ShownAround = 20;
/// The window kept during a climb, exclusive at both ends.
constexpr int ClimbAbove = 10;
// With the player arriving at rank 20, rows 11 to 49 stay.
constexpr int ClimbBelow = 30;
/// A finished chapter whose stage count is not known.
constexpr int UnknownStageCount = 500;

const RowMap<SingleStageRankingRewardConfig>* LadderOf(int group) {
    return Workbook().FightModeConfigsManagement().GetSingleStageRankingRewardByGroup(group);
}

NetClientLogic& Rules() {
    return AsksRules::Logic();
}

/// Equal kinds are summed into one entry, which moves to the end.
void AddMerged(std::vector<InGameRewardInfo>& rewards, const InGameRewardInfo& reward) {
    // Summed in a copy, because erase invalidates `same`. A list of A 100, B 5 that receives A 50
    // becomes B 5, A 150.
    InGameRewardInfo merged{reward.Reward, reward.Identity, reward.Count};
    const auto same = std::ranges::find_if(rewards, [&](const InGameRewardInfo& listed) {
        return listed.Reward == reward.Reward && listed.Identity == reward.Identity;
    });
    if (same != rewards.end()) {
        merged.Count += same->Count;
        rewards.erase(same);
    }
    rewards.push_back(merged);
}

}  // namespace

void SingleStageRankRewardBoxUi::Describe(Fields<SingleStageRankRewardBoxUi>& fields) {
    using Self = SingleStageRankRewardBoxUi;
    fields.Add("Index", &Self::index_);
    fields.Add("Name", &Self::name_);
    fields.Add("RequireScore", &Self::requireScore_);
    fields.Add("CharIcon", &Self::charIcon_);
    fields.Add("RewardBoxUi", &Self::rewardBoxUi_);
    fields.Add("Background", &Self::background_);
}

// A null config marks the player's own row, which ShowPlayer fills and OnUpdateView skips.
void SingleStageRankRewardBoxUi::TryInit(int chapter, std::shared_ptr<const SingleStageRankingRewardConfig> config) {
    chapter_ = chapter;
    config_ = std::move(config);
    SetActive(true);
    if (!config_) return ShowPlayer();
    ShowRank(config_->Rank);
    requireScore_->Value = TranslateFormat("rank/fmt/stage"_key, config_->Stage);
    charIcon_->Sprite = GameResources::Instance()->GetSingleStageGhostIcon(config_->GhostNumber);
    rewardBoxUi_->TrySetRewardInfo(config_->Reward());
    name_->Value = config_->Name();
    background_->SetEnabled(true);
}

void SingleStageRankRewardBoxUi::ShowPlayer() {
    ShowRank(SingleStageRankRewardPopupDialog::PlayerRank(chapter_));
    const auto hero = Workbook().FightModeConfigsManagement().FindHeroConfig(Rules().ActiveHeroNumber());
    name_->Value = hero ? hero->Name() : std::string();
    const auto progress = Rules().FightNormalInfo();
    int stage = progress->StageNumber;
    // The progress record holds the stage of the current chapter only, so an earlier chapter shows
    // its full stage count instead.
    if (chapter_ < progress->ChapterNumber) {
        const auto chapter =
            Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightNormal, chapter_);
        stage = chapter ? chapter->MaxStageCount : UnknownStageCount;
    }
    requireScore_->Value = TranslateFormat("rank/fmt/stage"_key, stage);
    rewardBoxUi_->SetActive(false);
    background_->SetEnabled(false);
}

void SingleStageRankRewardBoxUi::ShowRank(int rank) {
    outIndex_ = rank;
    index_->Value = ToString(rank);
}

bool SingleStageRankRewardBoxUi::IsStageCleared() const {
    return config_ && Rules().GetIsStageCleared(config_->Chapter, config_->Stage);
}

void SingleStageRankRewardBoxUi::SetRewardGray(bool gray) {
    rewardBoxUi_->SetAsGrayMaterial(gray);
}

void SingleStageRankRewardBoxUi::OnUpdateView() {
    if (!config_) return;
    SetRewardGray(false);
    // The player stands above a rival once its stage is behind them.
    ShowRank(config_->Rank + (IsStageCleared() ? 1 : 0));
    // With a claimed index of 3, rows with Index 1 to 3 hide. PlaceAroundPlayer may show them
    // again.
    SetActive(Rules().GetCurrentHeroSingleStageRewardIndex(chapter_) < config_->Index);
    GetNode().SetSiblingIndex(outIndex_);
}

void RankRewardCell::Describe(Fields<RankRewardCell>& fields) {
    fields.Add("Reward", &RankRewardCell::reward_);
    fields.Add("Ordinal", &RankRewardCell::ordinal_);
}

void RankRewardCell::Set(const InGameRewardInfo& reward, int ordinal) {
    reward_->TrySetRewardInfo(reward);
    ordinal_->Value = ToString(ordinal);
}

void SingleStageRankRewardPopupDialog::Describe(Fields<SingleStageRankRewardPopupDialog>& fields) {
    using Self = SingleStageRankRewardPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("BoxUIPrefab", &Self::boxUIPrefab_);
    fields.Add("UserObj", &Self::userObj_);
    fields.Add("ScrollView", &Self::scrollView_);
    fields.Add("Contents", &Self::contents_);
    fields.Add("BlockingImage", &Self::blockingImage_);
    fields.Add("RewardView", &Self::rewardView_);
    fields.Add("RewardViewBoxPrefab", &Self::rewardViewBoxPrefab_);
    fields.Add("RankChangeAudioClip", &Self::rankChangeAudioClip_);
    fields.Add("GetRewardAudioClip", &Self::getRewardAudioClip_);
    // The class never calls this method itself; it is reached through the name registered here.
    fields.Method("OnCloseRewardView", &Self::OnCloseRewardView);
}

// The name carries the group, padded to two digits: group 3 ends in 03.
Ref<SingleStageRankRewardPopupDialog> SingleStageRankRewardPopupDialog::OpenPopup(int group, Action onClose) {
    return OpenFrom<SingleStageRankRewardPopupDialog>(
        GameResources::StageRankRewardTemplate(group), Format("SingleStageRankRewardPopupDialog{0:D2}", group),
        [group](SingleStageRankRewardPopupDialog& dialog) { dialog.TryInit(group); }, std::move(onClose));
}

bool SingleStageRankRewardPopupDialog::IsRewardAvailable(int group) {
    // The order matters: the rules are asked only once an app context and a game exist, and
    // otherwise the answer is false.
    const auto* ladder = AppContext::IsAvailable() && Rules().HasGame() ? LadderOf(group) : nullptr;
    if (!ladder) return false;
    const int claimed = Rules().GetCurrentHeroSingleStageRewardIndex(group);
    return std::ranges::any_of(*ladder, [&](const auto& entry) {
        const auto& rival = *entry.second;
        return rival.Index > claimed && Rules().GetIsStageCleared(rival.Chapter, rival.Stage);
    });
}

int SingleStageRankRewardPopupDialog::PlayerRank(int group) {
    const auto* ladder = LadderOf(group);
    const int rivals = ladder ? static_cast<int>(ladder->size()) : 0;
    // With 50 rivals and nothing claimed the player is 51st; a claimed index of 3 gives 48.
    return rivals - Rules().GetCurrentHeroSingleStageRewardIndex(group) + 1;
}

void SingleStageRankRewardPopupDialog::WhenCreated() {
    contentLayout_ = contents_->Get<ColumnLayout>();
}

void SingleStageRankRewardPopupDialog::TryInit(int group) {
    // Rows are built once, so a later call changes nothing, even for another group. Without an app
    // context isInited_ stays false, and OnUpdateView then closes the dialog.
    if (!AppContext::IsAvailable() || isInited_) return;
    currentGroup_ = group;
    boxUIs_.TryInit(boxUIPrefab_);
    rewardUIs_.TryInit(rewardViewBoxPrefab_);
    if (const auto* ladder = LadderOf(group)) {
        for (const auto& [index, rival] : *ladder) boxUIs_.Pop()->TryInit(group, rival);
    }
    userObj_->TryInit(group, nullptr);
    isInited_ = true;
}

void SingleStageRankRewardPopupDialog::OnWillOpen() {
    // A climb cut short by closing leaves the rows placed by hand and the player's rank behind.
    blockingImage_->SetActive(false);
    contentLayout_->SetEnabled(true);
    rewardView_->SetActive(false);
    rewardUIs_.DoCleanup();
    if (isInited_) userObj_->TryInit(currentGroup_, nullptr);
    StartRoutine(DrawOnceLaidOut());
}

// Waits out the frame so that the viewport has its size when OnUpdateView counts the rows that
// fit. The dialog may be closing by then, hence the test.
Routine SingleStageRankRewardPopupDialog::DrawOnceLaidOut() {
    co_await EndOfFrame();
    if (IsVisible() && !IsActiveCloseAction()) OnUpdateView();
}

float SingleStageRankRewardPopupDialog::RowStep() const {
    return boxUIPrefab_->GetNode().Size().y + contentLayout_->Gap;
}

void SingleStageRankRewardPopupDialog::Relayout() {
    Layout::Run(*contents_);
}

void SingleStageRankRewardPopupDialog::OnUpdateView() {
    if (!isInited_) return CloseDialog();
    boxUIs_.ForEach([](SingleStageRankRewardBoxUi& row) { row.OnUpdateView(); });
    Relayout();
    // A viewport of 650 with a step of 100 counts 6 rows. The minimum is 1, because a count of 0
    // would keep the climb from animating any row.
    contentVisibleUiCount_ = std::max(1, static_cast<int>(scrollView_->Viewport().Size().y / RowStep()));
    scrollView_->SetVerticalPosition(0);

    if (!IsRewardAvailable(currentGroup_)) return PlaceAroundPlayer();
    // Taken before the claim, which moves the index PlayerRank reads. The answer asks for the rank
    // again to learn where the climb ends.
    const int preRank = PlayerRank(currentGroup_);
    Rules().OnExecuteSingleStageRankReward(currentGroup_,
                                           {this, [this, preRank](bool ok) {
                                                if (!ok) return Tell("error/default"_key);
                                                StartRoutine(OnUpdateRankListUi(preRank, PlayerRank(currentGroup_)));
                                            }});
}

// With the player at rank 30, rows 10 to 50 show. This overrides the visibility OnUpdateView set,
// so claimed rivals close to the player come back, with their rewards in grey.
void SingleStageRankRewardPopupDialog::PlaceAroundPlayer() {
    const int player = userObj_->OutIndex();
    userObj_->GetNode().SetSiblingIndex(player);
    boxUIs_.ForEach([player](SingleStageRankRewardBoxUi& row) {
        const bool isShown = std::abs(row.OutIndex() - player) <= ShownAround;
        row.SetActive(isShown);
        if (isShown) row.SetRewardGray(row.OutIndex() > player);
    });
    Relayout();
    scrollView_->CentreOn(userObj_->GetNode());
}

Routine SingleStageRankRewardPopupDialog::OnUpdateRankListUi(int preRank, int curRank) {
    blockingImage_->SetActive(true);
    std::deque<Ref<SingleStageRankRewardBoxUi>> queue;
    std::vector<InGameRewardInfo> rewards;
    // Off while the tweens place rows by hand, or the layout could pull them back to their slots.
    contentLayout_->SetEnabled(false);

    boxUIs_.ForEach([&](SingleStageRankRewardBoxUi& row) {
        if (row.OutIndex() <= curRank - ClimbAbove || row.OutIndex() >= curRank + ClimbBelow) row.SetActive(false);
        // A cleared rival shows its rank plus one, so the first one to claim shares the player's
        // rank: with 50 rivals and nothing claimed, rank 50 shows as 51, equal to preRank. Where
        // ranks fall as Index rises, rivals claimed earlier show a larger number and are left out.
        if (row.OutIndex() > preRank || !row.IsStageCleared()) return;
        queue.emplace_back(row);
        AddMerged(rewards, row.Config()->Reward());
    });

    Node& player = userObj_->GetNode();
    player.SetSiblingIndex(userObj_->OutIndex() - 1);
    const float step = RowStep();
    while (!queue.empty()) {
        const Ref<SingleStageRankRewardBoxUi> passed = queue.front();
        queue.pop_front();
        // Set before the tween starts, as OnPlayerMoved reads it to choose how to scroll.
        queuedRows_ = queue.size();
        if (!passed) continue;
        // Only the tail of a long climb is animated. With 6 visible rows a step moves when fewer
        // than 12 rivals remain after it, so at most the last 12 take 0.35 s each and earlier ones
        // pass at once.
        if (passed->IsActiveInHierarchy() && queue.size() < 2 * static_cast<std::size_t>(contentVisibleUiCount_)) {
            Node& rival = passed->GetNode();
            const float rivalY = rival.LocalPosition().y;
            Tweens::MoveLocalY(player, rivalY, MoveSeconds)
                .OnComplete({this, &SingleStageRankRewardPopupDialog::OnPlayerMoved});
            Tweens::MoveLocalY(rival, rivalY - step, MoveSeconds).OnComplete({this, [passed] {
                                                                                  if (passed)
                                                                                      passed->SetRewardGray(true);
                                                                              }});
            Play(rankChangeAudioClip_);
            player.SetSiblingIndex(userObj_->OutIndex());
            co_await WaitSeconds(MoveSeconds);
        } else {
            // OnPlayerMoved lowers the rank after an animated step; with no tween it is done here.
            // Each rival costs one rank either way, so 51 with 20 passed ends at 31.
            userObj_->ShowRank(userObj_->OutIndex() - 1);
            passed->SetRewardGray(true);
        }
    }

    queuedRows_ = 0;
    player.SetSiblingIndex(userObj_->OutIndex());
    // Turned on after the player's sibling index is final, then given the rest of the frame to
    // place the rows before the scroll aims at the player.
    contentLayout_->SetEnabled(true);
    co_await EndOfFrame();
    PX::UI::UIExtensions::GlideToCentre(*scrollView_, player, MoveSeconds);
    rewardView_->SetActive(true);
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i) {
        const Ref<RankRewardCell> cell = rewardUIs_.Pop();
        // Each cell enters at place 1 and pushes earlier ones down, so numbers are dealt from the
        // end: three rewards appear as 3, 2, 1 and read 1, 2, 3 downwards.
        cell->Set(rewards[i], count - i);
        cell->GetNode().SetSiblingIndex(1);
        Play(getRewardAudioClip_);
        co_await WaitSeconds(RewardSeconds);
    }
    Relayout();
    blockingImage_->SetActive(false);
}

void SingleStageRankRewardPopupDialog::OnPlayerMoved() {
    userObj_->ShowRank(userObj_->OutIndex() - 1);
    Node& player = userObj_->GetNode();
    // The list follows the player once it climbs out of sight. While many rivals are still ahead, it leaps so that the
    // player stands at the foot of the view, with a viewful of them above.
    if (PX::UI::UIExtensions::Overlaps(player, scrollView_->Viewport())) return;
    if (queuedRows_ > static_cast<std::size_t>(contentVisibleUiCount_ / 2)) {
        // Local y falls down the list. With the player at -2000, a step of 100 and 6 visible rows,
        // the content goes to 1400; near the top the clamp holds it at 0.
        const float top = -player.LocalPosition().y - RowStep() * static_cast<float>(contentVisibleUiCount_);
        Tweens::MoveAnchoredY(*scrollView_->Content, std::max(0.f, top), MoveSeconds);
    } else {
        PX::UI::UIExtensions::GlideToCentre(*scrollView_, player, MoveSeconds);
    }
}

void SingleStageRankRewardPopupDialog::OnCloseRewardView() {
    rewardView_->SetActive(false);
}

void SingleStageRankRewardPopupDialog::Play(const std::shared_ptr<AudioClip>& clip) {
    // Without a clip or an effects instance the step is silent and the climb goes on.
    if (const Ref<AudioFx> effects = AudioFx::Instance(); effects && clip)
        effects->Play(clip, AudioFx::EffectChannel, 1);
}

}  // namespace Quondel
