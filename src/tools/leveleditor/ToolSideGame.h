#pragma once

#include "base/Delegate.h"
#include "base/Event.h"
#include "config/GameEnums.h"

/// A game started beside the tool: from the top bar or from the stage window. There is one at a time, and every way
/// in and out goes through here.
namespace Quondel::ToolSideGame {

bool IsRunning();
/// Sets every clock going, makes a saved game for a fresh machine, and runs `load`, which loads the game's first
/// scene.
void Start(const Action& load);
/// Starts a fight of a mode on the local stage files, as the top bar and the stage window do.
void StartFight(FightPlayMode mode, int chapter, int stage, int subStage);
/// Cancels a load that is under way and unloads every scene but the tool's. Only the in-app stop fades the music.
void Stop(bool fadeMusic);
/// Fired after every start and stop.
Event<>& Changed();

}  // namespace Quondel::ToolSideGame
