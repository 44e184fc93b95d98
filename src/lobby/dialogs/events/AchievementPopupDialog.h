#pragma once

#include "config/progress/AchievementConfig.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class ClipPlayer;
class CommonSingleRewardBoxUi;
class Image;
class RewardRevealView;
class ScrollView;
class Text;

/// One achievement type: its next step, how far the player is towards it, what it pays, and its claim button or the
/// mark that every step is taken.
class AchievementRow final : public Component {
public:
    enum class Standing { InProgress, Claimable, Done };

    static void Describe(Fields<AchievementRow>& fields);

    /// `fill` is the share of the step's target reached, from 0 to 1.
    void Set(const AchievementConfig& step, float fill, Standing standing, Action claim);

private:
    Ref<Text> info_;
    Ref<Text> level_;
    Ref<Image> gauge_;
    Ref<Text> gaugeText_;
    Ref<CommonSingleRewardBoxUi> rewardItem_;
    Ref<ButtonControl> getButton_;
    Ref<Node> completeMark_;
};

/// Every achievement type with the player's progress towards its next step. A reached step is claimed here, and what
/// it paid is shown over the list.
class AchievementPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/AchievementPopup";

    static void Describe(Fields<AchievementPopupDialog>& fields);

    static Ref<AchievementPopupDialog> OpenPopup(Action onClose = nullptr);
    /// Whether some type has a step that is reached and not yet claimed.
    static bool IsRewardAvailable();

    void OnUpdateView() override;

private:
    /// The step a type's row shows: the first one not yet claimed, or the last one once all are.
    struct Shown {
        std::shared_ptr<const AchievementConfig> Step;
        std::int64_t Count = 0;
        bool IsDone = false;
        bool IsClaimable = false;
    };
    static Shown ShownStep(AchievementType type);

    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnWillOpen() override;
    void OnWillClose() override;

    void OnUpdateAchivementPrefab(AchievementRow& row, AchievementType type);
    void OnClaim(Ref<AchievementRow> row, std::shared_ptr<const AchievementConfig> step);
    void OnOpenRewardView(const AchievementConfig& step);
    void OnCloseRewardViewAction();
    void OnScrollValueChanged(Vec2);
    void HideRewardParticle();
    void ListenToScroll(bool listen);

    Ref<AchievementRow> achievementPrefab_;
    Ref<ScrollView> scrollView_;
    Ref<RewardRevealView> rewardView_;
    Ref<Node> rewardParticle_;
    Ref<ClipPlayer> rewardAnimation_;
    InHierarchyPrefabFactory<AchievementRow> achievementFactory_;
};

}  // namespace Quondel
