#pragma once

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class GrayScaleButtonControl;
class Text;

/// The way into the defence mode: the best wave, the plays left today, the season's missions and leaderboard, and the
/// defence pass. While open it keeps itself current.
class FightDefenceModeMainPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/FightDefenceMode/FightDefenceModePopupDialog";
    static constexpr float RefreshSeconds = 3;

    static void Describe(Fields<FightDefenceModeMainPopupDialog>& fields);

    /// Whether the player has come far enough in the normal chapters.
    static bool IsAvailableStartDefenceMode();
    /// Opens it when this build and the service allow the mode, and answers whether it did.
    static void TryOpenPopup(Delegate<void(bool)> callback = nullptr);
    /// Whether some mission of the season can be claimed.
    static bool IsUserMissionClearAvailable();

    void OnUpdateView() override;

private:
    void OnWillClose() override;
    void OnFireStartAction();
    void OnFireMissionAction();
    void OnFireRankAction();
    void OnFirePassAction();

    Ref<Text> bestStageText_;
    Ref<Text> playCountText_;
    Ref<GrayScaleButtonControl> startButton_;
    Ref<Node> missionNewIcon_;
    Ref<Node> passNewIcon_;
};

}  // namespace Quondel
