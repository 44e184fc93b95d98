#pragma once

#include <array>
#include <memory>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Text;
struct FightResultInfo;

/// The outcome of a normal fight, with the ways on: the lobby, the same chapter again, or the next one. Its opening
/// clip must call OnEndStartupAnimation, which unlocks the buttons.
class FightStageResultPopupDialog final : public GameDialog {
public:
    /// The second, with its way to the next chapter, is for every clear but that of the last chapter.
    static constexpr std::array<std::string_view, 2> Templates = {"Prefab/Popup/ResultPopup",
                                                                  "Prefab/Popup/ResultPopup_End"};

    static void Describe(Fields<FightStageResultPopupDialog>& fields);

    /// `close` runs when the player confirms, or at once when the dialog cannot open.
    static Ref<FightStageResultPopupDialog> OpenPopup(std::shared_ptr<FightResultInfo> result, Action close);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    void OnWillClose() override;
    void OnEndStartupAnimation();

    void OnUpdateView() override;
    void SetButtonsLocked(bool locked);
    void RollAdOffer();
    void OnFireConfirmAction() { CloseDialog(); }
    void OnFireRestartAction() { PlayChapter(0); }
    void OnFireNextStageButton() { PlayChapter(1); }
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
    Ref<Node> adOffer_;

    /// Also remembers whether the ad has paid.
    std::shared_ptr<FightResultInfo> result_;
};

}  // namespace Quondel
