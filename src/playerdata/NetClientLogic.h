#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/VersionChecksum.h"
#include "config/items/ItemExchangeListConfig.h"
#include "config/progress/AchievementConfig.h"
#include "config/rewards/InGamePriceInfo.h"
#include "framework/core/AppContextBehaviour.h"
#include "playerdata/IUserPossessionContext.h"
#include "playerdata/NetClientEventHandlerList.h"
#include "playerdata/SaveFile.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/PlayerGameDbSet.h"
#include "playerdata/time/UserPossessionChargeLogic.h"

namespace Quondel {

inline namespace NetDatastructure {
class UserGameDbAccessor;
}

/// The player's saved game and the rules that change it. Screens read through the queries, act through the operations
/// and refresh on the events.
///
/// Records are live: they show later changes, until a cloud load replaces the game. Lists are copies. Without a game,
/// a query answers null, empty, 0 or false, and an operation refuses. A callback is called once, and may be empty.
class NetClientLogic final : public PX::AppContextBehaviour, public IUserPossessionContext {
public:
    template <class Record>
    using View = std::shared_ptr<const Record>;

    NetClientLogic();
    ~NetClientLogic() override;

    // What the screens remember for the length of a run

    /// NumValues before the first fight.
    FightPlayMode LastFightPlayMode = FightPlayMode::NumValues;
    int LastFightNormalChapter = 1;
    int TodayFightNormalPlayCount = 0;
    int OnEnterMainSceneCount = 0;
    /// Set by a grant, and cleared by the page that shows it.
    bool HasNewEquipItem = false;
    bool HasNewCostume = false;
    bool IsShowIdleViewAlarm = false;
    /// The costumes that feats have unlocked, waiting to be announced.
    std::vector<int> HasOpenedCostumeNumber;

    // Loading and saving

    bool IsActiveLogic() const { return isActive_ && IsLive(); }
    /// Active, with a saved game attached.
    bool HasGame() const { return IsActiveLogic() && accessor_; }
    /// No usable game was found at start-up, and none has been started or fetched since.
    bool IsNewbiUser() const { return isNewbiUser_; }
    /// The player's game has begun, which everything online waits for.
    bool IsOnStartupGame() const { return isOnStartupGame_; }

    void OnExecuteNewbiStart(Delegate<void(bool)> done);
    /// Replaces the game with one from the backend, and saves it. On failure the old game goes on as it was.
    void OnExecuteExtraLoadUserData(std::shared_ptr<PlayerGameDbSet> db, Delegate<void(bool)> done);
    /// Unforced, it writes only when something changed. A failure is logged, and the next save tries again.
    void SaveUserIngameData(bool force);

    /// Once set, nothing is saved for the rest of the run. Set it before deleting the file.
    static bool UserDataFileSaveActiveNone();
    static void SetUserDataFileSaveActiveNone(bool isOff);

    /// Saves the choice and goes back to the title.
    void OnExecuteChangeLanguage(InGameLanguage language);

    void OnFireCheckVersionConfig(const VersionChecksum& version) { versionDocument_ = version; }
    /// The version document, once it has arrived.
    const std::optional<VersionChecksum>& VersionCheckInfo() const { return versionDocument_; }
    bool IsAvailablePlayDefenceModeVersion() const;

    /// Changes the game past every rule, for the rules themselves and for tools. Raises without a game. A callback or
    /// a listener may replace the game, so ask again after either.
    UserGameDbAccessor& Accessor() const;

    // Change events

    Event<>& OnUpdateUserPossessions() { return events_.Listeners(EventNotifyType::UpdatePossessions); }
    Event<>& OnUpdateUserGhost() { return events_.Listeners(EventNotifyType::UpdateGhost); }
    Event<>& OnUpdateUserGhostCollection() { return events_.Listeners(EventNotifyType::UpdateGhostCollection); }
    Event<>& OnUpdateItemPurchase() { return events_.Listeners(EventNotifyType::UpdateItemPurchase); }
    Event<>& OnUpdateUserActiveItem() { return events_.Listeners(EventNotifyType::UpdateActiveItem); }
    Event<>& OnUpdateUserChangeHero() { return events_.Listeners(EventNotifyType::UpdateChangeHero); }
    Event<>& OnUpdateUserEquipItem() { return events_.Listeners(EventNotifyType::UpdateEquipItem); }
    Event<>& OnUpdateIdleRewardInfo() { return events_.Listeners(EventNotifyType::UpdateIdleReward); }
    Event<>& OnUpdateUserCommonItem() { return events_.Listeners(EventNotifyType::UpdateCommonItem); }
    Event<>& OnUpdateUserCostumeInfo() { return events_.Listeners(EventNotifyType::UpdateCostumeItem); }
    Event<>& OnUpdatePossession() override { return OnUpdateUserPossessions(); }

    /// Marks a kind for the next OnFireEventNotify.
    void NeedEventUpdate(EventNotifyType kind) { events_.OnNeedUpdate(kind); }
    void OnFireEventNotify() { events_.OnFireNotify(); }
    /// Fires just this kind, at once.
    void OnFireEventNow(EventNotifyType kind) { events_.OnFire(kind); }

    // Queries: the player

    View<PlayerInfo> UserPlayerInfo() const;
    std::string UserBackendID() const;
    bool IsClearTutorial(TutorialDefFlags flag) const;
    bool IsUserSimpleBooleanTrue(SimpleBooleanFlags flag) const;
    void OnUserUpdateSimpleBoolean(SimpleBooleanFlags flag, bool value);

    // Queries: fight modes

    View<UserFightNormalInfo> FightNormalInfo() const;
    bool GetIsStageCleared(int chapter, int stage) const;
    /// The last rival of that ladder whose reward was taken.
    int GetCurrentHeroSingleStageRewardIndex(int group) const;
    Rows<const UserFightChallengeModeInfo> FightChallengeModeInfo() const;
    View<UserFightChallengeModeInfo> GetUserChallengeModePartInfo(int part) const;
    /// As stored, which may be last week's.
    View<UserBossModeInfo> BossModeInfo() const;
    View<UserStoryModeInfo> StoryModeInfo() const;
    View<UserFightDefenceModeInfo> DefenceModeInfo() const;
    View<UserFightDefenceLeaderboardInfo> FightDefenceLeaderBoard() const;

    // Queries: possessions and items. A ghost or an item that is not held has no record.

    int GetUserPossessionOf(PossessionType type) const override;
    /// Null for all but candy. A new game brings a new one.
    Ref<UserPossessionChargeLogic> GetPossessionChargeLogic(PossessionType type) const;
    bool IsUserAvailablePrice(const InGamePriceInfo& price) const;
    Rows<const UserActiveItemInfo> GetActiveItems() const;
    View<UserActiveItemInfo> GetUserActiveItem(int number) const;
    View<UserCommonItemInfo> GetUserCommonItemInfo(int id) const;
    View<UserFightInstantBuffInfo> GetUserFightInstantBuffInfo(int id) const;
    Rows<const UserFightInstantBuffInfo> GetUserFightInstantBuffInfoList() const;

    // Queries: heroes, weapons, costumes and ghosts

    int ActiveHeroNumber() const;
    /// At least 1.
    int GetUserHigiestHeroLevel() const;
    View<UserHeroCharInfo> FindUserActiveHeroChar() const { return FindUserHeroChar(ActiveHeroNumber()); }
    View<UserHeroCharInfo> FindUserHeroChar(HeroIds hero) const { return FindUserHeroChar(ToNumber(hero)); }
    View<UserHeroCharInfo> FindUserHeroChar(int number) const;
    /// Whether there is a next level and the player can pay for it. 0 is the active hero.
    bool IsAvailableHeroLevelUp(int hero = 0) const;

    View<UserEquipItemData> FindUserEquipItemByID(int id) const;
    View<UserEquipItemData> FindUserEquipItemByUniqueID(int uniqueId) const;
    Rows<const UserEquipItemData> GetUserEquipItemList() const;
    /// What the active hero wears: X is the slot, Y the weapon's Id or 0.
    std::vector<Int2> GetUserEquipedItemList() const;

    View<UserCostumeData> GetUserCostumeInfo(int id) const;
    Rows<const UserCostumeData> GetUserCostumeInfoList() const;

    View<UserGhostCharInfo> FindUserGhostChar(int number) const;
    View<UserGhostCollectionInfo> FindGhostCollection(int group) const;
    Rows<const UserGhostCollectionInfo> GetGhostCollection() const;
    bool IsActiveGhostCollection(int group) const;
    bool IsAvailableLevelUpGhostCollection(int group) const;
    View<UserGhostCaptureRewardsInfo> GetUserGhostCaptureRewardInfo() const;

    // Queries: events, rewards and the shop

    View<UserAchievementStatus> GetUserAchievementStatus(AchievementType type) const;
    /// Null until the event has started.
    View<UserGaugeEventInfo> GetUserGaugeEventInfo(int eventIndex) const;
    View<UserAttendanceRewardInfo> AttendanceRewardInfo() const;
    View<UserMysteryBoxInfo> MysteryBoxInfo() const;
    View<UserIdleRewardInfo> GetIdleRewardStatus() const;

    View<UserPassInfo> GetUserPassInfo(int group) const;
    /// Whether the player has come far enough for that step, which opens both of its tracks.
    bool GetPassRewardAvailable(int index, int group) const;
    /// Whether any reward of the pass is waiting to be taken.
    bool CheckPassRewardNoneReceive(int group) const;

    /// Null until the gift is first taken.
    View<DailyAdsRewardsInfo> GetUserDailyAdsRewardsInfo(int id) const;
    bool IsAvailableGetDailyReward(int id) const;

    View<UserGuaranteeInfo> GetUserGhostGuaranteeInfo(int id) const;
    View<UserGuaranteeInfo> GetUserEquipItemGuaranteeInfo(int id) const;
    View<UserPackageInfo> GetUserLevelPackageInfo(int id) const;
    /// How often the product was bought.
    int GetDuplicateShopProduct(int product) const;
    /// Null until the product is first taken.
    View<BuyTimeLimitProduct> GetBuyTimeLimitProduct(int product) const;

    View<UserExchangeItemData> GetUserExchangeItemStatus(int group) const;
    /// How often the offer was taken; -1 without a game.
    int GetUserExchangeItemCount(int group, int index) const;
    /// Whether the offer has uses left and the player can pay for it.
    bool IsExchangeItemAvailable(const ItemExchangeListConfig& offer) const;

    // The service's life

    void OnStartup() override;
    void CheckInit() override;
    void DoCleanUp() override;
    void WhenPauseChanges(bool paused) override;
    void WhenQuitting() override;
    void WhenMemoryIsLow() override;

private:
    enum class Origin { File, Elsewhere };

    /// HasGame, and the application is not on its way out.
    bool IsAvailable() const;

    template <class Record>
    View<Record> Share(Record PlayerGameDbSet::*record) const;
    template <class Record>
    Rows<const Record> CopyOf(Rows<Record> PlayerGameDbSet::*list) const;

    void TryLoadLocalUserInGameData();
    /// Attaches a game and begins to play it. On failure everything is as it was.
    bool StartGame(std::shared_ptr<PlayerGameDbSet> db, Origin origin);
    bool OnExecuteAttachLoadUserData(std::shared_ptr<PlayerGameDbSet> db);
    void CatchUpWithTheClock();
    void AdoptIdentities();
    void StartCandyRefill();
    void AddRefilledCandy(int count);
    void OnProcAfterUpdateUserData();
    void OnUpdateSystemDateTime(DateTime now);
    void OnSceneLoaded(const std::string& name);
    void WriteGame();
    /// Copies the signed-in games-service account into the game.
    void OnFireCheckUserGameId();

    std::unique_ptr<UserGameDbAccessor> accessor_;
    SaveFile file_;
    NetClientEventHandlerList events_;
    std::unique_ptr<UserPossessionChargeLogic> candyRefill_;
    std::optional<VersionChecksum> versionDocument_;
    bool isActive_ = false;
    bool isNewbiUser_ = false;
    bool isOnStartupGame_ = false;
};

}  // namespace Quondel
