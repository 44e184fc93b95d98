#pragma once

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;

/// Offers candy for watching an advertisement, while the player holds little.
class BuyCandyPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/BuyCandyPopup";

    static void Describe(Fields<BuyCandyPopupDialog>& fields);

    static Ref<BuyCandyPopupDialog> OpenPopup();

    void OnUpdateView() override;

private:
    void OnWillOpen() override;
    void OnAdsButton();

    Ref<ButtonControl> adsButton_;
};

}  // namespace Quondel
