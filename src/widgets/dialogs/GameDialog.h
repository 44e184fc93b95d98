#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/AsksRules.h"
#include "base/Event.h"
#include "config/TextKey.h"
#include "framework/dialogs/DialogUISystem.h"

namespace Quondel {

class NetClientLogic;

/// Base of the game's dialogs, in the lobby and in fights. A dialog is a view: each refresh reads the saved game and
/// the workbook anew, and every change goes through a rule. A class offers a static OpenPopup built on Open, and names
/// its template in `static constexpr std::string_view Template` (or `Templates`, when it chooses among several).
///
/// Open answers the caller's `onClose` exactly once: as the dialog starts to close, or at once when it cannot open,
/// because its template is missing or it is still fading out. An opening while the dialog is open runs `prepare` on
/// it and adds the caller to those answered at its close; it neither redraws it nor runs OnWillOpen again.
class GameDialog : public PX::UI::DialogUI, public AsksRules {
public:
    /// Draws everything from the saved game and the workbook.
    virtual void OnUpdateView() {}

protected:
    template <class Dialog>
    using Prepare = PX::UI::DialogUISystem::BeforeOpen<Dialog>;

    /// Opens the dialog of that name from the class's template. Openings under one name share one dialog.
    template <class Dialog>
    static Ref<Dialog> Open(std::string_view name, Prepare<Dialog> prepare = nullptr, Action onClose = nullptr) {
        return OpenFrom<Dialog>(Dialog::Template, name, std::move(prepare), std::move(onClose));
    }

    /// The same from a template of the class's choosing.
    template <class Dialog>
    static Ref<Dialog> OpenFrom(std::string_view path, std::string_view name, Prepare<Dialog> prepare,
                                Action onClose = nullptr) {
        const Ref<Dialog> dialog = PX::UI::DialogUISystem::Provide<Dialog>(path, name);
        if (dialog) prepare(*dialog);
        Present(dialog, std::move(onClose));
        return dialog;
    }

    // Messages, by translation key.
    static void Toast(TextKey key);
    static void Tell(TextKey key, Action onOk = nullptr);
    static void Ask(TextKey key, Action onYes);
    /// Says so when there is no network.
    static bool CheckNetwork();

    /// Refreshes whenever the event fires while the dialog is open. Asking twice does no harm.
    void RefreshWhileOpen(Event<>& change);

    /// Refreshes. An override resets what the last opening left behind, and then calls this one.
    void OnWillOpen() override { OnUpdateView(); }

private:
    static void Present(Ref<GameDialog> dialog, Action onClose);
    void AnswerCallers();
    void RefreshIfOpen();

    std::vector<Action> callers_;
};

}  // namespace Quondel
