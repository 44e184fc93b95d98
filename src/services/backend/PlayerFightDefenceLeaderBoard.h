#pragma once

#include <vector>

#include "base/DateTime.h"
#include "services/backend/PlayerDefenceLeaderBoardEntry.h"

namespace Quondel::inline NetDatastructure {

/// The top of the defence ranking, as it was fetched.
struct PlayerFightDefenceLeaderBoard {
    /// The minimum date when it never resets.
    DateTime NextResetTimeUTC;
    DateTime UpdateTime;
    int Version = 0;
    /// The best first.
    std::vector<PlayerDefenceLeaderBoardEntry> Leaderboard;

    DateTime NextResetTimeLocal() const { return NextResetTimeUTC.ToLocalTime(); }

    static void Describe(Fields<PlayerFightDefenceLeaderBoard>& fields);
};

}  // namespace Quondel::inline NetDatastructure
