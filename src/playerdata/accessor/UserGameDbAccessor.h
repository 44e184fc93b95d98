#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/progress/AchievementConfig.h"
#include "config/progress/SingleStageRankingRewardConfig.h"
#include "framework/containers/ListIndexer.h"
#include "playerdata/records/PlayerGameDbSet.h"

namespace Quondel::inline NetDatastructure {

/// The one way to change a saved game. It checks no price and raises no event: that is for NetClientLogic's rules.
///
/// Records are live and shared. Find... answers null for a key without a record; Get... adds the record. Operations
/// that say "marks" call SetDirty; after the others the caller marks the game, or forces a save.
class UserGameDbAccessor {
public:
    template <class Record>
    using View = std::shared_ptr<const Record>;

    /// Indexes a game and gives it whatever a first or older one lacks. Null for one that is not valid or not sound.
    static std::unique_ptr<UserGameDbAccessor> Attach(std::shared_ptr<PlayerGameDbSet> db);

    const PlayerGameDbSet& Dbset() const { return *db_; }
    /// One of the game's single records, to keep: `Share(&PlayerGameDbSet::BossModeInfo)`.
    template <class Record>
    View<Record> Share(Record PlayerGameDbSet::*record) const {
        return {db_, &(*db_.*record)};
    }

    // Saving

    /// Whether there are changes that the file lacks.
    bool IsDirty() const { return isDirty_; }
    /// Whether the next save of a change also goes to the backend.
    bool IsRequireBackup() const { return isRequireBackup_; }
    /// Also stamps the game as last active now, unless a clock set back makes that earlier than the stamp.
    void SetDirty();
    void SetRequireBackup();
    void OnSaveData() { isDirty_ = false; }
    void OnBackupData() { isRequireBackup_ = false; }
    void PrepareDataBackup() { db_->OnProcBeforeUpload(); }
    std::optional<std::string> ConvertUserDataToJsonOrNull();

    // Possessions, achievements and events

    int GetUserPossessionOf(PossessionType type) const;
    /// Answers the new amount. With `questCheck`, the change counts towards achievements and quests. The game becomes
    /// dirty, but is not stamped.
    int AddUserPossessionOf(PossessionType type, int delta, bool questCheck);
    /// Marks.
    void SetCandyChargeStartTime(DateTime time);

    View<UserAchievementStatus> GetUserAchievementStatus(AchievementType type);
    bool OnApplyUserAchievementCount(AchievementType type, std::int64_t count);
    bool OnUpdateUserAchievementReward(AchievementType type, int rewardIndex);

    /// Null until the event has started.
    View<UserGaugeEventInfo> GetUserEventGaugeStatus(int eventIndex);
    /// Both answer false the second time, and for an event that has not started.
    bool OnUpdateUserGaugeEventRewardStatus(int eventIndex, int group);
    bool OnUpdateUserGaugeEventQuestStatus(int eventIndex, int questId, int point);
    /// Reports progress to every event that has started.
    void OnApplyUserEventGaugeStatus(EventQuestCondition condition, int count);
    void OnClearUserEventQuestStatus(EventQuestResetType type);

    // Days

    /// How far a clock may be behind the stamps of the last play, at a start, and still be taken for one set back, as
    /// after a flight west or on a second system whose clock is some hours off: the stamps stay, and the days, offers
    /// and claims that they hold back come only once the clock has passed them. A stamp further ahead was left by a
    /// clock that was wrong, and holding to it would cost a player who mistyped a month that many days.
    static constexpr TimeSpan ClockSetBackAtMost = TimeSpan::FromDays(2);
    /// Brings every stamp that lies more than ClockSetBackAtMost ahead of the clock back to now, and every window that
    /// would end that much later than one taken now. A clock that once ran far ahead would otherwise hold the day's
    /// offers, claims and events back until then.
    void OnPullBackStampsAhead();
    /// Counts today's login. Answers whether it is the first of the day, which runs the daily resets.
    bool OnConfirmLastLoginDateTime();
    /// Brings the defence record to the current season and tops up its plays. Marks.
    void OnUpdateDefenceMode();
    void OnResetSweepTicket();
    void OnResetChallengeModeTicket();

    // Heroes and costumes

    View<UserHeroCharInfo> FindHeroChar(int number) const { return heroes_.GetValue(number); }
    int ActiveCurrentHero() const { return ToNumber(db_->CurrentHero); }
    /// Ignores a number that is no hero's. Marks.
    void OnUpdateActiveCurrentHero(int hero);
    /// Both add the hero when it is new.
    View<UserHeroCharInfo> OnUpdateHeroChar(int number, int level);
    void OnExecuteAdvanceUserBaseArrow(int heroNum, int level);

    View<UserCostumeData> GetUserCostumeInfo(int id);
    /// Null or false for a locked costume. Both request a backup.
    View<UserCostumeData> OnExecuteCostumeLevelUp(int id);
    bool OnExecuteCostumeAdvanceLevelUp(int id, int level);
    /// False for a missing hero; the second also for a locked costume.
    bool OnUpdateChangeHeroCostume(int heroId, int costumeId);
    bool OnExecuteEquipCostume(int heroId, int costumeId);
    void OnExeucteActiveHeroCostume(int id) { OnUpdateCostumeInfo(id, true, false); }
    /// A purchase unlocks it whatever `unlocked` says. A level that was paid for is never lost.
    void OnUpdateCostumeInfo(int id, bool unlocked, bool isPurchased);
    /// Answers whether this progress unlocked it.
    bool OnApplyCostumeUnlockConditionCount(int id, int count);

    // Weapons

    View<UserEquipItemData> FindEquipItemById(int id) const { return weapons_.GetValue(id); }
    View<UserEquipItemData> FindEquipItemByUniqueId(int uniqueId) const { return FindWeapon(uniqueId); }
    /// X is the slot, Y the weapon's Id or 0. Empty for a missing hero.
    std::vector<Int2> GetUserEquipedItemList(int heroId);
    /// A negative count takes copies away.
    void OnExecuteAddUserEquipItem(int uniqueId, int count);
    void OnExecuteLevelUpUserEquipItem(int id);
    /// All the way to level 1.
    void OnExecuteLevelDownUserEquipItem(int id);
    /// Composes copies into one weapon of the next grade and answers its Id; -1, changing nothing, when it cannot.
    int OnExecuteUpgradeUserEquipItem(int id);
    /// False for a missing hero.
    bool OnExecuteEquipUserEquipItem(int heroId, int id, int slot);
    bool OnExecuteUnEquipUserEquipItem(int heroId, int slot) { return OnExecuteEquipUserEquipItem(heroId, 0, slot); }

    // Ghosts

    View<UserGhostCharInfo> FindGhost(int number) const { return ghosts_.GetValue(number); }
    /// Adds or takes copies. False for taking a ghost that was never owned.
    bool OnUpdateGhostChar(int number, int count);
    View<UserGhostCollectionInfo> FindGhostCollection(int group) const { return collections_.GetValue(group); }
    /// False for a collection that is not complete. Requests a backup.
    bool OnUpdateGhostCollectionLevelUp(int group, int level);
    /// Both mark.
    void OnUpdateGhostCaptureRewardInfo(int rewardIndex);
    void OnUpdateGhostCaptureRewardGaugeInfo(int captureCount);

    // Items and the shop

    View<UserActiveItemInfo> FindActiveItem(int number) const { return activeItems_.GetValue(number); }
    View<UserCommonItemInfo> FindCommonItem(int number) const { return commonItems_.GetValue(number); }
    /// Both add or take, and mark. False for taking an item that is not held.
    bool OnUpdateActiveItem(int number, int count);
    bool OnUpdateCommonItem(int number, int count);

    View<UserFightInstantBuffInfo> GetUserFightInstantBuffInfo(int id);
    void OnUpdateFightInstantBuff(int id, int minutes, bool isBought);

    /// The draws move these counters themselves.
    std::shared_ptr<UserGuaranteeInfo> GetUserGhostGuaranteeStatus(int id);
    std::shared_ptr<UserGuaranteeInfo> GetUserEquipItemGuaranteeStatus(int id);

    View<UserPackageInfo> GetUserPackageInfo(int id);
    bool OnUpdateLevelPackageInfo(int id, int count);

    /// How often the product was bought.
    int GetDuplicateShopProduct(int product) const;
    /// Answers the new count.
    int OnIncreaseDuplicateShopProduct(int product, int count);
    /// Adds too, but forgets a product whose count falls to 0.
    void SetDuplicateShopProduct(int product, int count);
    void OnInsertLogBuyNoneCashShopProduct(std::optional<std::string> productId, const InGameRewardInfo& reward);

    View<BuyTimeLimitProduct> FindBuyTimeLimitProduct(int product) const { return timedProducts_.GetValue(product); }
    /// Marks.
    void OnUpdateBuyTimeLimitItem(int product);

    View<UserExchangeItemData> GetUserExchangeItemData(int group);
    int GetUserExchangeItemCount(int group, int index);
    /// Marks.
    void OnUpdateExchangeItemCount(int group, int index, int count);
    /// False when that type was redeemed before. Marks.
    bool OnUpdateUseIngameCoupon(int type);

    // Rewards

    /// Piles up the drops of the time since the game was last active. Marks.
    void OnUpdateIdleReward();
    /// Doubles the gold, once. The game becomes dirty.
    void OnUpdateIdleRewardAdsGold();
    void ClearUserIdleReward() { db_->UserIdleReward.ClearRewards(); }

    View<UserPassInfo> GetUserPassStatus(int group);
    /// False when it was taken already.
    bool OnUpdatePassRewardInfo(bool paid, int group, int index);
    /// Requests a backup.
    void OnUpdateAttendanceRewardInfo(int group, int num);

    View<DailyAdsRewardsInfo> FindDailyRewardsInfo(int id) const { return dailyGifts_.GetValue(id); }
    /// Counts one claim, in a new window when the last has ended. Marks.
    void OnUpdateDailyAdsRewardInfo(int id);

    /// Deals a board: the first phase, or the next, which wraps round. Both mark.
    void OnUpdateMysteryBoxList(bool isNew);
    void OnUpdateMysteryBoxAcquire(int position);

    // Fight modes. A result that is not valid is refused.

    /// Marks.
    bool OnUpdateFightNormal(const FightResultInfo& result);
    int GetSingleStageRewardIndex(int groupNumber);
    /// Both mark. The second files the rival under the active hero's number, unless its reward is not valid.
    void OnUpdateSingleStageRewardIndex(int groupNumber, int index);
    bool OnUpdateFightNormalStageRankData(const SingleStageRankingRewardConfig& rival);
    void OnDevUpdateForceFightNormal(int chapter, int stage);

    /// Adds the part, with a day's plays, when it is new.
    View<UserFightChallengeModeInfo> FindChallengeModeInfo(int part) { return ChallengePart(part); }
    /// Marks.
    bool OnUpdateChallengeMode(const FightResultInfo& result);
    /// False for a part without a record.
    bool OnUpdateChallengeModeChargeCount(int part, int count);

    /// Starts an attempt, with a new board of mystery boxes. All three mark.
    void OnUpdateInitInitBossMode(int season, int chapter, std::int64_t maxHp, DateTime now, DateTime rotationStart);
    void OnUpdateBossMode(int chapter, int stage, std::int64_t maxHp, std::int64_t hp);
    void OnUpdateBossModeDayPlay(bool isAds);
    /// Gives back today's plays.
    void InternalUpdateBossMode() { db_->BossModeInfo.InitDayPlay(); }

    /// Both mark.
    void OnUpdateStoryModeStage(int chapter, int stage, int clearStage);
    void OnUpdateStoryModePlayStory(int story);

    bool OnUpdateFightDefence(const FightResultInfo& result);
    /// A negative count spends plays.
    void OnUpdateFightDefencePlayCount(int count) { db_->FightDefenceInfo.OnUpdateDailyRemainCount(count); }
    /// False when the mission is claimed already, or the season is over.
    bool OnUpdateDefenceMissionRewardInfo(int group, int index);
    /// These three mark.
    void OnUpdateFightDefenceSeasonData(int season, DateTime endDate, bool force);
    void OnUpdateFightDefenceLeaderBoardReservedStatistics(int stage, int kills);
    void OnUpdateFightDefenceLeaderBoardStatistics(int stage, int kills);
    /// Answers, and marks, when the board is of a new season.
    bool OnUpdateFightDefenceLeaderBoard(std::shared_ptr<const PlayerFightDefenceLeaderBoard> board);
    void UpdateThisPlayerRankEntry(const PlayerDefenceLeaderBoardEntry& entry);

    // The player. All but the avatar mark a change; those that answer say whether they stored anything.

    void OnUpdateClearTutorial(TutorialDefFlags flag);
    void OnUpdateSimpleBoolean(SimpleBooleanFlags flag, bool value);
    void OnChangeIngameLanguage(InGameLanguage language);
    bool OnUpdateGameCenterUser(const std::string& userId, const std::string& name);
    bool OnUpdateBackendUser(const std::string& userId, const std::string& signUpId, const std::string& nickname);
    bool OnUpdateBackendUserAvatarImageUrl(const std::string& url);

private:
    /// The records of one list of the game by their key. A record that is added by key alone has it as its first
    /// member.
    template <class Record>
    struct Index : PX::UTIL::ListIndexer<Record> {
        explicit Index(Rows<Record>& rows) { this->Create(rows); }

        std::shared_ptr<Record> GetOrAdd(int key) { return GetOrAdd(Record{key}); }
        std::shared_ptr<Record> GetOrAdd(Record fresh) {
            const std::shared_ptr<Record> found = this->GetValue(fresh.Key());
            return found ? found : this->Add(std::make_shared<Record>(std::move(fresh)));
        }

        /// Changes a record's Count, and deletes it at 0. False for taking from one that is not there.
        bool AddToStock(int key, int count) {
            if (count <= 0 && !this->HasValue(key)) return false;
            const std::shared_ptr<Record> stock = GetOrAdd(key);
            stock->Count = std::max(0, SaturatingAdd(stock->Count, count));
            if (stock->Count == 0) this->Delete(key);
            return true;
        }
    };

    /// Raises for a list with a repeated key or a null record.
    explicit UserGameDbAccessor(std::shared_ptr<PlayerGameDbSet> db) : db_(std::move(db)) {}

    void FillEquipSlots();
    void AddMissingContent();
    void CountTowardsGoals(PossessionType type, int delta);
    void RunDailyResets();
    std::shared_ptr<UserGaugeEventInfo> EventRecord(int eventIndex);
    std::shared_ptr<UserFightChallengeModeInfo> ChallengePart(int part);
    std::shared_ptr<UserEquipItemData> FindWeapon(int uniqueId) const;
    UserEquipItemData& AddWeaponCopies(int uniqueId, int count);
    void AddCollectionIfComplete(int ghostNumber);

    std::shared_ptr<PlayerGameDbSet> db_;
    bool isDirty_ = false;
    bool isRequireBackup_ = false;

    Index<BuyShopProductInfo> products_{db_->BuyShopProducts};
    Index<UserActiveItemInfo> activeItems_{db_->ActiveItems};
    Index<UserCommonItemInfo> commonItems_{db_->CommonItems};
    Index<UserGaugeEventInfo> events_{db_->GaugeEventInfo};
    Index<BuyTimeLimitProduct> timedProducts_{db_->BuyTimeLimitProducts};
    Index<DailyAdsRewardsInfo> dailyGifts_{db_->DailyAdsRewardsInfos};
    Index<UserGhostCollectionInfo> collections_{db_->GhostCollection};
    Index<UserGhostCharInfo> ghosts_{db_->Ghosts};
    Index<UserHeroCharInfo> heroes_{db_->Heros};
    Index<UserFightChallengeModeInfo> challengeParts_{db_->FightChallengeModeInfo};
    Index<UserEquipItemData> weapons_{db_->EquipItems};
    Index<UserAchievementStatus> achievements_{db_->Achievements};
    Index<UserGuaranteeInfo> ghostGuarantees_{db_->GhostGuaranteeInfo};
    Index<UserGuaranteeInfo> weaponGuarantees_{db_->EquipItemGuaranteeInfo};
    Index<UserPackageInfo> packages_{db_->UserLevelPackageInfo};
    Index<UserPassInfo> passes_{db_->PassInfo};
    Index<UserExchangeItemData> exchanges_{db_->ExchangeItemInfo};
    Index<UserCostumeData> costumes_{db_->CostumeData};
    Index<UserFightInstantBuffInfo> buffs_{db_->FightInstantBuffInfo};
};

}  // namespace Quondel::inline NetDatastructure
