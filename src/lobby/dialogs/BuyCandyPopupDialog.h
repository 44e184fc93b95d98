#pragma once

#include "lobby/dialogs/LobbyDialog.h"

namespace Quondel {

class ButtonControl;

/// Offers candy for watching an advertisement, while the player holds little.
class BuyCandyPopupDialog : public LobbyDialog {
public:
    static void Describe(Fields<BuyCandyPopupDialog>& fields);

    static Ref<BuyCandyPopupDialog> OpenPopup();

    void OnUpdateView() override;

private:
    void OnWillOpen() override;
    void OnAdsButton();

    Ref<ButtonControl> adsButton_;
};

}  // namespace Quondel
