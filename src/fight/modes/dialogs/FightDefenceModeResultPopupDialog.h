#pragma once

#include <memory>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Text;
struct FightResultInfo;

/// The end of a defence run: the wave reached, the monsters killed and the skeins won. Its opening clip must call
/// OnEndStartupAnimation, which unlocks the confirm button.
class FightDefenceModeResultPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/FightDefenceMode/FightDefence_ResultPopup";

    static void Describe(Fields<FightDefenceModeResultPopupDialog>& fields);

    /// `close` runs when the player confirms, or at once when the dialog cannot open.
    static Ref<FightDefenceModeResultPopupDialog> OpenPopup(std::shared_ptr<FightResultInfo> result, Action close);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void OnWillOpen() override;
    void OnWillClose() override;
    void OnUpdateView() override;
    void OnEndStartupAnimation();
    void OnFireConfirmAction();

    Ref<Text> stageText_;
    Ref<Text> killText_;
    Ref<Text> skeinText_;
    Ref<ButtonControl> confirmButton_;

    std::shared_ptr<FightResultInfo> result_;
};

}  // namespace Quondel
