/*
 * Binds the table that gives the lobby its two ghosts by chapter and stage range; the strings are
 * the workbook's column names, not the members'.
 */
#include "config/items/LobbyMainGhostConfig.h"

namespace Quondel::inline Datastructure {

void LobbyMainGhostConfig::Describe(Fields<LobbyMainGhostConfig>& fields) {
    fields.Add("Id", &LobbyMainGhostConfig::Id);
    fields.Add("Chapter", &LobbyMainGhostConfig::Chapter);
    fields.Add("StageRange", &LobbyMainGhostConfig::StageRange);
    fields.Add("MainResNum", &LobbyMainGhostConfig::MainResNum);
    fields.Add("SubResNum", &LobbyMainGhostConfig::SubResNum);
}

}  // namespace Quondel::inline Datastructure
