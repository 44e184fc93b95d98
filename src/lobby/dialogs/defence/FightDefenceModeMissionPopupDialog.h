#pragma once

#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Image;
class Text;

inline namespace Datastructure {
struct DefenceModeMissionConfig;
}

/// A row of the season's missions: the next mission of one group, how far it has come, and what it pays.
class FightDefenceMissionBoxUi final : public Component {
public:
    static void Describe(Fields<FightDefenceMissionBoxUi>& fields);

    /// What the claim button does, once it is offered.
    void SetClaimAction(Action claim);
    /// The claim is offered when the mission is done and not yet claimed.
    void Set(const DefenceModeMissionConfig& mission, int progress, bool isReceived);

private:
    Ref<Image> gauge_;
    Ref<Text> gaugeText_;
    Ref<Image> itemImage_;
    Ref<Text> itemCount_;
    Ref<ButtonControl> getButton_;
    Ref<Node> completeMark_;
    Ref<Text> info_;
};

/// The defence season's missions, one row for each group, and the time left in the season. It closes when the season
/// ends.
class FightDefenceModeMissionPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/FightDefenceMode/FightDefenceMissionPopup";
    static constexpr float RefreshSeconds = 3;

    static void Describe(Fields<FightDefenceModeMissionPopupDialog>& fields);

    static Ref<FightDefenceModeMissionPopupDialog> OpenPopup();

    void OnUpdateView() override;

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    void OnWillClose() override;
    /// The group's next mission.
    void Claim(int group);
    void OnOpenRewardView(const DefenceModeMissionConfig& mission);
    void OnCloseRewardView();

    Ref<Text> seasonEndDateText_;
    Ref<FightDefenceMissionBoxUi> rowPrefab_;
    Ref<Node> rewardView_;
    Ref<Image> rewardImage_;
    Ref<Text> rewardCount_;

    InHierarchyPrefabFactory<FightDefenceMissionBoxUi> rows_;
    int currentSeasonNum_ = 1;
};

}  // namespace Quondel
