#pragma once

#include <string_view>

#include "lobby/dialogs/LobbyDialog.h"

namespace Quondel {

class ButtonControl;

/// Advertises the maker's two other apps, and offers to launch each or to open its store page.
class CrossGameAdsPopupDialog : public LobbyDialog {
public:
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
