#pragma once

#include <string>
#include <string_view>

#include "config/TextKey.h"
#include "framework/dialogs/DialogUISystem.h"

namespace Quondel {

class NetClientLogic;

/// Base of the lobby's dialogs. They are views: each refresh reads the saved game anew, and every change goes through
/// a rule. A class offers a static OpenPopup, which answers null when the template is missing.
class LobbyDialog : public PX::UI::DialogUI {
public:
    /// Draws everything from the saved game and the workbook.
    virtual void OnUpdateView() {}

protected:
    /// Opens the template of that name under "Prefab/Popup/". Openings under one name share one dialog.
    template <class Dialog>
    static Ref<Dialog> Open(std::string_view name, PX::UI::DialogUISystem::BeforeOpen<Dialog> beforeOpen = nullptr,
                            Action onClose = nullptr) {
        return OpenAs<Dialog>(name, name, std::move(beforeOpen), std::move(onClose));
    }

    /// The same for a dialog whose name is not its template's.
    template <class Dialog>
    static Ref<Dialog> OpenAs(std::string_view name, std::string_view templateName,
                              PX::UI::DialogUISystem::BeforeOpen<Dialog> beforeOpen = nullptr,
                              Action onClose = nullptr) {
        return PX::UI::DialogUISystem::OpenDialogWithPrefab<Dialog>(TemplatePath(templateName), name,
                                                                    std::move(beforeOpen), std::move(onClose));
    }

    static NetClientLogic& Logic();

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
    static std::string TemplatePath(std::string_view templateName);
    void RefreshIfOpen();
};

}  // namespace Quondel
