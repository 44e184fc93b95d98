/*
 * Shows the device, build and workbook details, links to the other pages, and reloads or deletes
 * local data. Opening the page refreshes the texts and the state of the removal button. Reloading
 * and both removals report through Context: success shows a message whose OK button quits the
 * application, while failure leaves it running. Removing the game data also turns off saving
 * first, so the order of steps there matters.
 */
#include "tools/devconsole/DevViewMain.h"

#include "app/AppContext.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "config/GameDataLogic.h"
#include "config/workbook/GameConfigLoader.h"
#include "engine/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/core/Application.h"
#include "framework/io/DataFileManager.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/SaveFile.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

constexpr std::string_view RestartMessage = "성공적으로 삭제 하였습니다.\n게임을 재시작해주세요";
/// A file that could not be deleted is not reported as deleted; the game goes on.
constexpr std::string_view FailureMessage = "삭제에 실패하였습니다.";

/// Where the shipped content lies.
std::string ApplicationDataPath() {
    // Goes two folders up from the workbook: a file at root/configs/book.json gives root. A
    // workbook that is not found gives an empty text, so the line in the device details stays
    // blank.
    const ResourceFile* workbook = Resources::Find(GameConfigLoader::GameConfigFilePath, TextResource::Extensions);
    return workbook ? workbook->OnDisk.parent_path().parent_path().string() : "";
}

// Passed as the callback of the OK messages, so the application quits when the button is pressed
// and the text can be read first.
void Quit() {
    AppContext::OnFireApplicationQuit();
}

}  // namespace

void DevViewMain::Describe(Fields<DevViewMain>& fields) {
    fields.Inherit<DevView>();
    fields.Add("DeveViewText", &DevViewMain::deveViewText_);
    fields.Add("GameConfigsFileStatusText", &DevViewMain::gameConfigsFileStatusText_);
    fields.Add("RemoveConfigDownloadBtn", &DevViewMain::removeConfigDownloadBtn_);
    fields.Add("DevShootingViewButtonArea", &DevViewMain::devShootingViewButtonArea_);
    fields.Method("ConfigDownloadAction", &DevViewMain::ConfigDownloadAction);
    fields.Method("RemoveConfigDownloadFile", &DevViewMain::RemoveConfigDownloadFile);
    fields.Method("RemoveGameData", &DevViewMain::RemoveGameData);
    fields.Method("OpenLogHistory", &DevViewMain::OpenLogHistory);
    fields.Method("ToggleScreenDevInfo", &DevViewMain::ToggleScreenDevInfo);
}

bool DevViewMain::HasConfigDownloadFile() {
    // Tests the same file that RemoveConfigDownloadFile deletes, so the button's state and its
    // effect agree.
    return PX::IO::DataFileManager::HasFile(GameConfigLoader::JsonDataFile);
}

// Builds one rich text with grey labels. The values are read at the call, so the clock and frame
// rate shown are those of the last refresh and do not tick.
std::string DevViewMain::DeviceInfoText() {
    const Int2 resolution = Device::DisplayResolution();
    std::string text;
    text += "<color=grey> - Bundle ID - </color>\n " + std::string(BuildSettings::Package);
    text += "\n<color=grey> - Engine</color>  : " + std::string(BuildSettings::Version);
    text += "\n<color=grey> - App</color>    : " + std::string(BuildSettings::Version);
    text += "\n<color=grey> - DevVersion</color> : " + PX::Application::ViewVersionToString();
    text += "\n";
    text += Format("<color=grey> - Screen</color>     : {0} X {1}\n", PX::Application::ScreenWidth(),
                   PX::Application::ScreenHeight());
    text += Format("<color=grey> - Resolution</color>     : {0} X {1}\n", resolution.X, resolution.Y);
    text += Format("<color=grey> - FrameRate</color>      : {0}\n", Platform::Current().FramesPerSecond);
    text += Format("<color=grey> - DeviceType</color>     : {0}\n", Device::DeviceType());
    text += "<color=grey> - DeviceModel</color>    : " + Device::Model();
    text += "\n<color=grey> - OperatingSystem</color>    : " + Device::OperatingSystem();
    text += "\n";
    text +=
        Format("<color=grey> - Today</color>              : {0}\n", TimeManager::Now().ToString("yyyy-MM-dd HH:mm:ss"));
    text += Format("<color=grey> - Gyroscope</color>          : {0}\n", Device::HasGyroscope() ? "True" : "False");
    text += Format("<color=grey> - GraphicsMemorySize</color> :{0}\n", Device::GraphicsMemoryMegabytes());
    text += Format("<color=grey> - SystemMemorySize</color>   :{0}\n", Device::SystemMemoryMegabytes());
    text += "<color=grey> - PData - </color>\n " + Platform::Current().DataFolder().string();
    text += "\n<color=grey> - Data - </color>\n  " + ApplicationDataPath();
    return text;
}

void DevViewMain::TryInit() {
    for (Node& child : devShootingViewButtonArea_->Children()) {
        const Ref<ButtonControl> button = child.Get<ButtonControl>();
        // The area may hold children that are not buttons; they are passed over.
        if (!button) continue;
        // Each leads to the page of its own name.
        button->Action = {this, [this, name = child.Name] { Context->GoView(name); }};
    }
}

void DevViewMain::OnUpdateView() {
    deveViewText_->Value = DeviceInfoText();
    removeConfigDownloadBtn_->SetInteractable(HasConfigDownloadFile());
    ShowConfigStatus();
}

void DevViewMain::ShowConfigStatus() {
    const Ref<GameDataLogic> data = AppContext::GameData();
    // Without loaded data the status line keeps its earlier text.
    if (!data) return;
    const ConfigMetaData& meta = data->MetaData();
    gameConfigsFileStatusText_->Value =
        Format("Ver:{0} Update:{1} Download:{2}", meta.Version, meta.UpdatedAt.ToString("yyyy-MM-dd HH:mm:ss"),
               meta.DownloadAt.ToString("yyyy-MM-dd HH:mm:ss"));
}

void DevViewMain::ConfigDownloadAction() {
    gameConfigsFileStatusText_->Value = "파일 다운로드중...";
    const Ref<GameDataLogic> data = AppContext::GameData();
    // There is nothing to download from: the shipped workbook is read again.
    if (!data || !data->LoadGameData()) {
        gameConfigsFileStatusText_->Value = "다운로드에 실패하였습니다.";
        return;
    }
    // Fetches the data again, so the line shows the version and times of the workbook just read.
    ShowConfigStatus();
    Context->OnFireShowOkMessage("성공적으로 다운로드를 하였습니다.\n게임을 재시작해주세요", &Quit);
}

void DevViewMain::RemoveConfigDownloadFile() {
    const bool removed = Log::Guard("RemoveConfigDownloadFile",
                                    [] { PX::IO::DataFileManager::RemoveFile(GameConfigLoader::JsonDataFile); });
    // Returning here keeps the success message from following. The null callback means that OK
    // doesn't quit.
    if (!removed) return Context->OnFireShowOkMessage(std::string(FailureMessage), nullptr);
    Context->OnFireShowOkMessage(std::string(RestartMessage), &Quit);
}

void DevViewMain::RemoveGameData() {
    // The game in memory would otherwise be written again when the application quits.
    NetClientLogic::SetUserDataFileSaveActiveNone(true);
    // One guard covers both stores, so a failure in either gives the failure message. The
    // preferences go first: if deleting the save file fails, they have already been cleared.
    const bool removed = Log::Guard("RemoveGameData", [] {
        Preferences& preferences = Platform::Current().Preferences;
        preferences.Clear();
        // Stores the emptied preferences, as Clear is a separate step from writing them.
        preferences.Save();
        SaveFile::Remove();
    });
    if (!removed) return Context->OnFireShowOkMessage(std::string(FailureMessage), nullptr);
    // The console is told after the removal has succeeded, and before the message that leads to
    // quitting.
    Context->RemoveUserDataFile();
    Context->OnFireShowOkMessage(std::string(RestartMessage), &Quit);
}

}  // namespace Quondel
