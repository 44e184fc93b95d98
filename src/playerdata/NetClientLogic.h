#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/VersionChecksum.h"
#include "config/items/ItemExchangeListConfig.h"
#include "config/progress/AchievementConfig.h"
#include "config/rewards/InGamePriceInfo.h"
#include "framework/core/AppContextBehaviour.h"
#include "playerdata/IUserPossessionContext.h"
#include "playerdata/NetClientEventHandlerList.h"
#include "playerdata/Offer.h"
#include "playerdata/SaveFailureNotice.h"
#include "playerdata/SaveFile.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/PlayerGameDbSet.h"
#include "playerdata/time/UserPossessionChargeLogic.h"

namespace Quondel {

inline namespace Datastructure {
class ShopProductConfig;
struct LevelingPackageConfig;
struct PassRewardConfig;
struct ShopProductTimeLimitConfig;
struct EventQuestConfig;
}  // namespace Datastructure

inline namespace NetDatastructure {
class UserGameDbAccessor;
}

namespace GameCenter {
class GameCenterLogic;
}

/// The dialogs that show what a draw brought, which is in the draw lists. `id` is the ticket's draw group, or the
/// group of a product's first reward.
struct NetClientHooks {
    Delegate<void(int id, bool isTicket)> ShowEquipItemDraws;
    Delegate<void(int id, bool isTicket)> ShowGhostDraws;
};

/// The player's saved game and the rules that change it. Screens read through the queries, act through the operations
/// and refresh on the events.
///
/// Records are live: they show later changes, until a cloud load replaces the game. Lists are copies. Without a game,
/// a query answers null, empty, 0 or false, and an operation refuses. A callback is called once, and may be empty.
class NetClientLogic final : public PX::AppContextBehaviour, public IUserPossessionContext {
public:
    template <class Record>
    using View = std::shared_ptr<const Record>;
    using Done = Delegate<void(bool)>;
    using Rewards = std::vector<InGameRewardInfo>;
    using FightResult = std::shared_ptr<FightResultInfo>;
    /// What a weapon's levels cost, by possession.
    using Refund = OrderedMap<PossessionType, int>;

    static NetClientHooks& Hooks();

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
    /// The game's rules while the root is there and they are active; null otherwise, without starting anything.
    static Ref<NetClientLogic> Active();
    /// Active, with a saved game attached.
    bool HasGame() const { return IsActiveLogic() && accessor_; }
    /// No usable game was found at start-up, and none has been started or fetched since.
    bool IsNewbiUser() const { return isNewbiUser_; }
    /// Where the saved game that could not be played will be kept once a new game is saved; none when there is none.
    std::optional<std::filesystem::path> UnplayableSaveCopy() const { return file_.CopyOfUnusedFile(); }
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
    /// While the clock stands behind the latest day that the game has seen, the first day that will begin a day again,
    /// with its gifts and limits; none while the clock is right, and without a game.
    std::optional<DateTime> NextDayWhileClockIsBehind() const;
    bool IsUserSimpleBooleanTrue(SimpleBooleanFlags flag) const;
    void OnUserUpdateSimpleBoolean(SimpleBooleanFlags flag, bool value);

    // Queries: fight modes

    View<UserFightNormalInfo> FightNormalInfo() const;
    /// Whether a normal fight's result may offer its gold again for an ad: the fight paid gold, the ad has not paid
    /// yet, and a hero has come far enough.
    bool IsAvailableFightNormalResultGoldsAds(const FightResultInfo& result) const;
    /// The gold that the fight has paid, with the ad's share once it has paid.
    int GetFightNormalResultGolds(const FightResultInfo& result) const;
    bool GetIsStageCleared(int chapter, int stage) const;
    /// Whether the normal fights have come past the first chapter or to that stage of it, which opens a mode.
    bool HasReachedNormalStage(int entryStage) const;
    /// The last rival of that ladder whose reward was taken.
    int GetCurrentHeroSingleStageRewardIndex(int group) const;
    Rows<const UserFightChallengeModeInfo> FightChallengeModeInfo() const;
    View<UserFightChallengeModeInfo> GetUserChallengeModePartInfo(int part) const;
    /// Whether the normal chapters have come far enough for that challenge part: to its stage, or past its chapter.
    bool IsChallengeModePartOpen(int part) const;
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
    bool IsAvailableHeroLevelUp(int hero = 0) const { return HeroLevelUpOffer(hero).IsAllowed(); }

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
    bool IsAvailableLevelUpAnyGhostCollection() const;
    /// The damage that the active collections add to the hero, together.
    int GetUserGhostCollectionDamage() const;
    View<UserGhostCaptureRewardsInfo> GetUserGhostCaptureRewardInfo() const;

    // Queries: events, rewards and the shop

    View<UserAchievementStatus> GetUserAchievementStatus(AchievementType type) const;
    /// Null until the event has started.
    View<UserGaugeEventInfo> GetUserGaugeEventInfo(int eventIndex) const;
    View<UserAttendanceRewardInfo> AttendanceRewardInfo() const;
    View<UserMysteryBoxInfo> MysteryBoxInfo() const;
    View<UserIdleRewardInfo> GetIdleRewardStatus() const;
    /// Whether enough has piled up for the ad's bonus, which has not been taken for this pile.
    bool IsAvailableIdleRewardAds() const;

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
    /// Whether the package has been bought as often as it may be. Its card greys its button for this alone.
    bool IsLevelPackageBoughtUp(const LevelingPackageConfig& package) const;
    /// How often the product was bought.
    int GetDuplicateShopProduct(int product) const;
    /// Null until the product is first taken.
    View<BuyTimeLimitProduct> GetBuyTimeLimitProduct(int product) const;
    /// Whether the offer has never been taken, or its wait is over.
    bool IsTimeLimitProductDue(const ShopProductTimeLimitConfig& offer) const;
    /// Whether the shop holds something to take: a daily gift that is due, a draw ticket, or an offer that is due.
    bool HasShopRewardsWaiting() const;

    View<UserExchangeItemData> GetUserExchangeItemStatus(int group) const;
    /// How often the offer was taken; -1 without a game.
    int GetUserExchangeItemCount(int group, int index) const;
    /// Whether the exchange may be taken now: the offer's answer.
    bool IsExchangeItemAvailable(const ItemExchangeListConfig& offer) const;
    /// Whether the exchange counts its uses against a limit. One that does not is shown without a limit, though a
    /// count of 0 allows no use at all.
    bool IsExchangeItemCounted(const ItemExchangeListConfig& offer) const;

    // Offers: what a screen may offer now, on the rules' terms. Each operation that takes one asks for its offer
    // first, and refuses what the offer refuses.

    /// A product for its price. Refused when it is sold out, holds what cannot be given, or costs more than is held.
    Offer ShopProductOffer(const ShopProductConfig& product) const;
    /// Without a price while it is due and taken free or for an ad, which the screen shows; else its product's offer.
    /// A free claim itself is the caller's word: OnExecuteBuyTimeLimitProduct grants it even before it is due.
    Offer TimeLimitProductOffer(const ShopProductTimeLimitConfig& offer) const;
    /// The package's product, until it has been bought as often as the package allows.
    Offer LevelPackageOffer(const LevelingPackageConfig& package) const;
    /// Refused once its uses are spent; a negative count of uses is unlimited.
    Offer ExchangeItemOffer(const ItemExchangeListConfig& offer) const;
    /// Using a common item, such as tickets for a draw, while one is held.
    Offer CommonItemUseOffer(int id) const;
    /// One more challenge play, for the jewels that the day's next purchase costs.
    Offer ChallengeModeChargeOffer(int part) const;
    /// A chapter won before, settled as won again for a play and a sweep ticket.
    Offer ChallengeModeSweepOffer(int part, int chapter) const;
    /// A normal fight, for its candy.
    Offer FightNormalPlayOffer() const;
    /// Moving on from a normal chapter to the next, which is refused after the last that is built.
    Offer NextNormalChapterOffer(int chapter) const;
    /// Candy for an ad, while the stock is below what ads may fill it to.
    Offer FreeCandyAdsOffer() const;
    /// The result's gold twice more, for an ad. MakeFightNormalResultGoldsAdsOffer draws the offer's chance, once for
    /// each result; the offer then stands until the ad has paid.
    Offer MakeFightNormalResultGoldsAdsOffer(FightResultInfo& result);
    Offer FightNormalResultGoldsAdsOffer(const FightResultInfo& result) const;
    /// The idle pile's bonus, for an ad. MakeIdleRewardAdsOffer draws its chance anew; the offer then stands until
    /// the pile is taken or the ad has paid.
    Offer MakeIdleRewardAdsOffer();
    Offer IdleRewardAdsOffer() const;

    /// Why a claim is refused: it was taken already, or what it waits for is not reached yet.
    static constexpr TextKey Taken = "offer/msg/taken"_key;
    static constexpr TextKey NotYet = "offer/msg/notyet"_key;

    /// That step of the feat's ladder, once the count has reached it, until it is taken.
    Offer AchievementRewardOffer(AchievementType type, int rewardIndex) const;
    /// That step of the event's gauge, once the points have reached it, until it is taken.
    Offer GaugeEventRewardOffer(int eventIndex, int group) const;
    /// The quest of that event, once its count has reached the quest's amount, until it is taken.
    Offer GaugeEventQuestOffer(int eventIndex, const EventQuestConfig& quest) const;
    /// Why those offers are refused, none when they are not; the lobby's marks ask this again and again, and need no
    /// payout.
    std::optional<TextKey> GaugeEventRewardRefusal(int eventIndex, int group) const;
    std::optional<TextKey> GaugeEventQuestRefusal(int eventIndex, const EventQuestConfig& quest) const;
    /// That tier of the day's ghost captures, once the count has reached it, until it is taken.
    Offer GhostCaptureRewardOffer(int tier) const;
    /// One track of a pass step, once the player has come far enough, until it is taken.
    Offer PassRewardOffer(bool paid, const PassRewardConfig& step) const;
    /// The calendar's next day, once a day.
    Offer AttendanceRewardOffer() const;
    /// What piled up while the player was away. Taking an empty pile still succeeds, and pays nothing.
    Offer IdleRewardOffer() const;
    /// A daily gift: free at the first claim of its window, then for an ad, as often as its limit allows in a window.
    Offer DailyRewardOffer(int id) const;
    /// The box at that position of the board, for its keys, until it is opened. What it holds is drawn on opening.
    /// A box that costs no keys in this phase is offered to a player who keeps a record of them.
    Offer MysteryBoxOffer(int position) const;
    /// Whether a press on the board opens the box at all: it costs keys in this phase, and the player keeps a record
    /// of them. A box without a price, or a free one, is not opened from the board.
    bool IsMysteryBoxSoldForKeys(int position) const;
    /// Whether the board marks the box at that position as new: it is shut and the keys held reach its price in this
    /// phase, so that a box with no price there is marked too.
    bool IsMysteryBoxMarked(int position) const;
    /// Whether the box at that position makes the lobby and the boss dialog mark the board: it is shut, it has a price
    /// in this phase, and the keys held reach it.
    bool IsMysteryBoxAffordable(int position) const;

    // Entering a fight. A refused start stage is -1.

    /// Takes the candy.
    void OnFireStartFightNormalPlay(int chapter, Delegate<void(bool, int startStage)> done);
    /// Only a clear uses up the play.
    void OnCheckStartChallengeMode(int part, int chapter, Done done);
    /// Buys one more play with jewels.
    void OnExecuteChargeChallengeModePlayCount(int part, Done done);
    /// Settles a chapter that was cleared before as won again, for a play and a sweep ticket. Refused without either.
    void OnExecuteSweepChallegeMode(int part, int chapter, Delegate<void(FightResult)> done);
    /// This week's attempt, which begins here when the stored one is over.
    View<UserBossModeInfo> TryGetBossModeInfo();
    /// Counts the play. Plays by ad are not limited.
    void OnExecuteStartBossMode(int chapter, int stage, bool isAds, Done done);
    /// Only the current stage may be played, until it is cleared.
    void OnExecuteStartFightStoryMode(int chapter, int stage, Done done);
    /// Answers whether that dialogue is still to be shown, and notes it as shown.
    void OnExecuteStoryModeStoryPlay(int story, Done done);
    /// Uses up a play.
    void OnFireCheckStartFightDefencePlay(Delegate<void(bool, int startStage)> done);
    /// Starts the buff that an ad pays for.
    void OnExecuteActivateFightInstantBuffs(Done done);

    // Settling a fight. Those that answer a result hand back the same object, or null for a refusal.

    void OnExecuteFightNormalResult(FightResult result, Done done);
    void OnExecuteFightChallengeModeResult(FightResult result, Delegate<void(FightResult)> done);
    /// `hp` is what the boss has left. In these two, the count is that of the stage's own reward.
    void OnExecuteFightBossModeResult(FightResult result, std::int64_t maxHp, std::int64_t hp,
                                      Delegate<void(FightResult, int rewardCount)> done);
    void OnExecuteFightStoryModeResult(FightResult result, Delegate<void(bool, int rewardCount)> done);
    /// Also submits the score, without waiting for the backend.
    void OnExecuteFightDefenceResult(FightResult result, Done done);
    /// For an ad, pays the fight's gold twice more.
    void OnExecuteFightNormalResultGolds(FightResult result, Done done);
    /// Grants the rewards of all the rivals of that ladder who were passed since the last time.
    void OnExecuteSingleStageRankReward(int group, Done done);
    void OnExecuteAcquireDefenceMissionReward(int group, int index, Done done);

    /// Both need a backend account and the network.
    void OnTryGetFightDefenceLeaderBoard(Delegate<void(View<PlayerFightDefenceLeaderBoard>)> done);
    void OnTryGetFightDefenceThisPlayerLeaderBoard(
        Delegate<void(View<PlayerFightDefenceLeaderBoard>, std::optional<PlayerDefenceLeaderBoardEntry>)> done);

    // Accounts and the cloud copy. Unless in the background, the busy indicator shows during a wait.

    /// Links a backend account to the games-service account that is signed in.
    void OnExecuteRegisterBackendWithGameCenter(bool background, bool showMessage, Done done);
    /// The same, signing in first when it must.
    void OnExecuteTryRegisterBackendAndGameCenterSign(bool background, bool showMessage, Done done);
    void OnExecuteTryManualGameCenterSign(bool background, bool showMessage, Done done);
    /// Both answer true without a backend account, so register first.
    void OnExecutePutInGameDataBackup(Done done);
    void OnExecutePutGameDataBackup(std::string json, Done done);
    /// Null when there is none to be had. OnExecuteExtraLoadUserData takes it up.
    void OnExecuteGetInGameDataBackup(Delegate<void(std::shared_ptr<PlayerGameDbSet>)> done);
    /// Deletes the cloud copy, the file and the preferences. Nothing is saved after that, so the caller quits.
    void OnExecutePushUserIngameDataRemoveToServer(Done done);

    // Granting. These mark what changed; saving and firing are the caller's.

    /// Answers what was granted: the reward, the first prize of a random one, or none.
    std::optional<InGameRewardInfo> OnProcAcquireIngameReward(const InGameRewardInfo& reward, bool purchasing = false);
    void OnExecuteAcquireIngameReward(const InGameRewardInfo& reward, Done done);
    /// Grants and logs a product's contents. False when any of them gave nothing.
    bool OnProcAcquireBuyShopProduct(const ShopProductConfig& product);
    void OnApplyAchievementStatus(AchievementType type, std::int64_t count);
    void OnExecuteGaugeEventStatus(EventQuestCondition condition, int count);

    // The draw lists: the ghosts and weapons that random rewards gave, for the dialog that shows and clears them

    void AddIngameRewardGhostRandomList(int ghost) { drawnGhosts_.push_back(ghost); }
    bool IsExistIngameRewardGhostRandomList() const { return !drawnGhosts_.empty(); }
    std::vector<int> GetIngameRewardGhostRandomList() const { return drawnGhosts_; }
    void ClearIngameRewardGhostRandomList() { drawnGhosts_.clear(); }

    void AddIngameRewardEquipItemRandomList(int itemId) { drawnWeapons_.push_back(itemId); }
    bool IsExistIngameRewardEquipItemRandomList() const { return !drawnWeapons_.empty(); }
    std::vector<int> GetIngameRewardEquipItemRandomList() const { return drawnWeapons_; }
    void ClearIngameRewardEquiptemRandomList() { drawnWeapons_.clear(); }

    // Buying, exchanging and using. Nothing is charged for what grants nothing.

    /// The callback runs after the grant and before the payment.
    void OnExecuteBuyShopProduct(const ShopProductConfig& product, Done done);
    /// A free claim is granted even before it is due; only the wait does not start again.
    void OnExecuteBuyTimeLimitProduct(const ShopProductTimeLimitConfig& offer, bool isFree,
                                      Delegate<void(bool isHandled, bool isBought)> done);
    /// Only grants, for a caller that has shown an ad.
    void OnExecuteBuyNeedAdsProduct(const ShopProductTimeLimitConfig& offer, Done done);
    void OnExecuteBuyLevelPackageProduct(const LevelingPackageConfig& package, Delegate<void(bool, bool)> done);
    /// The code must be in lower case. The type is 0 for one that is unknown.
    void OnExecuteUseIngameCoupon(std::string_view code, Delegate<void(bool, int type)> done);
    void OnExecuteExchangeItem(const ItemExchangeListConfig& offer,
                               Delegate<void(bool, std::optional<InGameRewardInfo>)> done);
    /// Draws with up to ten tickets and shows the prizes. For keys and tokens, `count` is added to the stock.
    void OnUseUserCommonItem(int id, int count);

    // Heroes, collections and costumes. Each offer is what its operation below asks before it pays, so a screen that
    // shows the offer shows what the operation will do.

    /// The next level of an owned hero, at its price. 0 is the active hero.
    Offer HeroLevelUpOffer(int hero = 0) const;
    /// The next level of an unlocked costume, for an owned hero to wear.
    Offer CostumeLevelUpOffer(int heroId, int costumeId) const;
    /// An attempt at the costume's next awakening, which is paid for whether it succeeds or not.
    Offer CostumeAdvanceOffer(int costumeId) const;
    /// An attempt at the next reforge of an owned hero's arrow, paid for whether it succeeds or not.
    Offer BaseArrowAdvanceOffer(int heroId) const;
    /// Whether the hero's arrow is marked as one to reforge: the row after the hero's present reforge exists, and each
    /// of its prices is held. A hero, or a reforge, that the workbook or the saved game lacks looks at the first row.
    /// The mark is a hint; the reforge itself is the offer above.
    bool IsBaseArrowAdvancePayable(int heroId) const;

    void OnExecuteAddHero(int hero, Done done);
    void OnExecuteChangeActiveHero(int hero, Done done);
    void OnExecuteHeroLevelup(int hero, Done done);
    void OnExecuteGhostCollectionLevelUp(int group, Done done);
    bool OnExecuteUnlockCostumeByCondition(int costumeId);
    /// Counts towards the feats that unlock costumes.
    void OnApplyCostumeUnlockStatus(AchievementType type, int count);
    void OnExecuteChangeHeroCostume(int heroId, int costumeId, Done done);
    void OnExecuteLevelUpHeroCostume(int heroId, int costumeId, Done done);
    /// An attempt is paid for whether it succeeds or not.
    void OnExecuteAdvanceUserBaseArrow(int heroId, Delegate<void(bool isAttempted, bool isAdvanced)> done);
    void OnExecuteAdvanceUserCostume(int heroId, int costumeId, Delegate<void(bool isAttempted, bool isAdvanced)> done);

    // Weapons, by their Id in the saved game

    /// The weapon's next level, at its price.
    Offer WeaponLevelUpOffer(int id) const;
    /// Composing the weapon's copies into one of the next grade, which costs the copies and nothing else.
    Offer ComposeOffer(int id) const;
    /// Whether a weapon's cell shows its count as reached, in yellow: its row counts copies to compose (neither of its
    /// upgrade fields is negative) and at least that many are held. Composing may still be refused, as for a count of
    /// 0 or a weapon to compose into that the workbook lacks.
    bool IsEquipItemCountReached(int id) const;
    /// Whether the weapon's card, in its dialog and in the guide that equips it, shows its count in yellow: a grade
    /// below Legendary with at least the copies that its row counts, whatever the sign of its upgrade fields.
    bool IsEquipItemCardCountReached(int id) const;
    /// Whether the hero page marks the weapon as one to upgrade: its row names a weapon to compose into, and the copies
    /// that it asks for are held.
    bool IsEquipItemUpgradeable(int id) const;

    void OnExecuteLevelupUserEquipItem(int id, Done done);
    /// Back to level 1, with a full refund.
    void OnExecuteLevelDownUserEquipItem(int id, Done done);
    /// Composes copies into one weapon of the next grade, which is levelled from the refund of the old one's levels.
    /// Answers its Id, or -1, and what was left of the refund.
    void OnExecuteUpgradeUserEquipItem(int id, Delegate<void(bool, int resultId, const Refund&)> done);
    /// Composes all that can be, from the lowest grade up.
    void OnExecuteUpgradeAllEquipItem(
        Delegate<void(const std::vector<int>& resultIds, const OrderedMap<int, Refund>& refundsById)> done);
    void OnExecuteEquipUserEquipItem(int id, int slot, Done done);
    void OnExecuteUnEquipUserEquipItem(int slot, Done done);
    /// Recounts the achievements for owning fine weapons.
    void OnUpdateEquipItemEvent();

    // Claims. The rewards that they answer are for showing.

    void OnExecuteGetAchievementReward(AchievementType type, int rewardIndex, Done done);
    void OnExecuteGaugeEventRewards(int eventIndex, int group, Delegate<void(bool, const Rewards&)> done);
    void OnExecuteGaugeEventQuests(int eventIndex, int group, int questId, Done done);
    void TryGetStageClearPassReward(bool paid, const PassRewardConfig& step, Done done);
    /// Once a day. A refusal's group and day are -1.
    void OnExecuteGetAttendanceReward(Delegate<void(bool, int group, int day, const Rewards&)> done);
    void TryGetUserIdleReward(Done done);
    void TryGetUserGhostCaptureReward(int tier, Delegate<void(bool, const Rewards&)> done);
    /// The box number at each position. A board with nothing left to open is replaced first.
    std::vector<int> TryGetMysteryBoxList();
    /// A refusal has no rewards.
    void OnExecuteMysteryBoxGetReward(int position, Delegate<void(const Rewards&, bool isBoardDone)> done);
    /// False when that step was cleared already.
    void OnExecuteClearTutorial(TutorialDefFlags flag, Done done);

    // Ads. A rewarded one is not shown: it succeeds at once, given the network.

    void OnExecuteAdvertisement(std::string_view placement, bool showMessage, Done done);
    /// Grants the reward, even without the network.
    void OnExecuteAdvertisement(std::string_view placement, const InGameRewardInfo& reward, bool showMessage,
                                Done done);
    /// An interstitial. Answers whether it was watched to the end.
    void OnExecuteNoneRewardAdvertisement(std::string_view placement, Done done);
    /// Fights show no banner, so this answers false.
    void OnExecuteIngameAdvertisementBanner(std::string_view placement, Done done);
    void OnExecuteGetCandyFreeAds(Done done);
    /// Once for each pile: a bonus, and double gold.
    void OnExecuteIdleRewardAds(Done done);
    /// The first claim of a window is free; the others take an ad.
    void OnExecuteGetDailyRewards(int id, Done done);

    // For developers' tools. These pass every rule and answer true; they need a game.

    void DevOnFireUserPossessionCount(PossessionType type, int count, Done done);
    void DevOnFireRemoveDuplicateShopProduct(int product, Done done);
    /// These three only save.
    void DevOnFireForceSaveNormalFightData(int chapter, int stage, Done done);
    void DevOnFireResetChallengeTicketAction(Done done);
    void DevOnFireResetDefenceTicketAction(Done done);
    void DevOnFireBossModePlayResetAction(Done done);
    void DevOnFireAllAcquireGhost(Done done);
    void DevOnFireHeroLevel(int hero, int level, Done done);
    void DevOnFireAcquireGhost(int number, int count, Done done);
    void DevOnFireAllAcquireItem(Done done);
    void DevOnFireAcquireItem(int number, int count, Done done);
    void DevOnFireAcquireCommonItem(int number, int count, Done done);
    void DevOnFireBossModeChapterStage(int chapter, int stage, std::int64_t maxHp, std::int64_t hp, Done done);
    void DevFireSkipAllTutorial(Done done);

    // The service's life

    void OnStartup() override;
    void CheckInit() override;
    void DoCleanUp() override;
    void WhenPauseChanges(bool paused) override;
    void WhenQuitting() override;
    void WhenMemoryIsLow() override;

private:
    /// Where a game comes from: the saved game, the cloud, or a new game that the rules have just made.
    enum class Origin { File, Cloud, New };

    /// HasGame, and the application is not on its way out.
    bool IsAvailable() const;
    /// Why ExchangeItemOffer is refused, none when it is not.
    std::optional<TextKey> ExchangeItemRefusal(const ItemExchangeListConfig& offer) const;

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
    void InternalOnUpdateGameCenterSignIn(GameCenter::GameCenterLogic& games);
    /// A sign-in that the player asked for.
    void SignInForPlayer(bool showMessage, Done done);
    /// Buys the product on the terms of that offer, which is its own or that of what sells it.
    void BuyAsOffered(const ShopProductConfig& product, const Offer& offer, Done done);

    std::unique_ptr<UserGameDbAccessor> accessor_;
    SaveFile file_;
    SaveFailureNotice saveFailures_;
    NetClientEventHandlerList events_;
    std::unique_ptr<UserPossessionChargeLogic> candyRefill_;
    std::optional<VersionChecksum> versionDocument_;
    std::vector<int> drawnGhosts_;
    std::vector<int> drawnWeapons_;
    /// False during a sign-in that the player asked for, whose caller decides about registering.
    bool isAutoSignUpAllowed_ = true;
    bool isActive_ = false;
    bool isNewbiUser_ = false;
    bool isOnStartupGame_ = false;
    /// Whether the last draw for the idle pile's ad bonus came up.
    bool isIdleAdsDrawn_ = false;
};

}  // namespace Quondel
