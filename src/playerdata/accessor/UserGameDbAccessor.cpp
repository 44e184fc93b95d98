/*
 * Reads and changes one player's loaded records, and marks them when they need saving. Attach is
 * the way in: it checks the records, builds the accessor and adds what the workbook expects a game
 * to have. Changes of balance can feed achievements and event gauges, and the methods for events
 * get their record from EventRecord, which decides whether a new one may be made. At a login,
 * OnPullBackStampsAhead belongs before OnConfirmLastLoginDateTime, because the latter never lowers
 * a login stamp that lies ahead of the clock. A new day then runs the daily resets.
 */
#include "playerdata/accessor/UserGameDbAccessor.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "config/Const_Values.h"
#include "playerdata/records/KnownRecords.h"
#include "playerdata/records/NumberLists.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {

// Null when there are no records, when they are not valid, or when the accessor cannot be built. A
// failure while adding missing content is logged instead, and the game is attached with whatever
// was added before it.
std::unique_ptr<UserGameDbAccessor> UserGameDbAccessor::Attach(std::shared_ptr<PlayerGameDbSet> db) {
    if (!db || !db->IsValid()) return nullptr;
    db->OnAfterDeserialize();

    std::unique_ptr<UserGameDbAccessor> accessor;
    // The accessor comes out through the captured variable, since the guard's own result tells
    // only whether the step went through.
    if (!Log::Guard("UserGameDbAccessor::Attach", [&] { accessor.reset(new UserGameDbAccessor(db)); })) return nullptr;
    // A gap in the workbook is no reason to refuse the player's game.
    Log::Guard("UserGameDbAccessor::AddMissingContent", [&] { accessor->AddMissingContent(); });
    // Comes after the missing content, so that a hero given there has its slots gone through as
    // well.
    accessor->FillEquipSlots();
    return accessor;
}

void UserGameDbAccessor::FillEquipSlots() {
    for (const auto& hero : heroes_) {
        for (int slot = 0; slot < Const_Values::MAX_EQUIP_ITEM_SLOT; ++slot) PairedWith(hero->EquipItems, slot);
    }
}

// The steps run in order and the caller guards them as a whole, so one that raises leaves the
// later ones undone until the game is attached again.
void UserGameDbAccessor::AddMissingContent() {
    db_->UserInfo.Platform = UserLoginPlatform::AOSGooglePlay;
    db_->MetaData.Environment = PX::Application::CurrentEnvironment;
    // The hero that a new game gets, in its own costume, as a game that has lost every hero that it can play gets it
    // too.
    const bool isNewHero = !HoldsPlayableHero(*db_);
    // Whether the hero is new was settled before this call, because the costume loop still needs
    // the answer after the hero has been added.
    if (isNewHero) OnUpdateHeroChar(ToNumber(HeroIds::Vidadez), 1);
    // Read before the loop, which adds costumes itself: asked inside, it would turn false after
    // the first one and the other heroes would go without theirs.
    const bool isNewWardrobe = costumes_.IsEmpty();
    for (const auto& costume : Workbook().GameItemDirector().HeroCostumeItemConfigs) {
        if (costume->Index <= 0 || !costume->DefaultCostume) continue;
        const int hero = ToNumber(costume->HeroId);
        // An empty wardrobe gets the default costume of each hero. One that holds something gets
        // only those of the hero just given, so costumes that the player already wears are not
        // changed back.
        if (!isNewWardrobe && !(isNewHero && hero == ToNumber(HeroIds::Vidadez))) continue;
        OnUpdateCostumeInfo(costume->Index, true, true);
        OnUpdateChangeHeroCostume(hero, costume->Index);
    }

    // The flag makes this happen once for a saved game; later refills come from the daily reset.
    if (!db_->UserGameInfo.IsSimpleBooleanTrue(SimpleBooleanFlags::TicketReset)) {
        OnResetChallengeModeTicket();
        OnUpdateSimpleBoolean(SimpleBooleanFlags::TicketReset, true);
    }

    UserGhostCaptureRewardsInfo& captures = db_->UserGhostCaptureInfo;
    const auto gauge = Workbook().GhostCaptureRewardInfoConfig();
    // Captures counted under another version of the rewards do not carry over. The new version is
    // written after the clearing, so that it stands whatever Clear does to the record.
    if (gauge && captures.RewardVersion != gauge->RewardVersion) {
        captures.Clear();
        captures.RewardVersion = gauge->RewardVersion;
    }

    // Adds to the mark rather than setting it, so that a valid record does not wipe out a change
    // made by the steps above.
    isDirty_ |= db_->FightNormalInfo.CheckInvalid();
}

void UserGameDbAccessor::SetDirty() {
    // A clock set back must not make the time away longer once it is right again: the idle rewards count from here.
    db_->UserInfo.LastActiveDate = std::max(db_->UserInfo.LastActiveDate, TimeManager::Now());
    // Set after the stamp of activity. Code that must leave that stamp alone sets this mark
    // directly instead of calling SetDirty.
    isDirty_ = true;
}

void UserGameDbAccessor::SetRequireBackup() {
    SetDirty();
    isRequireBackup_ = true;
}

std::optional<std::string> UserGameDbAccessor::ConvertUserDataToJsonOrNull() {
    // The namespace is spelled out because the method's own name hides the free function inside
    // the class.
    return NetDatastructure::ConvertUserDataToJsonOrNull(*db_);
}

int UserGameDbAccessor::GetUserPossessionOf(PossessionType type) const {
    return db_->UserGameInfo.Possessions.GetPossessionOf(type);
}

// Returns the balance read back after the change. Goals are counted from delta as it was asked
// for, before the balance moves, and not at all when questCheck is false.
int UserGameDbAccessor::AddUserPossessionOf(PossessionType type, int delta, bool questCheck) {
    isDirty_ = true;
    if (questCheck) CountTowardsGoals(type, delta);
    db_->UserGameInfo.Possessions.AddPossessionOf(type, delta);
    return GetUserPossessionOf(type);
}

// Spending and gaining feed different goals: a delta of -30 Jewel counts 30 towards UseJewel,
// while +30 Jewel counts towards the event condition CollectJewel and no achievement. A delta of
// zero counts nothing.
void UserGameDbAccessor::CountTowardsGoals(PossessionType type, int delta) {
    using enum PossessionType;
    if (delta < 0) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart:
        // -2147483648 becomes 2147483648 in 64 bits and is then held to 2147483647.
        const int spent = Saturate<int>(-std::int64_t{delta});
        if (type == Jewel) OnApplyUserAchievementCount(AchievementType::UseJewel, spent);
        if (type == Candy) OnApplyUserEventGaugeStatus(EventQuestCondition::UseCandy, spent);
    } else if (delta > 0) {
        if (type == Gold) OnApplyUserAchievementCount(AchievementType::CollectGold, delta);
        if (type == Hammer) OnApplyUserAchievementCount(AchievementType::CollectHammer, delta);
        if (type == Jewel) OnApplyUserEventGaugeStatus(EventQuestCondition::CollectJewel, delta);
        if (type == Gold) OnApplyUserEventGaugeStatus(EventQuestCondition::CollectGold, delta);
        if (type == Hammer) OnApplyUserEventGaugeStatus(EventQuestCondition::CollectHammer, delta);
        if (type == Skein) OnApplyUserEventGaugeStatus(EventQuestCondition::CollectSkein, delta);
    }
}

void UserGameDbAccessor::SetCandyChargeStartTime(DateTime time) {
    db_->UserGameInfo.CandyChargeStartTime = time;
    SetDirty();
}

std::shared_ptr<const UserAchievementStatus> UserGameDbAccessor::GetUserAchievementStatus(AchievementType type) {
    // Asking is enough to add a record for an achievement that has none, so callers need not
    // handle a missing one.
    return achievements_.GetOrAdd(ToNumber(type));
}

bool UserGameDbAccessor::OnApplyUserAchievementCount(AchievementType type, std::int64_t count) {
    return achievements_.GetOrAdd(ToNumber(type))->ApplyAchievementCount(count);
}

bool UserGameDbAccessor::OnUpdateUserAchievementReward(AchievementType type, int rewardIndex) {
    return achievements_.GetOrAdd(ToNumber(type))->OnUpdateRewardIndex(rewardIndex);
}

// Finds an event's record, and makes one only for an event that the workbook knows and that has
// started. For others it returns a record that is already there, or null, so callers have to
// check.
std::shared_ptr<UserGaugeEventInfo> UserGameDbAccessor::EventRecord(int eventIndex) {
    const auto config = Workbook().EventQuestConfigManagement().FindEventConfig(eventIndex);
    const DateTime now = TimeManager::Now();
    if (!config || now < config->StartTime) return events_.GetValue(eventIndex);
    // An event without an absolute start begins for this player at the start of the current day: a
    // record made at 18:30 starts at 00:00 of that day.
    const DateTime start = config->AbsStartTime ? config->StartTime : now.Date();
    return events_.GetOrAdd(UserGaugeEventInfo{.EventStartTime = start, .EventIndex = eventIndex});
}

std::shared_ptr<const UserGaugeEventInfo> UserGameDbAccessor::GetUserEventGaugeStatus(int eventIndex) {
    return EventRecord(eventIndex);
}

bool UserGameDbAccessor::OnUpdateUserGaugeEventRewardStatus(int eventIndex, int group) {
    const auto event = EventRecord(eventIndex);
    // False also when the event has no record, as before its start.
    return event && event->SetRewardStatus(group);
}

bool UserGameDbAccessor::OnUpdateUserGaugeEventQuestStatus(int eventIndex, int questId, int point) {
    const auto event = EventRecord(eventIndex);
    return event && event->OnCompleteQuest(questId, point);
}

void UserGameDbAccessor::OnApplyUserEventGaugeStatus(EventQuestCondition condition, int count) {
    const DateTime now = TimeManager::Now();
    for (const auto& config : Workbook().EventQuestConfigManagement().EventConfigs) {
        // The same test of the start as in EventRecord, so a record is expected for each event
        // that passes, and its absence is an error rather than a case to skip.
        if (config->StartTime <= now) Require(EventRecord(config->Id)).SetQuestStatus(condition, count);
    }
}

// Clears the progress of the events with this type of reset. Those that do not repeat are cleared
// at each call; a repeating one only when its time has run out, and it then gets a new start as
// well.
void UserGameDbAccessor::OnClearUserEventQuestStatus(EventQuestResetType type) {
    for (const auto& config : Workbook().EventQuestConfigManagement().EventConfigs) {
        const auto event = config->ResetType == type ? EventRecord(config->Id) : nullptr;
        if (!event) continue;
        if (config->Repeat) {
            // With a ProgressTime of 168, an event started on Monday at 00:00 is passed over until
            // the next Monday at 00:00, and is cleared from that very moment on.
            if (TimeManager::Now() < event->EventStartTime.AddHours(config->ProgressTime)) continue;
            event->ResetStartDate(type);
        }
        event->Clear();
    }
}

// Brings back stamps that were written while the clock ran ahead. SetDirty and
// OnConfirmLastLoginDateTime only ever raise theirs, so without this such a stamp would stand
// until the real time caught up with it.
void UserGameDbAccessor::OnPullBackStampsAhead() {
    const DateTime now = TimeManager::Now();
    PlayerGameDbSet& db = *db_;
    bool isPulled = false;
    // A clock set back a little and right again must not begin the day, or give its claims, a second time.
    const auto pull = [&](DateTime& stamp, DateTime latest) {
        // The allowance decides only whether a stamp is moved. One within it stays exactly as it
        // is; one beyond it goes back to latest itself, not to latest plus the allowance.
        if (stamp <= latest + ClockSetBackAtMost) return;
        stamp = latest;
        isPulled = true;
    };
    for (DateTime* stamp : {&db.UserInfo.LastLoginDate, &db.UserInfo.LastActiveDate, &db.AttendanceReward.RewardTime,
                            &db.UserGhostCaptureInfo.RefreshTime, &db.FightDefenceInfo.UpdateTime,
                            &db.FightDefenceLeaderBoard.LastUpdateTime}) {
        pull(*stamp, now);
    }
    for (const auto& taken : db.BuyTimeLimitProducts) pull(taken->AcquireTime, now);
    for (const auto& event : db.GaugeEventInfo) {
        // Measured against the start of the day, as that is the start which EventRecord gives to
        // an event without an absolute one.
        pull(event->EventStartTime, now.Date());
        pull(event->LoginTime, now);
    }
    for (const auto& gift : db.DailyAdsRewardsInfos) {
        const auto config = Workbook().FindDailyAdsRewardConfig(gift->Id);
        // This stamp may rightly lie ahead, by up to the gift's waiting time: with a LimitTime of
        // 4 at 10:00, the latest it may be is 14:00. A gift that the workbook no longer lists has
        // no such bound and is left alone.
        if (config) pull(gift->RefreshTime, now.AddHours(config->LimitTime));
    }
    // An attempt on the boss lasts a week at most.
    pull(db.BossModeInfo.EndTime, now.Date().AddDays(7).AddMinutes(-1));
    // Marked without the stamp of activity that SetDirty adds: the time away is measured next.
    isDirty_ |= isPulled;
}

// Takes note of a login and tells whether it began a new day. The DailyLogin condition is counted
// at each call, not just at the first of a day.
bool UserGameDbAccessor::OnConfirmLastLoginDateTime() {
    isDirty_ = true;
    // Has to be asked before the stamp below is raised, or the login would be compared with itself
    // and no day would ever seem to have passed.
    const bool isNewDay = TimeManager::IsOneDayPasses(db_->UserInfo.LastLoginDate);
    // A clock set back must not make the last login earlier, or the real day would begin again when it comes back.
    db_->UserInfo.LastLoginDate = std::max(db_->UserInfo.LastLoginDate, TimeManager::Now());
    // The resets come before the login is counted, since clearing the daily events afterwards
    // would take away the login just counted.
    if (isNewDay) RunDailyResets();
    OnApplyUserEventGaugeStatus(EventQuestCondition::DailyLogin, 1);
    return isNewDay;
}

void UserGameDbAccessor::RunDailyResets() {
    db_->UserGhostCaptureInfo.Clear();
    OnResetSweepTicket();
    OnResetChallengeModeTicket();
    InternalUpdateBossMode();
    OnUpdateDefenceMode();
    OnClearUserEventQuestStatus(EventQuestResetType::Daily);
    // Asked every day; a repeating event waits until its week has run out.
    OnClearUserEventQuestStatus(EventQuestResetType::Weekly);
}

// Takes up the current season, then resets the day's play count. Without a calendar in the
// workbook neither happens, though the game is still marked as changed.
void UserGameDbAccessor::OnUpdateDefenceMode() {
    SetDirty();
    const auto calendar = Workbook().DefenceModeConfigs().BaseConfig;
    if (!calendar) return;
    const int season = calendar->GetCurrentSeasonNum();
    db_->FightDefenceInfo.OnTrySetSeasonData(season, calendar->GetCurrentSeasonEndTime(season), false);
    db_->FightDefenceInfo.OnResetDailyPlayCount();
}

// Tops the tickets up and never takes any away: with a maximum of 5, a player with 2 gets 3, and
// one with 7 keeps all 7.
void UserGameDbAccessor::OnResetSweepTicket() {
    const int missing = Workbook().AppConfig().SweepTicketMaxAmount - GetUserPossessionOf(PossessionType::SweepTicket);
    if (missing > 0) AddUserPossessionOf(PossessionType::SweepTicket, missing, true);
}

void UserGameDbAccessor::OnResetChallengeModeTicket() {
    for (const auto& part : challengeParts_) part->OnResetDailyPlayCount();
}

void UserGameDbAccessor::OnUpdateClearTutorial(TutorialDefFlags flag) {
    db_->UserGameInfo.OnUpdateClearTutorial(flag);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateSimpleBoolean(SimpleBooleanFlags flag, bool value) {
    db_->UserGameInfo.OnUpdateSimpleBoolean(flag, value);
    SetDirty();
}

void UserGameDbAccessor::OnChangeIngameLanguage(InGameLanguage language) {
    // The exchange stores the new language and hands back the old one, so choosing the same
    // language again does not mark the game.
    if (std::exchange(db_->UserInfo.Language, language) != language) SetDirty();
}

// True when something was stored. An empty id is refused, and the same id counts as a change only
// with a different name; an empty name leaves the stored one in place.
bool UserGameDbAccessor::OnUpdateGameCenterUser(const std::string& userId, const std::string& name) {
    UserPlayerGameCenterInfo& account = db_->UserInfo.UserGameCenter;
    if (userId.empty() || (userId == account.UserID && (name.empty() || name == account.UserNickName))) return false;
    account.UserID = userId;
    if (!name.empty()) account.UserNickName = name;
    SetDirty();
    return true;
}

bool UserGameDbAccessor::OnUpdateBackendUser(const std::string& userId, const std::string& signUpId,
                                             const std::string& nickname) {
    UserBackendInfo& account = db_->UserInfo.UserBackend;
    if (userId.empty() || (userId == account.UserID && nickname.empty())) return false;
    // The sign-up id goes with the account, so it is replaced only when the user id changes. For
    // the same user a new nickname is stored and the signUpId passed in is ignored.
    if (std::exchange(account.UserID, userId) != userId) account.SignUpUserId = signUpId;
    if (!nickname.empty()) account.UserNickName = nickname;
    SetDirty();
    return true;
}

bool UserGameDbAccessor::OnUpdateBackendUserAvatarImageUrl(const std::string& url) {
    UserBackendInfo& account = db_->UserInfo.UserBackend;
    // The order matters: the address is exchanged only once it is known not to be empty and the
    // account to be valid, so a refused call leaves the stored one untouched. True means that the
    // address changed.
    return !url.empty() && account.IsValid() && std::exchange(account.AvatarImageUrl, url) != url;
}

}  // namespace Quondel::inline NetDatastructure
