#pragma once

#include <memory>

#include "framework/dialogs/DialogUI.h"

namespace Quondel {

class ButtonControl;
class Text;
struct FightResultInfo;

/// The outcome of a normal fight, with the ways on: the lobby, the same chapter again, or the next one. Its opening
/// clip must call OnEndStartupAnimation, which unlocks the buttons.
class FightStageResultPopupDialog final : public PX::UI::DialogUI {
public:
    static void Describe(Fields<FightStageResultPopupDialog>& fields);

    /// `close` runs when the player confirms, or at once when the dialog cannot open.
    static Ref<FightStageResultPopupDialog> OpenPopup(std::shared_ptr<FightResultInfo> result, Action close);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    void OnWillClose() override;
    void OnEndStartupAnimation();

    void SetButtonsLocked(bool locked);
    void Refresh();
    void RollAdOffer();
    void WatchAd();
    void OnAdWatched(bool rewarded);
    /// That many chapters after the one fought.
    void PlayChapter(int ahead);

    Ref<Node> clearView_;
    Ref<Node> failView_;
    Ref<Node> newRecord_;
    Ref<Text> stageText_;
    Ref<Text> killText_;
    Ref<Text> goldText_;
    Ref<Node> hammerRow_;
    Ref<Text> hammerText_;
    Ref<Text> timeText_;
    Ref<ButtonControl> confirmButton_;
    Ref<ButtonControl> restartButton_;
    Ref<ButtonControl> nextButton_;
    Ref<Node> adOffer_;
    Ref<ButtonControl> adButton_;

    /// Also remembers whether the ad has paid.
    std::shared_ptr<FightResultInfo> result_;
};

}  // namespace Quondel
