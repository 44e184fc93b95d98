#pragma once

#include <array>
#include <memory>

#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class ChallengeModeRewardBoxUi;
class ClipPlayer;
class GrayScaleButtonControl;
class Text;
struct FightResultInfo;

/// What a settled challenge result pays, first-clear rewards first. Its opening clip must call
/// OnEndStartupAnimation, which unlocks the confirm button; the back key never closes it.
class ChallengeModeResultDialog : public GameDialog {
public:
    using Result = std::shared_ptr<FightResultInfo>;

    static void Describe(Fields<ChallengeModeResultDialog>& fields);
    /// Both kinds share this name, and never meet in one scene.
    static constexpr std::string_view DialogName = "ChallengeModeResultPopupDialog";

    bool OnBackButtonCloseAction() override { return false; }
    bool IsEndStartupAnimation() const { return isEndStartupAnimation_; }

protected:
    /// Null, after an OK box that answers `close` and leads to the lobby, when the template is missing.
    template <class Dialog>
    static Ref<Dialog> OpenResult(std::string_view path, Result result, Action close);

    void TryInit(Result result);
    void WhenCreated() override;
    void OnWillOpen() override;
    void OnWillClose() override;
    void OnUpdateView() override;
    /// The chapter's place in its part, or 0.
    int ChapterIndex() const;

    Ref<Text> levelText_;
    Result result_;

private:
    static void LeaveForLobby();
    void OnEndStartupAnimation();
    void OnFireConfirmAction();

    Ref<ButtonControl> confirmButton_;
    Ref<ChallengeModeRewardBoxUi> rewardPrefab_;
    Ref<Node> rewardView_;
    InHierarchyPrefabFactory<ChallengeModeRewardBoxUi> rewardListUis_;
    bool isEndStartupAnimation_ = false;
};

/// The end of a challenge fight, won or lost.
class ChallengeModeResultPopupDialog final : public ChallengeModeResultDialog {
public:
    /// The first is for a clear.
    static constexpr std::array<std::string_view, 2> Templates = {
        "Prefab/Popup/ChallengeModeResult/ResultPopup_Success", "Prefab/Popup/ChallengeModeResult/ResultPopup_Fail"};
    static void Describe(Fields<ChallengeModeResultPopupDialog>& fields);

    /// `callback` runs when the player confirms.
    static Ref<ChallengeModeResultPopupDialog> OpenPopup(Result result, Action callback);

private:
    void OnUpdateView() override;
};

/// What a sweep paid, with the offer to sweep the same chapter again or to buy a play.
class ChallengeModeSweepResultPopupDialog final : public ChallengeModeResultDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/ChallengeModeResult/ResultPopup_SweepTicket";
    static void Describe(Fields<ChallengeModeSweepResultPopupDialog>& fields);

    static Ref<ChallengeModeSweepResultPopupDialog> OpenPopup(Result result, Action callback);

private:
    void WhenCreated() override;
    void OnUpdateView() override;
    void OnFireSweepAction();
    void OnSwept(Result result);
    void OnFireChargeAction();

    Ref<GrayScaleButtonControl> sweepButton_;
    Ref<Text> remainCountText_;
    Ref<ClipPlayer> openAnimation_;
};

}  // namespace Quondel
