#pragma once

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Text;

/// Sells one more challenge play of a part, for the jewels that the next purchase of the day costs.
class ChallengeModeConditionBuyPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/ChallengeModeConditionBuyPopup";
    static void Describe(Fields<ChallengeModeConditionBuyPopupDialog>& fields);

    static Ref<ChallengeModeConditionBuyPopupDialog> OpenPopup(int part);
    /// Opens it while the day's purchases allow one more, and otherwise says that they are used up.
    static void OfferCharge(int part);

    void TryInit(int part);
    void OnUpdateView() override;

private:
    void OnFireBuy();
    void OnBought(bool ok);

    Ref<ButtonControl> buyButton_;
    Ref<Text> requireJewelText_;
    Ref<Text> buyKeyCountText_;
    Ref<Text> partNameText_;
    int currentPartNumber_ = -1;
};

}  // namespace Quondel
