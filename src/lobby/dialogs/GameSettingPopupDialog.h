#pragma once

#include <memory>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Text;

inline namespace NetDatastructure {
struct PlayerGameDbSet;
}

/// Sound, language and coupons; the cloud backup and loading it back; and deleting the player's data.
class GameSettingPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/SettingPopupDialog";

    static void Describe(Fields<GameSettingPopupDialog>& fields);

    static Ref<GameSettingPopupDialog> OpenPopup(Action onClose = nullptr);

    void OnUpdateView() override;

private:
    void WhenCreated() override { OpenTime = CloseTime = 0; }
    void OnWillOpen() override;
    void OnWillClose() override;
    void DrawIdentity();

    void OnAudioOnOffAction();
    void OpenLanguages();
    void OpenCoupons();
    /// For leaderboards and achievements.
    void ShowComingSoon();

    /// True when the player once declined to sign in, and is now asked again; yes runs `retry`.
    static bool AskToSignInAgain(Action retry);
    /// Makes sure of a backend account, and then starts `job` behind the busy overlay, which the job must end.
    static void SignInThen(Action job);
    /// A job's callback. It ends the overlay even when the dialog has gone, and goes on only while it shows.
    template <class Result>
    Delegate<void(Result)> AfterJob(void (GameSettingPopupDialog::*next)(Result));

    void OnSaveUserDataAction();
    void OnUploaded(bool succeeded);

    void OnLoadUserDataAction();
    void OnDownloaded(std::shared_ptr<PlayerGameDbSet> save);
    void OnLoadAnswered(bool load);
    void OnLoaded(bool succeeded);

    void OnExecuteDeleteUserDataAction();
    static void DeleteUserData();

    Ref<Node> audioOnButton_;
    Ref<Node> audioOffButton_;
    Ref<ButtonControl> saveDataButton_;
    Ref<ButtonControl> loadDataButton_;
    Ref<Text> backendUserIdText_;
    Ref<Text> versionText_;
    /// Fetched during this opening, and waiting to be confirmed.
    std::shared_ptr<PlayerGameDbSet> downloaded_;
};

}  // namespace Quondel
