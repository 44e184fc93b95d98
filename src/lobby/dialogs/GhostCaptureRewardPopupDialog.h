#pragma once

#include <vector>

#include "base/DateTime.h"
#include "config/rewards/InGameRewardInfo.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ClipPlayer;
class GhostCaptureTierRow;
class Image;
class RewardRevealView;
class Text;

inline namespace Datastructure {
struct GhostCaptureRewardInfo;
}

/// The day's gauge of defeated ghosts, with a row for each of its tiers, which are claimed here. The gauge and the
/// claims start afresh at midnight.
class GhostCaptureRewardPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/KeepGhostRewardPopup";

    static void Describe(Fields<GhostCaptureRewardPopupDialog>& fields);

    static Ref<GhostCaptureRewardPopupDialog> OpenPopup(Action onClose = nullptr);
    /// Whether some tier is reached and not yet claimed.
    static bool IsRewardAvailable();

    void OnUpdateView() override;
    /// Shows the time until midnight, once a second while the dialog is open.
    void OnUpdateLeftTimeText();
    void OnExecuteGetRewardsButton(int index);

private:
    void OnWillOpen() override;
    void OnWillClose() override;
    void OnDayChanged(DateTime) { OnUpdateView(); }

    void ShowGauge(float fill);
    /// False for a tier that pays nothing yet, which counts as done.
    bool ShowTier(int index, GhostCaptureTierRow& row, const GhostCaptureRewardInfo& tiers);
    void OnRewardsAnswered(bool ok, const std::vector<InGameRewardInfo>& rewards);
    void HideRewardViews() const;
    void OnCloseRewardView();

    std::vector<Ref<GhostCaptureTierRow>> rewardObjects_;
    Ref<Text> leftTimeText_;
    Ref<Text> gaugeText_;
    Ref<Image> gaugeImage_;
    std::vector<Ref<Node>> gaugeParticleObjects_;
    Ref<RewardRevealView> possessionRewardView_;
    Ref<RewardRevealView> ghostRewardView_;
    Ref<RewardRevealView> equipItemRewardView_;
    Ref<Node> completeGaugeView_;
    Ref<Node> progressGaugeView_;
    Ref<ClipPlayer> gaugeAnimation_;
    /// Kept in float, as the fill is: 20 of 100 is then exactly the first.
    std::vector<float> particleActiveGaugePercent_{0.2f, 0.5f, 0.8f};
};

}  // namespace Quondel
