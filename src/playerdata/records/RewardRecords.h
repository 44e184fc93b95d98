#pragma once

#include <cstdint>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/OrderedMap.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline NetDatastructure {

/// The rewards taken from the two tracks of one pass, by index.
struct UserPassInfo {
    int Group = 0;
    OrderedMap<int, bool> PaidRewardList;
    OrderedMap<int, bool> FreeRewardList;

    int Key() const { return Group; }
    bool CheckRewardReceiveStatus(bool paid, int index) const;
    /// False when it was taken already.
    bool OnUpdateRewardInfo(bool paid, int index);
    void OnUpdateClearPassInfo();
    /// Moves on to the next pass once this one has ended. That changes the key, so the record must not be in an index.
    void OnUpdatePassInfo();

    static void Describe(Fields<UserPassInfo>& fields);
};

/// What piled up while the player was away.
struct UserIdleRewardInfo {
    /// The number of drops, by group and by row.
    OrderedMap<int, int> GroupCount;
    OrderedMap<int, int> IndexCount;
    /// One entry for each drop that is none of the three below.
    std::vector<InGameRewardInfo> GhostRewards;
    int GoldCount = 0;
    int JewelCount = 0;
    int SkeinCount = 0;
    /// The gold was doubled already.
    bool AdShowed = false;

    int GetCurrentGroupCount(int group) const { return GroupCount.Get(group); }
    int CurrentRewardCount() const;
    /// Gold, jewels and skein, even at 0; then the other drops, with those of the same thing added up.
    std::vector<InGameRewardInfo> CurrentRewards() const;

    void AddReward(int group, int index, const InGameRewardInfo& reward);
    /// Doubles the gold, once.
    void OnExecuteAdsGoldsReward();
    void ClearRewards() { *this = {}; }

    static void Describe(Fields<UserIdleRewardInfo>& fields);
};

/// Progress in one kind of achievement.
struct UserAchievementStatus {
    /// An AchievementType, stored as its number.
    int AchievementCondition = 0;
    std::int64_t Count = 0;
    /// The last step claimed.
    int RewardIndex = -1;

    int Key() const { return AchievementCondition; }
    /// Adds to a kind that counts, and raises one that measures. False for a measure below the record.
    bool ApplyAchievementCount(std::int64_t count);
    /// False for a step before the last one claimed.
    bool OnUpdateRewardIndex(int index);

    static void Describe(Fields<UserAchievementStatus>& fields);
};

/// The last daily attendance reward taken.
struct UserAttendanceRewardInfo {
    DateTime RewardTime;
    int Group = 1;
    int RewardNum = 0;

    /// Notes that this one was taken just now.
    void GetReward(int group, int num);

    static void Describe(Fields<UserAttendanceRewardInfo>& fields);
};

/// The board of mystery boxes.
struct UserMysteryBoxInfo {
    /// 0 before the first board.
    int Phase = 0;
    /// The box number at each position, and the positions opened.
    std::vector<int> BoxList;
    std::vector<int> Acquire;

    bool IsAcquired(int position) const;
    bool IsAvailableAcquire() const { return Phase > 0 && Acquire.size() < BoxList.size(); }

    void OnStart(int phase, std::vector<int> boxes) { *this = {phase, std::move(boxes)}; }
    /// Ignores a position that is open already, or off the board.
    void OnUpdateRecieve(int position);

    static void Describe(Fields<UserMysteryBoxInfo>& fields);
};

}  // namespace Quondel::inline NetDatastructure
