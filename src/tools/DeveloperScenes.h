#pragma once

namespace Quondel::DeveloperScenes {

/// Keeps a developer scene that a build starts in (the level editor or the developer console) off line for as long
/// as it lives: nothing it does reaches the backend, the games services, the web clock or the advertisers. The game
/// that it hands over to finds the network as it was. Its data folder is chosen apart from the player's before the
/// engine starts, in main/Main.cpp.
class Offline {
public:
    Offline();
    Offline(const Offline&) = delete;
    Offline& operator=(const Offline&) = delete;
    ~Offline();

private:
    bool wasReachable_;
};

/// Before a developer scene hands over to the game: a developer folder without a saved game gets a new player's, so
/// that the scene that follows has one. Only the title makes a new player, and a developer scene does not pass through
/// it.
void PrepareToLeave();

}  // namespace Quondel::DeveloperScenes
