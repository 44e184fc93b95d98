#pragma once

#include "tools/devconsole/DevView.h"

namespace Quondel {

class ButtonControl;
class Text;

/// The console's home page: facts about the device and the build, the loaded workbook, three data tools, and the
/// buttons to the other pages, each named after its page.
class DevViewMain final : public DevView {
public:
    static void Describe(Fields<DevViewMain>& fields);

    /// Whether a downloaded workbook lies in the data folder.
    static bool HasConfigDownloadFile();
    /// The block of facts, with grey labels.
    static std::string DeviceInfoText();

    void TryInit() override;
    void OnUpdateView() override;

    /// Reads the workbook again, and asks for a restart once it has.
    void ConfigDownloadAction();
    void RemoveConfigDownloadFile();
    /// Every preference and the saved game, with saving switched off first so that nothing writes them back.
    void RemoveGameData();

private:
    void ShowConfigStatus();
    void OpenLogHistory() { Context->GoView("LogHistoryView"); }
    void ToggleScreenDevInfo() { Context->ToggleShowScreenDevInfo(); }
    void AskForRestart();

    Ref<Text> deveViewText_;
    Ref<Text> gameConfigsFileStatusText_;
    Ref<ButtonControl> removeConfigDownloadBtn_;
    Ref<Node> devShootingViewButtonArea_;
};

}  // namespace Quondel
