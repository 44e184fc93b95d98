#pragma once

#include "config/GameEnums.h"

namespace Quondel {

/// Which fight to play. Chapters and stages count from 1.
struct FightStageInfo {
    FightPlayMode Mode = FightPlayMode::FightNormal;
    int Chapter = 0;
    int Stage = 0;
    int SubStage = 0;
    /// How many stages the chapter has; 0 when the chapter list lacks it.
    int MaxStage = 0;

    void Clear() { *this = {FightPlayMode::NumValues, -1, -1, -1, -1}; }
    bool operator==(const FightStageInfo&) const = default;
};

/// What a fight scene is told as it starts.
struct FightSingleStartup {
    FightStageInfo Fight;
    /// Read the level editor's copies of the stage files instead of the shipped ones.
    bool IsUsingLocal = false;

    bool IsValid() const { return Fight.Chapter > 0 && Fight.Stage > 0; }

    void Clear() {
        Fight.Clear();
        IsUsingLocal = false;
    }
};

}  // namespace Quondel
