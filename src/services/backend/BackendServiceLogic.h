#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/SingletonBehaviour.h"
#include "services/backend/IBackendClient.h"
#include "services/backend/PlayerFightDefenceLeaderBoard.h"

namespace Quondel {

/// The identity that a registration settles, which the saved game then keeps.
struct BackendAccount {
    std::string UserID;
    /// The account's only credential: never log or show it.
    std::string SignUpID;
    std::string DisplayName;
};

enum class CloudSaveStatus { Failed, Missing, Loaded };

/// What a cloud load brought. After Failed it is not known whether there is a save.
struct CloudSave {
    CloudSaveStatus Status = CloudSaveStatus::Failed;
    std::string Text;
};

/// How the backend service speaks to the player: through MessageBox, unless a test listens in its place.
struct BackendMessages {
    Delegate<void(std::string_view text)> ShowToast;
    Delegate<void(std::string_view text, Action onClose)> ShowOKMessage;
};

/// The game's link to its backend: account, cloud save, leaderboard and player events.
///
/// An operation signs in first when it must, and answers exactly once: inside the call when it is refused (no network,
/// no account, a registration under way, the game quitting), otherwise in a later frame.
class BackendServiceLogic : public PX::SingletonBehaviour<BackendServiceLogic> {
public:
    using Done = Delegate<void(bool)>;
    using AccountCallback = Delegate<void(std::optional<BackendAccount>)>;
    using CloudSaveCallback = Delegate<void(CloudSave)>;
    using BoardCallback = Delegate<void(std::shared_ptr<PlayerFightDefenceLeaderBoard>)>;
    using EntryCallback = Delegate<void(std::optional<PlayerDefenceLeaderBoardEntry>)>;

    static BackendMessages& Messages();

    /// Set by the game's rules. A ban is acted on only while this answers true.
    Delegate<bool()> IsRulesActive;

    bool IsConnected() const;
    /// Whether a registration is under way.
    bool IsConnecting() const { return connecting_; }
    bool IsUserBanned() const { return banned_; }
    /// Why the last request that failed did, for the log of whoever asked; empty until one has.
    const std::string& LastFailure() const { return lastFailure_; }
    const std::string& UserID() const { return account_.UserID; }
    /// The account's only credential: never log or show it.
    const std::string& UserSignUpID() const { return account_.SignUpID; }
    const std::string& UserDisplayName() const { return account_.DisplayName; }

    /// Names the account to sign in to, and the display name to give it if it has none.
    void OnFireInitUserIDAndName(std::string signUpId, std::string signUpName);
    void OnExecuteAuthenticate(Done callback);
    /// Signs in to the account of that games-services identity, which is created when it is new.
    void OnExecuteRegisterWithGameCenter(std::string userId, std::string userName, AccountCallback callback);
    /// Answers the name too, or an empty one after a failure.
    void OnExecuteUpdateUserNickName(std::string name, Delegate<void(bool, std::string)> callback);
    void OnExecuteUpdateUserAvatarImageUrl(std::string url, Done callback);

    /// Only `force` lets an empty text through, which deletes the cloud save.
    void OnExecuteSaveUserData(std::string json, Done callback, bool force = false);
    /// Tells the player when there is no save.
    void OnExecuteLoadUserData(CloudSaveCallback callback);
    /// The cloud load of a player without a saved game, who is first signed in to the games services and registered.
    /// It shows what stops it, and gives up for the run after six attempts.
    static void OnExecuteGetLoadUserDataWihtGameCenterID(CloudSaveCallback callback);

    void OnExecuteUpdateLeaderBoard(std::string_view statistic, int value, Done callback);
    /// The best thirty.
    void OnExecuteGetLeaderBoard(std::string_view statistic, BoardCallback callback);
    void GetThisPlayerLeaderboard(std::string_view statistic, EntryCallback callback);

    /// The body is a JSON object.
    void OnFirePushIngameEventLog(std::string eventName, Json body, Done callback);

protected:
    void Init() override;

private:
    /// Runs one of the two.
    void SignIn(Action signedIn, Action failed);
    /// The same for an operation that needs the network even when signed in.
    void SignInOnline(Action signedIn, Action failed);
    void CompleteSignIn(const BackendProfile& profile);
    void CompleteRegistration(const BackendProfile& profile, const AccountCallback& callback);
    void LoadThroughGameCenter(const CloudSaveCallback& callback);

    /// A request's error handler: it reports the error, then runs `failed`.
    Delegate<void(const BackendError&)> ReportThen(Action failed);
    BackendReply<> Answering(const Done& callback);
    void OnExecuteErrorEvent(const BackendError& error);

    BackendAccount account_;
    std::string signUpDisplayName_;
    bool signedIn_ = false;
    bool connecting_ = false;
    bool banned_ = false;
    int gameCenterLoadAttempts_ = 0;
    std::string lastFailure_;
};

}  // namespace Quondel
