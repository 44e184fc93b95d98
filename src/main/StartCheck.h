#pragma once

#include <string>

#include "base/Log.h"
#include "base/Ref.h"

namespace Quondel {

class Engine;

/// What --check does with a start of the game: it asks the game to quit once the title has offered to play and has
/// been drawn so, and fails when that has not happened within the time limit or an error was logged on the way, such
/// as a missing or broken content file.
class StartCheck : public Tracked {
public:
    /// Of engine time, which runs with the frames.
    static constexpr double TimeLimit = 30;

    explicit StartCheck(Engine& engine);
    StartCheck(const StartCheck&) = delete;

    /// Empty when the check passed; else why not. Ask once the engine has stopped.
    std::string Failure() const;

private:
    void OnFrameBegins();

    Engine& engine_;
    int errors_ = 0;
    bool drawn_ = false;
    bool timedOut_ = false;
    Log::Sink sink_;
};

}  // namespace Quondel
