/*
 * Joins the callers of a dialog to its closing and offers the short messages that dialogs share.
 * Present queues a caller's answer and opens the dialog, whose close action, AnswerCallers,
 * empties the queue. RefreshWhileOpen ties an event to a redraw that a hidden dialog skips.
 */
#include "widgets/dialogs/GameDialog.h"

#include "config/ConfigContext.h"
#include "engine/platform/Platform.h"
#include "framework/dialogs/MessageBox.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

constexpr float ToastSeconds = 1.2f;
constexpr float NoNetworkSeconds = 1.5f;

}  // namespace

void GameDialog::Present(Ref<GameDialog> dialog, Action onClose) {
    if (!dialog || dialog->IsActiveCloseAction()) return onClose();
    // Queued before the dialog opens. If two callers open it during one showing, the queue holds
    // both answers and a single close runs them in that order.
    dialog->callers_.push_back(std::move(onClose));
    dialog->OpenDialog({&*dialog, &GameDialog::AnswerCallers});
}

void GameDialog::AnswerCallers() {
    // A caller may open this dialog again from its answer, which then waits for the next close.
    for (const Action& answer : std::exchange(callers_, {})) answer();
}

void GameDialog::Toast(TextKey key) {
    MessageBox::ShowMessage(Translate(key), ToastSeconds);
}

void GameDialog::Tell(TextKey key, Action onOk) {
    MessageBox::ShowOKMessage(Translate(key), std::move(onOk));
}

void GameDialog::Ask(TextKey key, Action onYes) {
    MessageBox::ShowYesNoMessageT(Translate(key), [onYes](bool yes) {
        // A no is dropped here, so the caller hears nothing of it.
        if (yes) onYes();
    });
}

bool GameDialog::CheckNetwork() {
    if (Platform::Current().IsNetworkReachable) return true;
    MessageBox::ShowMessage(Translate("error/notreachable"_key), NoNetworkSeconds);
    return false;
}

void GameDialog::RefreshWhileOpen(Event<>& change) {
    change.Add({this, &GameDialog::RefreshIfOpen});
}

void GameDialog::RefreshIfOpen() {
    // The subscription outlasts a close. Changes missed while hidden are caught up by OnWillOpen,
    // which redraws at the next opening.
    if (IsVisible()) OnUpdateView();
}

}  // namespace Quondel
