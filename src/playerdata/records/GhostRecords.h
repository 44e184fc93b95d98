#pragma once

#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "config/ghosts/GhostConfigs.h"

namespace Quondel::inline NetDatastructure {

/// The player's copies of one ghost.
struct UserGhostCharInfo {
    int UniqueNumber = 0;
    int Count = 0;

    int Key() const { return UniqueNumber; }
    std::shared_ptr<const GhostConfig> Config() const;

    static void Describe(Fields<UserGhostCharInfo>& fields);
};

/// A collection whose ghosts the player has all met.
struct UserGhostCollectionInfo {
    int GroupNumber = 0;
    /// Set by its first level, from which on its bonuses count.
    bool IsActive = false;
    int Level = 0;

    int Key() const { return GroupNumber; }
    std::shared_ptr<const GhostCollectionConfig> Config() const;

    static void Describe(Fields<UserGhostCollectionInfo>& fields);
};

/// Today's gauge of defeated ghosts.
struct UserGhostCaptureRewardsInfo {
    /// The indexes of the rewards taken.
    std::vector<int> Rewards;
    int CaptureCount = 0;
    DateTime RefreshTime;
    int RewardVersion = 0;

    bool IsRewardTaken(int index) const;
    /// The first capture of a day starts the gauge afresh.
    void OnUpdateCaptureCount(int count);
    void OnUpdateCaptureReward(int index);
    /// Keeps the version.
    void Clear();

    static void Describe(Fields<UserGhostCaptureRewardsInfo>& fields);
};

}  // namespace Quondel::inline NetDatastructure
