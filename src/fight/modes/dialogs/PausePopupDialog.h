#pragma once

#include <vector>

#include "config/hero/FightInstantConfigs.h"
#include "framework/dialogs/DialogUI.h"

namespace Quondel {

class ButtonControl;
class FightInstantPropertyListViewUi;

/// Offers to resume, restart or leave a paused fight, and lists the bonuses picked so far.
class PausePopupDialog final : public PX::UI::DialogUI {
public:
    static void Describe(Fields<PausePopupDialog>& fields);

    /// `exit` hears true for a restart and false for the lobby. `close` runs after it, on resuming, and at once when
    /// the dialog cannot open.
    static Ref<PausePopupDialog> OpenPopup(Delegate<void(bool)> exit, Action close,
                                           const std::vector<FightInstantHeroPropertyInfo>& properties);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void TryInit(const std::vector<FightInstantHeroPropertyInfo>& properties, const Delegate<void(bool)>& exit);

    Ref<ButtonControl> resumeButton_;
    Ref<ButtonControl> restartButton_;
    Ref<ButtonControl> leaveButton_;
    Ref<FightInstantPropertyListViewUi> properties_;
};

}  // namespace Quondel
