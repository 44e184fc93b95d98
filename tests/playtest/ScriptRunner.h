#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "playtest/Collector.h"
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
    void CheckLeftSave() const;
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
    void Tidy(ScriptLine& line);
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
    void Collect(ScriptLine& line);
    void Draw(ScriptLine& line);
    void SetDay(ScriptLine& line);
    void SetWall(ScriptLine& line);
    void ExpectAtLeast(ScriptLine& line);
    void ExpectAtMost(ScriptLine& line);
    /// Reads what `atleast` and `atmost` compare: its name and its amount.
    std::pair<std::string, int> Measure(ScriptLine& line) const;
    void Grant(ScriptLine& line);
    void SetLuck(ScriptLine& line);
    void Note(ScriptLine& line);
    void PlotCurve(ScriptLine& line);
    /// Lets the clock run to the next morning once the day's turns are played.
    void StartTheDay();
    void PrintRow();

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
    /// What `spend` and `draw` have paid since the turn of a curve began.
    Ledger spent_;
    /// What `collect` has taken since the turn began, and what it and `draw` drew.
    Ledger claimed_;
    Draws drawn_;
    /// What the player held when the turn began.
    Ledger held_;
    /// What `note` has seen since the turn began.
    std::vector<std::string> notes_;
    /// The turns that curves have played.
    int turns_ = 0;
    /// The turns of a day, or 0 for a curve that leaves the clock alone; the day, and its turns so far.
    int turnsADay_ = 0;
    int day_ = 1;
    int turnsToday_ = 0;
    /// The most turns in a row that a curve may spend without reaching a further stage, or 0 for no such bound; the
    /// turns so far at the furthest stage.
    int wall_ = 0;
    int turnsAtTheWall_ = 0;
    /// What curves have spent, and the draws they made, over the whole script.
    Ledger spentInAll_;
    Draws drawnInAll_;
};

}  // namespace Quondel
