#pragma once

#include <memory>
#include <vector>

#include "config/progress/SingleStageRankingRewardConfig.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class AudioClip;
class ColumnLayout;
class CommonSingleRewardBoxUi;
class Image;
class ScrollView;
class Text;

/// A place on a chapter's ladder: a rival with its portrait, the stage that passes it and its reward, or the player.
class SingleStageRankRewardBoxUi final : public Component {
public:
    static void Describe(Fields<SingleStageRankRewardBoxUi>& fields);

    void TryInit(int chapter, std::shared_ptr<const SingleStageRankingRewardConfig> config);
    /// A rival's rank and whether it is still on the ladder, from the player's progress.
    void OnUpdateView();
    /// The rank shown, which is also the row's place in the list.
    int OutIndex() const { return outIndex_; }
    void ShowRank(int rank);
    void SetRewardGray(bool gray);
    const SingleStageRankingRewardConfig* Config() const { return config_.get(); }
    bool IsStageCleared() const;

private:
    void ShowPlayer();

    Ref<Text> index_;
    Ref<Text> name_;
    Ref<Text> requireScore_;
    Ref<Image> charIcon_;
    Ref<CommonSingleRewardBoxUi> rewardBoxUi_;
    Ref<Image> background_;
    std::shared_ptr<const SingleStageRankingRewardConfig> config_;
    int outIndex_ = -1;
    int chapter_ = 1;
};

/// A reward received in a climb, with its place in the list.
class RankRewardCell final : public Component {
public:
    static void Describe(Fields<RankRewardCell>& fields);

    void Set(const InGameRewardInfo& reward, int ordinal);

private:
    Ref<CommonSingleRewardBoxUi> reward_;
    Ref<Text> ordinal_;
};

/// A normal chapter's ladder of rivals with the player among them. Rivals passed since the last opening are claimed as
/// it opens: the player's row climbs past each, and the rewards are listed at the end.
class SingleStageRankRewardPopupDialog : public GameDialog {
public:
    static void Describe(Fields<SingleStageRankRewardPopupDialog>& fields);

    static Ref<SingleStageRankRewardPopupDialog> OpenPopup(int group, Action onClose = nullptr);
    /// Whether some rival of the chapter is passed and its reward not yet claimed.
    static bool IsRewardAvailable(int group);
    /// Below every rival before the first claim.
    static int PlayerRank(int group);

    void OnUpdateView() override;

private:
    void WhenCreated() override;
    void TryInit(int group);
    void OnWillOpen() override;
    void OnCloseRewardView();

    Routine DrawOnceLaidOut();
    void PlaceAroundPlayer();
    Routine OnUpdateRankListUi(int preRank, int curRank);
    void OnPlayerMoved();
    void Relayout();
    float RowStep() const;
    static void Play(const std::shared_ptr<AudioClip>& clip);

    Ref<SingleStageRankRewardBoxUi> boxUIPrefab_;
    Ref<SingleStageRankRewardBoxUi> userObj_;
    Ref<ScrollView> scrollView_;
    Ref<Node> contents_;
    Ref<Node> blockingImage_;
    Ref<Node> rewardView_;
    Ref<RankRewardCell> rewardViewBoxPrefab_;
    std::shared_ptr<AudioClip> rankChangeAudioClip_;
    std::shared_ptr<AudioClip> getRewardAudioClip_;
    InHierarchyPrefabFactory<SingleStageRankRewardBoxUi> boxUIs_;
    InHierarchyPrefabFactory<RankRewardCell> rewardUIs_;
    Ref<ColumnLayout> contentLayout_;
    bool isInited_ = false;
    int contentVisibleUiCount_ = 6;
    /// Rivals of the climb not yet passed.
    std::size_t queuedRows_ = 0;
    int currentGroup_ = 0;
};

}  // namespace Quondel
