#pragma once

#include <memory>

#include "app/SceneLogic.h"

namespace Quondel {

class ButtonControl;
class ClientVersionCheckUILogic;
class Text;
struct CloudSave;

inline namespace Datastructure {
struct VersionChecksum;
}
inline namespace NetDatastructure {
struct PlayerGameDbSet;
}

/// The title. It runs the start-up checks, then offers a returning player a tap to start, and a new one a new game or
/// the one in the cloud.
class StartSceneLogic : public PX::SceneLogic {
public:
    static constexpr std::string_view SceneUniqName = "StartScene";

    static void Describe(Fields<StartSceneLogic>& fields);
    static void Load(Ref<PX::SceneLogic> fromScene) { LoadLevel(fromScene, std::string(SceneUniqName)); }

    /// Hands a scene of the game that has nothing to show over to the title, which says why or begins a game: the
    /// lobby or a fight opened by itself without a game, or with a workbook that did not load. It runs after the
    /// scene's create hooks, and keeps its start hooks from running.
    static void TurnBackWithoutGame(const std::string& sceneName);

    std::string_view SceneName() const override { return SceneUniqName; }
    /// Once the start-up checks have passed and the player is offered a new game, or a tap to go on.
    bool OffersToPlay() const { return offersToPlay_; }

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Routine CheckAndroidNotificationPermission();
    void OnVersionChecked(bool isCurrent, std::shared_ptr<const VersionChecksum> document);
    void StartServices(const VersionChecksum& document);
    void OnUpdateView();

    void GoToLobby();
    void InternalOnStartupNewbiUser();
    void InternalOnStartupLoadData();
    void InternalOnProcLoadUserData();
    void OnCloudSaveFetched(CloudSave save);
    void OnCloudSaveAnswered(bool load);

    Ref<Node> userFirstStartStatusView_;
    /// Switched off while a cloud load is under way, which keeps a second one from starting.
    Ref<ButtonControl> startDataLoadButton_;
    Ref<ButtonControl> inputControl_;
    Ref<Text> versionText_;
    Ref<ClientVersionCheckUILogic> versionCheckLogic_;

    /// The game from the cloud, until the player takes it.
    std::shared_ptr<PlayerGameDbSet> userDbSet_;
    /// The backend has answered that it holds no usable game.
    bool isEmptyUserData_ = false;
    bool offersToPlay_ = false;
};

}  // namespace Quondel
