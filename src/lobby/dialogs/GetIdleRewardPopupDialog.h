#pragma once

#include <vector>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class CommonSingleRewardBoxUi;

/// Shows what has piled up while the player was away. Collecting it is the only way out.
class GetIdleRewardPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/OfflineRewardPopup";

    static void Describe(Fields<GetIdleRewardPopupDialog>& fields);

    static Ref<GetIdleRewardPopupDialog> OpenPopup(Action onClose = nullptr);

    void OnUpdateView() override;
    bool OnBackButtonCloseAction() override { return false; }

private:
    void OnWillOpen() override;
    void OnTryGetRewardsButton();
    void OnAdsRewardButton();

    std::vector<Ref<CommonSingleRewardBoxUi>> rewardObjects_;
    Ref<Node> adsRewardsView_;
};

}  // namespace Quondel
