#pragma once

namespace Quondel::DeveloperScenes {

/// A build that starts in the level editor or the developer console works off line: nothing it does reaches the
/// backend, the games services, the web clock or the advertisers. (Its data folder is chosen apart from the player's
/// before the engine starts; see main/Main.cpp.)
void GoOffline();

}  // namespace Quondel::DeveloperScenes
