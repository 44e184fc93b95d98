/*
 * Draws a button and a download icon for each of two other apps, and on a press asks before it
 * launches the app or opens its store page. Both apps go through the same two helpers, which need
 * only the package name.
 */
#include "lobby/dialogs/CrossGameAdsPopupDialog.h"

#include "engine/platform/Device.h"
#include "framework/core/Application.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

void CrossGameAdsPopupDialog::Describe(Fields<CrossGameAdsPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("TamsoryButton", &CrossGameAdsPopupDialog::tamsoryButton_);
    fields.Add("TamsoryDownloadIcon", &CrossGameAdsPopupDialog::tamsoryDownloadIcon_);
    fields.Add("FennickButton", &CrossGameAdsPopupDialog::fennickButton_);
    fields.Add("FennickDownloadIcon", &CrossGameAdsPopupDialog::fennickDownloadIcon_);
}

Ref<CrossGameAdsPopupDialog> CrossGameAdsPopupDialog::OpenPopup() {
    return Open<CrossGameAdsPopupDialog>("CrossGameAdsPopupDialog");
}

void CrossGameAdsPopupDialog::OnUpdateView() {
    DrawApp(PX::Application::TamsoryAppName(), *tamsoryButton_, *tamsoryDownloadIcon_);
    DrawApp(PX::Application::FennickAppName(), *fennickButton_, *fennickDownloadIcon_);
}

void CrossGameAdsPopupDialog::DrawApp(std::string_view package, ButtonControl& button, Node& downloadIcon) {
    // The icon marks an app that is not yet on the device.
    downloadIcon.SetActive(!PX::Application::HasDevicesApplication(package));
    // The view copies no characters, so the name must stay alive for as long as the button keeps
    // this action.
    button.Action = [package] { OfferApp(package); };
}

void CrossGameAdsPopupDialog::OfferApp(std::string_view package) {
    // Looked up again at the press, because the app may have been installed or removed since the
    // dialog was drawn.
    if (PX::Application::HasDevicesApplication(package)) {
        Ask("common/msg/runapp"_key, [package] { PX::Application::OpenDevicesApplication(package); });
    } else {
        Ask("common/msg/openstore"_key, [package] { Device::OpenLink(PX::Application::StoreURL(package)); });
    }
}

}  // namespace Quondel
