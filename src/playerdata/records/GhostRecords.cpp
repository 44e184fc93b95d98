/*
 * Finds the workbook's row for a ghost or a collection by its saved number, and keeps one day's
 * gauge of captures. A new count passes the day check, which may empty the gauge, before it is
 * added. Describe ties the members to their keys in the saved game.
 */
#include "playerdata/records/GhostRecords.h"

#include <algorithm>

#include "playerdata/records/NumberLists.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {

std::shared_ptr<const GhostConfig> UserGhostCharInfo::Config() const {
    return Workbook().FindGhostConfig(UniqueNumber);
}

void UserGhostCharInfo::Describe(Fields<UserGhostCharInfo>& fields) {
    fields.Add("number", &UserGhostCharInfo::UniqueNumber);
    fields.Add("cnt", &UserGhostCharInfo::Count);
}

std::shared_ptr<const GhostCollectionConfig> UserGhostCollectionInfo::Config() const {
    return Workbook().FindGhostCollectionConfig(GroupNumber);
}

void UserGhostCollectionInfo::Describe(Fields<UserGhostCollectionInfo>& fields) {
    fields.Add("group", &UserGhostCollectionInfo::GroupNumber);
    fields.Add("active", &UserGhostCollectionInfo::IsActive);
    fields.Add("lv", &UserGhostCollectionInfo::Level);
}

bool UserGhostCaptureRewardsInfo::IsRewardTaken(int index) const {
    return Holds(Rewards, index);
}

void UserGhostCaptureRewardsInfo::OnUpdateCaptureCount(int count) {
    // Must read the old time before the next line moves it, or the change of day would go unseen.
    if (TimeManager::IsOneDayPasses(RefreshTime)) Clear();
    // A clock set back leaves the time alone: with day 5 saved and day 3 now, it stays day 5.
    RefreshTime = std::max(RefreshTime, TimeManager::Now());
    AddSaturating(CaptureCount, count);
}

void UserGhostCaptureRewardsInfo::OnUpdateCaptureReward(int index) {
    AddOnce(Rewards, index);
}

// Members not named here fall back to their defaults, so the rewards and the count start empty.
void UserGhostCaptureRewardsInfo::Clear() {
    *this = {.RefreshTime = TimeManager::Now(), .RewardVersion = RewardVersion};
}

void UserGhostCaptureRewardsInfo::Describe(Fields<UserGhostCaptureRewardsInfo>& fields) {
    fields.Add("rewards", &UserGhostCaptureRewardsInfo::Rewards);
    fields.Add("count", &UserGhostCaptureRewardsInfo::CaptureCount);
    fields.Add("time", &UserGhostCaptureRewardsInfo::RefreshTime);
    fields.Add("version", &UserGhostCaptureRewardsInfo::RewardVersion);
}

}  // namespace Quondel::inline NetDatastructure
