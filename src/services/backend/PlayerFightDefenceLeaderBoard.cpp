/*
 * Binds the fetched ranking's reset time, update time, version and rows to their data keys; the
 * rows bring their own keys from PlayerDefenceLeaderBoardEntry::Describe.
 */
#include "services/backend/PlayerFightDefenceLeaderBoard.h"

namespace Quondel::inline NetDatastructure {

void PlayerFightDefenceLeaderBoard::Describe(Fields<PlayerFightDefenceLeaderBoard>& fields) {
    fields.Add("reset", &PlayerFightDefenceLeaderBoard::NextResetTimeUTC);
    fields.Add("update", &PlayerFightDefenceLeaderBoard::UpdateTime);
    fields.Add("ver", &PlayerFightDefenceLeaderBoard::Version);
    fields.Add("leaderboard", &PlayerFightDefenceLeaderBoard::Leaderboard);
}

}  // namespace Quondel::inline NetDatastructure
