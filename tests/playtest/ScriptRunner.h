#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/ScriptLine.h"
#include "playtest/Spender.h"

namespace Quondel {

/// Plays scripts (see docs/playtest.md) and watches the log. A failure raises PlayError, which names the line.
class ScriptRunner {
public:
    /// Dumps go to `out`.
    ScriptRunner(Engine& engine, std::uint64_t seed, std::ostream& out);

    /// For `relaunch`: starts the game anew at that time, with the new engine in the old one's place.
    Delegate<void(DateTime)> Launch;

    void RunFile(const std::filesystem::path& file);
    /// The name is for messages, and includes are looked for beside it.
    void Run(std::istream& script, const std::filesystem::path& name);
    /// Quits the game in the ordinary way.
    void Finish();

private:
    using Command = void (ScriptRunner::*)(ScriptLine&);

    static Command FindCommand(std::string_view name);
    void RunLine(ScriptLine line);
    void CheckErrors();
    /// With the time limit that may end the line.
    void Await(ScriptLine& line, FunctionRef<bool()> condition);

    void Wait(ScriptLine& line);
    void AwaitScene(ScriptLine& line);
    void AwaitVisible(ScriptLine& line);
    void AwaitGone(ScriptLine& line);
    void Tap(ScriptLine& line);
    void Drag(ScriptLine& line);
    void Type(ScriptLine& line);
    void Back(ScriptLine& line);
    void PressKey(ScriptLine& line);
    void Fill(ScriptLine& line);
    void Choose(ScriptLine& line);
    void TurnWheel(ScriptLine& line);
    void Expect(ScriptLine& line);
    void Dump(ScriptLine& line);
    void Shoot(ScriptLine& line);
    void MoveClock(ScriptLine& line);
    void Relaunch(ScriptLine& line);
    void SetDisk(ScriptLine& line);
    void Autoplay(ScriptLine& line);
    void ReleaseMonkey(ScriptLine& line);
    void Allow(ScriptLine& line);
    void Include(ScriptLine& line);
    void RunIfVisible(ScriptLine& line);
    void Spend(ScriptLine& line);
    void Grant(ScriptLine& line);
    void SetLuck(ScriptLine& line);
    void Note(ScriptLine& line);
    void PlotCurve(ScriptLine& line);

    Engine& engine_;
    std::ostream& out_;
    Player player_;
    Monkey monkey_;
    /// The scripts that are running, the innermost last.
    std::vector<std::filesystem::path> scripts_;
    std::vector<std::string> allowed_;
    std::vector<std::string> errors_;
    std::optional<FileWriteFault> diskFault_;
    Log::Sink sink_;
    /// What `spend` has paid since the turn of a curve began.
    Ledger spent_;
    /// What `note` has seen since the turn began.
    std::vector<std::string> notes_;
    /// The turns that curves have played.
    int turns_ = 0;
};

}  // namespace Quondel
