#pragma once

#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// The settings of the boss mode.
struct BossModeConfig {
    /// Changing it gives every player a new record.
    int Season = 0;
    /// The stage of the first normal chapter at which the mode opens.
    int EnterStage = 0;
    int DayPlayLimitCount = 0;
    int DayPlayAdLimitCount = 0;
    /// The days that each chapter of the sequence stays on.
    int Cycle = 0;
    DateTime StartTime;
    std::vector<int> ChapterSequence;

    static void Describe(Fields<BossModeConfig>& fields);
};

/// The reward of one boss stage.
struct BossModeStageConfig {
    int Chapter = 0;
    int Stage = 0;
    InGameRewardInfo Reward;

    static void Describe(Fields<BossModeStageConfig>& fields);
};

/// The tables of the boss mode, and the rotation of its chapters. A miss is null or false.
class BossModeConfigManagement {
public:
    std::shared_ptr<const BossModeConfig> Config;
    Rows<const BossModeStageConfig> StageConfigs;

    std::shared_ptr<const BossModeStageConfig> GetBossModeStageConfig(int chapter, int stage) const;
    /// The first stage of today's chapter in a rotation that began at `start`; MinValue stands for Config's StartTime.
    /// The day turns at the start's time of day.
    std::shared_ptr<const BossModeStageConfig> GetCurStartChapterStage(DateTime start) const;
    /// A chapter's last stage is its last row, whatever its number.
    bool IsLastStage(int chapter, int stage) const;
    /// The key of a boss chapter's name.
    static std::string ChapterNameKey(int chapter);

    static void Describe(Fields<BossModeConfigManagement>& fields);
};

}  // namespace Quondel::inline Datastructure
