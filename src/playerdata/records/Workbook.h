#pragma once

#include "config/GameDataLogic.h"

namespace Quondel {

/// The game's design, as records and rules look it up. It is still there while the game quits, and raises before any
/// is loaded.
inline const GameDataLogic& Workbook() {
    return *GameDataLogic::Loaded();
}

}  // namespace Quondel
