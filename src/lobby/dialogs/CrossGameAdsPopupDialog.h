#pragma once

#include <string_view>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;

/// Advertises the maker's two other apps, and offers to launch each or to open its store page.
class CrossGameAdsPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/CrossGameAdsPopupDialog";

    static void Describe(Fields<CrossGameAdsPopupDialog>& fields);

    static Ref<CrossGameAdsPopupDialog> OpenPopup();

    void OnUpdateView() override;

private:
    static void DrawApp(std::string_view package, ButtonControl& button, Node& downloadIcon);
    static void OfferApp(std::string_view package);

    Ref<ButtonControl> tamsoryButton_;
    Ref<Node> tamsoryDownloadIcon_;
    Ref<ButtonControl> fennickButton_;
    Ref<Node> fennickDownloadIcon_;
};

}  // namespace Quondel
