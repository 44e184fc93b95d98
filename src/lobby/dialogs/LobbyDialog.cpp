/*
 * Gives the lobby's dialogs their shared helpers: access to the game logic, translated messages, a
 * network check and refreshing on events.
 */
#include "lobby/dialogs/LobbyDialog.h"

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "engine/platform/Platform.h"
#include "framework/dialogs/MessageBox.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

constexpr float ToastSeconds = 1.2f;
constexpr float NoNetworkSeconds = 1.5f;

}  // namespace

std::string LobbyDialog::TemplatePath(std::string_view templateName) {
    return Format("Prefab/Popup/{0}", templateName);
}

NetClientLogic& LobbyDialog::Logic() {
    // The result is dereferenced at once, so AppContext must hold a game logic when this is
    // called.
    return *AppContext::NetLogic();
}

void LobbyDialog::Toast(TextKey key) {
    MessageBox::ShowMessage(Translate(key), ToastSeconds);
}

void LobbyDialog::Tell(TextKey key, Action onOk) {
    MessageBox::ShowOKMessage(Translate(key), std::move(onOk));
}

void LobbyDialog::Ask(TextKey key, Action onYes) {
    // The action is captured by copy because the player answers after Ask has returned. A no does
    // nothing.
    MessageBox::ShowYesNoMessageT(Translate(key), [onYes](bool yes) {
        if (yes) onYes();
    });
}

bool LobbyDialog::CheckNetwork() {
    if (Platform::Current().IsNetworkReachable) return true;
    MessageBox::ShowMessage(Translate("error/notreachable"_key), NoNetworkSeconds);
    return false;
}

void LobbyDialog::RefreshWhileOpen(Event<>& change) {
    change.Add({this, &LobbyDialog::RefreshIfOpen});
}

void LobbyDialog::RefreshIfOpen() {
    // Changes are skipped while hidden, since the next opening refreshes anyway.
    if (IsVisible()) OnUpdateView();
}

}  // namespace Quondel
