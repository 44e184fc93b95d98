#pragma once

#include <vector>

#include "config/hero/FightInstantConfigs.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class FightInstantPropertyListViewUi;

/// Offers to resume, restart or leave a paused fight, and lists the bonuses picked so far.
class PausePopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/PausePopupDialog";

    static void Describe(Fields<PausePopupDialog>& fields);

    /// `callBack` hears true for a restart and false for the lobby. `close` runs after it, on resuming, and at once
    /// when the dialog cannot open.
    static Ref<PausePopupDialog> OpenPopup(Delegate<void(bool)> callBack, Action close,
                                           const std::vector<FightInstantHeroPropertyInfo>& properties);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void TryInit(const std::vector<FightInstantHeroPropertyInfo>& properties, Delegate<void(bool)> callBack);
    void OnFireRestart() { Leave(true); }
    void OnFireMainScene() { Leave(false); }
    void Leave(bool restart);

    Ref<FightInstantPropertyListViewUi> properties_;
    Delegate<void(bool)> callBack_;
};

}  // namespace Quondel
