/*
 * Keeps the progress of one event: condition counts, finished quests, points and rewards taken.
 * The limits in time are not stored but worked out from EventStartTime and the event's row in the
 * workbook. SetQuestStatus feeds the conditions, while OnCompleteQuest and SetRewardStatus record
 * what was earned and claimed. Whether a quest's goal was reached is not checked here, so the
 * caller must do that first.
 */
#include "playerdata/records/UserGaugeEventInfo.h"

#include <algorithm>

#include "playerdata/records/NumberLists.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {
namespace {

std::shared_ptr<const EventConfig> ConfigOf(const UserGaugeEventInfo& event) {
    return Workbook().EventQuestConfigManagement().FindEventConfig(event.EventIndex);
}

// The member pointer picks which number of hours to use. Both limits count from EventStartTime, so
// the time for rewards is not added to the end of the event.
DateTime EndOf(const UserGaugeEventInfo& event, int EventConfig::*hours) {
    const auto config = ConfigOf(event);
    if (!config) return DateTime::MinValue();
    // Negative hours stand for no limit.
    return (*config).*hours < 0 ? DateTime::MaxValue() : event.EventStartTime.AddHours((*config).*hours);
}

// Tells conditions whose reports are added up from those that keep their highest value. A
// condition not listed here is treated as a measure.
bool IsCounted(EventQuestCondition condition) {
    using enum EventQuestCondition;
    switch (condition) {
        case DailyLogin:
        case KillMonster:
        case CollectGold:
        case CollectJewel:
        case ClearAchievement:
        case UseCandy:
        case CollectGhost:
        case PlayChallengeChapter:
        case ShowAds:
        case SkipStage:
        case CollectHammer:
        case AcquireWeapon:
        case PlayBossMode:
        case CollectSkein: return true;
        default: return false;
    }
}

}  // namespace

DateTime UserGaugeEventInfo::EventEndTime() const {
    return EndOf(*this, &EventConfig::ProgressTime);
}

DateTime UserGaugeEventInfo::RewardAvailableTime() const {
    return EndOf(*this, &EventConfig::RewardAvaliableTime);
}

Int2 UserGaugeEventInfo::GetQuestStatus(EventQuestCondition condition) const {
    return {ToNumber(condition), PairedWith(QuestStatus, ToNumber(condition))};
}

bool UserGaugeEventInfo::IsCompleteQuest(int questId) const {
    return Holds(CompleteQuest, questId);
}

bool UserGaugeEventInfo::IsRewardTaken(int rewardGroup) const {
    return Holds(GetRewards, rewardGroup);
}

void UserGaugeEventInfo::SetQuestStatus(EventQuestCondition condition, int count) {
    const auto config = ConfigOf(*this);
    if (!config || !config->IsQuestActiveCondition(EventStartTime, condition)) return;

    if (condition == EventQuestCondition::DailyLogin) {
        // This must be read before PairedWith below, which adds the condition and would make it
        // look known.
        const bool isNew = std::ranges::count(QuestStatus, ToNumber(condition), &Int2::X) == 0;
        // After the first login, another counts only once a day has passed since LoginTime. A
        // login that does not count leaves LoginTime alone.
        if (!isNew && !TimeManager::IsOneDayPasses(LoginTime)) return;
        LoginTime = TimeManager::Now();
    }
    int& progress = PairedWith(QuestStatus, ToNumber(condition));
    // With progress 5 and a count of 3, a counted condition goes to 8, and a measured one stays at
    // 5.
    progress = IsCounted(condition) ? SaturatingAdd(progress, count) : std::max(progress, count);
}

bool UserGaugeEventInfo::OnCompleteQuest(int questId, int point) {
    // The points are tied to the first completion, so reporting a quest again cannot add them
    // twice.
    if (!AddOnce(CompleteQuest, questId)) return false;
    AddSaturating(CurrentPoint, point);
    return true;
}

bool UserGaugeEventInfo::SetRewardStatus(int rewardGroup) {
    return AddOnce(GetRewards, rewardGroup);
}

void UserGaugeEventInfo::ResetStartDate(EventQuestResetType resetType) {
    const DateTime today = TimeManager::Now().Date();
    // With Sunday as 0, Monday gives 0 days, Wednesday 2 and Sunday 6, so a Sunday still belongs
    // to the week that began six days earlier.
    const int daysSinceMonday = (ToNumber(today.DayOfWeek()) + 6) % 7;
    // Any other reset type leaves the start as it is.
    if (resetType == EventQuestResetType::Daily) EventStartTime = today;
    if (resetType == EventQuestResetType::Weekly) EventStartTime = today.AddDays(-daysSinceMonday);
}

// EventIndex is kept as well, since it is the record's key. Everything not named here falls back
// to its default.
void UserGaugeEventInfo::Clear() {
    *this = {.EventStartTime = EventStartTime, .LoginTime = LoginTime, .EventIndex = EventIndex};
}

void UserGaugeEventInfo::Describe(Fields<UserGaugeEventInfo>& fields) {
    fields.Add("starttime", &UserGaugeEventInfo::EventStartTime);
    fields.Add("logintime", &UserGaugeEventInfo::LoginTime);
    fields.Add("rewards", &UserGaugeEventInfo::GetRewards);
    fields.Add("currentpoint", &UserGaugeEventInfo::CurrentPoint);
    fields.Add("index", &UserGaugeEventInfo::EventIndex);
    fields.Add("queststatus", &UserGaugeEventInfo::QuestStatus);
    fields.Add("completequests", &UserGaugeEventInfo::CompleteQuest);
}

}  // namespace Quondel::inline NetDatastructure
