#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"

namespace Quondel::inline Datastructure {

/// The workbook's own bookkeeping, shown by the developer console.
struct ConfigMetaData {
    int Version = 0;
    DateTime UpdatedAt;
    DateTime DownloadAt;

    static void Describe(Fields<ConfigMetaData>& fields);
};

/// The tuning values that belong to no table.
struct ConfigInfo {
    /// The model version of the workbook.
    int Version = 0;
    /// Candy recharges up to this count, one every CandyChargeInterval minutes.
    int CandyChargeCount = 10;
    int CandyChargeInterval = 10;
    int FightNormalUseCandyCount = 1;
    /// The price of each extra challenge play in turn; no more can be bought than are listed.
    std::vector<int> FightChallengeModeChargeJewelAmount;
    /// How often a stage result, or the idle reward, offers more gold for watching an ad.
    float FightNormalGoldChancePercent = 0;
    float IdleRewardGoldChancePercent = 0;
    /// The stage of the first normal chapter at which story mode opens.
    int StoryModeOpenStage = 0;
    std::vector<int> StoryModePassGroupList;
    /// The daily reset tops sweep tickets up to this.
    int SweepTicketMaxAmount = 0;

    static void Describe(Fields<ConfigInfo>& fields);
};

}  // namespace Quondel::inline Datastructure
