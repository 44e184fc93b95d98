#pragma once

namespace Quondel {

class Engine;

inline constexpr char FirstScene[] = "StartScene";

/// Makes an engine this game: registers every layer's components and connects the calls that run against the layers.
/// The program and the scripted player both start here.
void ComposeGame(Engine& engine);

}  // namespace Quondel
