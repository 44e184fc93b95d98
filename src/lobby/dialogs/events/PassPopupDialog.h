#pragma once

#include <string>

#include "config/progress/PassConfig.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class ClipPlayer;
class CommonSingleRewardBoxUi;
class RewardRevealView;
class ScrollView;
class Text;

/// One track of a pass step: its reward, which pulses while it can be claimed, its claim button, and the mark that it
/// was received.
class PassTrackCell final : public Component {
public:
    static void Describe(Fields<PassTrackCell>& fields);

    void SetReward(const InGameRewardInfo& reward);
    /// No claim is offered for a reward received, or one whose step is not reached.
    void SetState(bool isReceived, bool isReached, Action claim);

private:
    Ref<CommonSingleRewardBoxUi> reward_;
    Ref<ClipPlayer> animation_;
    Ref<ButtonControl> get_;
    Ref<Node> clear_;
};

/// A step of a pass: what it asks for, and its free and paid tracks.
class PassRowCell final : public Component {
public:
    static void Describe(Fields<PassRowCell>& fields);

    void SetStep(const PassRewardConfig& step);
    void SetReached(bool isReached);

    Ref<PassTrackCell> FreePass;
    Ref<PassTrackCell> CashPass;

private:
    Ref<Node> lockedView_;
    Ref<Text> lockedText_;
    Ref<Node> reachedView_;
    Ref<Text> reachedText_;
};

/// A pass of one group: a list of its steps, each with a reward on two tracks to claim once its step is reached. It
/// opens on the first step with a reward still to receive.
class PassPopupDialog : public GameDialog {
public:
    static void Describe(Fields<PassPopupDialog>& fields);

    static Ref<PassPopupDialog> OpenPopup(int group, Action closeCallBack = nullptr);
    /// For content that names a pass by its group in decimal. Anything else opens nothing and throws.
    static Ref<PassPopupDialog> OpenPopup(const std::string& groupNum);

    void OnUpdateView() override;

private:
    void WhenCreated() override;
    void TryInit(int group);
    void OnWillOpen() override;

    Routine ScrollOnceLaidOut();
    /// False, with a toast, when the pass cannot be shown. `first` is the first row with a reward to receive.
    bool DrawRows(Ref<PassRowCell>& first);
    void ScrollOnto(const Ref<PassRowCell>& first);
    void TryUpdatePassInfo(PassRowCell& row, const PassRewardConfig& step);
    void TryGetPassReward(const PassRewardConfig& step, bool paid);
    void OnCloseRewardView();

    Ref<PassRowCell> rewardBoxPrefab_;
    Ref<RewardRevealView> rewardView_;
    Ref<ScrollView> rewardScrollView_;
    InHierarchyPrefabFactory<PassRowCell> rewardListUis_;
    float openTime_ = 0.3f;
    float closeTime_ = 0.3f;
    int currentGroup_ = -1;
    bool isInitialized_ = false;
};

}  // namespace Quondel
