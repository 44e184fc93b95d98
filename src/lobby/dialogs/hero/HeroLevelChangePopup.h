/*
 * Declares a dialog that sets two grades side by side, with an optional callback that goes along
 * with the opening call.
 */
#pragma once

#include "config/GameEnums.h"
#include "lobby/dialogs/hero/HeroDialogCells.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;

/// Shows the grade that a hero level-up left beside the one it reached.
class HeroLevelChangePopup : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/HeroLevelChangePopup";

    static void Describe(Fields<HeroLevelChangePopup>& fields);

    // Both grades are copied on the way to TryInit, so the caller need not keep them.
    static Ref<HeroLevelChangePopup> OpenPopup(GradePosition previous, GradePosition current,
                                               Action closeCallBack = nullptr);
    void TryInit(GradePosition previous, GradePosition current);

private:
    void OnWillClose() override;

    Ref<HeroGradeView> previousLeveView_;
    Ref<HeroGradeView> currentLeveView_;
    // Can be pressed from TryInit until OnWillClose.
    Ref<ButtonControl> okButton_;
};

}  // namespace Quondel
