#pragma once

#include <string>

#include "base/Fields.h"
#include "services/backend/CountryISOCode.h"

namespace Quondel::inline NetDatastructure {

/// One row of the defence ranking.
struct PlayerDefenceLeaderBoardEntry {
    /// A score is the stage times this, plus the kills.
    static constexpr int ScorePerStage = 1000;

    int Version = 0;
    /// 1 for the best.
    int Position = 0;
    CountryISOCode CountryCode = CountryISOCode::AF;
    std::string ServerNickName;
    /// The score.
    int ReportStatistics = 0;
    bool IsThisPlayer = false;

    bool IsValid() const { return ReportStatistics > 0; }
    int StageNum() const { return IsValid() ? ReportStatistics / ScorePerStage : -1; }
    int KillCount() const { return IsValid() ? ReportStatistics % ScorePerStage : -1; }
    /// The name without its platform tag.
    std::string PlayerNickName() const;
    PlayerDefenceLeaderBoardEntry& Clear();

    static void Describe(Fields<PlayerDefenceLeaderBoardEntry>& fields);
};

}  // namespace Quondel::inline NetDatastructure
