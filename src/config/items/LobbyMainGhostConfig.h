#pragma once

#include "base/Fields.h"
#include "base/Range.h"

namespace Quondel::inline Datastructure {

/// The two ghosts that stand on the lobby's chapter page for some stages of a chapter.
struct LobbyMainGhostConfig {
    int Id = 0;
    int Chapter = 0;
    IntRange StageRange;
    /// Skeleton numbers; no figure below 1.
    int MainResNum = 0;
    int SubResNum = 0;

    static void Describe(Fields<LobbyMainGhostConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
