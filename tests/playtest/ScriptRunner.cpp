/*
 * Plays a script line by line: the first word of a line picks a method, which takes its arguments
 * from the same ScriptLine and acts through the Player, and whatever it leaves unread fails the
 * line. Errors that the log sink gathers are checked after commands other than `allow` and during
 * waits, so a logged error stops the script close to its cause. A curve runs another script once
 * per turn, while `spend`, `collect` and `draw` fill the ledgers from which the turn's row and the
 * totals are made. Finish comes last, as it quits the engine and then checks the save that is
 * left.
 */
#include "playtest/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/AppContext.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/EngineTime.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "fight/world/hero/FightHeroCharInfo.h"
#include "framework/io/DataFileManager.h"
#include "framework/json/WriteBack.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/SaveFile.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/Workbook.h"
#include "playtest/Autopilot.h"
#include "playtest/Sight.h"
#include "playtest/Tidiness.h"

namespace Quondel {
namespace {

// Seconds that a waiting command allows when its line names no limit.
constexpr float DefaultTimeLimit = 30;
constexpr std::size_t MaxIncludeDepth = 16;

/// "right" after a pointer line, or nothing.
MouseButton ButtonOf(ScriptLine& line) {
    if (line.IsAtEnd()) return MouseButton::Left;
    const std::string button = line.Word();
    if (button != "right") throw PlayError(Format("a button is \"right\" or left out, not \"{0}\"", button));
    return MouseButton::Right;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The local Ref ends with this call, so the result is good only while AppContext holds the object.
// Callers ask again instead of storing it, as a script may relaunch the game in between.
NetClientLogic& ThePlayer() {
    const Ref<NetClientLogic> player = AppContext::NetLogic();
    if (!player || !player->HasGame()) throw PlayError("there is no game");
    return *player;
}

/// The next normal stage to clear, by chapter and stage.
std::pair<int, int> Furthest(const NetClientLogic& player) {
    // The chapter comes first because PlotCurve compares these pairs, and a pair compares its
    // first part before its second: chapter 2 stage 1 is further than chapter 1 stage 9.
    const auto progress = player.FightNormalInfo();
    return {progress->ChapterNumber, progress->StageNumber};
}

/// The next normal stage to clear, counted over the chapters before it.
int FurthestInAll(const NetClientLogic& player) {
    const auto [chapter, stage] = Furthest(player);
    int before = 0;
    // With 10 stages in chapter 1 and 20 in chapter 2, stage 4 of chapter 3 gives 10 + 20 + 4 =
    // 34. Rows are picked by their number, so their order does not matter.
    for (const auto& row : Workbook().FightCommonChapterConfigsDirector().Chapters(FightPlayMode::FightNormal)) {
        if (row->ChapterNumber < chapter) before += row->MaxStageCount;
    }
    return before + stage;
}

std::string Amounts(const Ledger& ledger) {
    std::vector<std::string> amounts;
    for (const auto& [type, amount] : ledger) {
        // Only zeros are left out; a negative amount, such as a turn's net loss, is still listed.
        if (amount != 0) amounts.push_back(Format("{0} {1:N0}", ToString(type), amount));
    }
    return amounts.empty() ? "nothing" : Join(amounts, ", ");
}

/// The number in the first text at the path, read without its separators: "WAVE 012" is 12, "3,924" is 3924.
int ShownNumber(const std::string& path) {
    const std::vector<Ref<Node>> nodes = Sight::Find(path);
    if (nodes.empty()) throw PlayError("it is not visible");
    for (const std::string& text : Sight::TextsOf(*nodes.front())) {
        std::string digits;
        for (const char c : text) {
            // All digits of one text run together, so "3/10" reads as 310. A path should lead to a
            // text that holds a single number.
            if (c >= '0' && c <= '9') digits += c;
        }
        // Nine digits fit an int, while ten may not and would make std::stoi throw. A longer
        // number is passed over and the node's next text is tried.
        if (!digits.empty() && digits.size() < 10) return std::stoi(digits);
    }
    throw PlayError(Format("{0} shows no number", path));
}

/// Adds what each possession went up by from `before` to `after`, times the sign.
void AddChange(Ledger& ledger, const Ledger& before, const Ledger& after, int sign) {
    // With the sign -1 a fall counts as positive: 500 before and 420 after adds 80. PrintRow
    // passes an empty `before` to add or subtract a whole ledger.
    for (const auto& [type, amount] : after) AddSaturating(ledger[type], sign * (amount - before.Get(type)));
}

std::string DrawnText(const Draws& drawn) {
    return drawn.IsEmpty() ? "nothing" : Format("{0} weapons, {1} ghosts", drawn.Weapons, drawn.Ghosts);
}

int WornCostumeLevel(const NetClientLogic& player) {
    // A worn costume without a record counts as level 0.
    const auto costume = player.GetUserCostumeInfo(player.FindUserActiveHeroChar()->Costume);
    return costume ? costume->Level : 0;
}

/// The ghost collections' levels, together.
int CollectionLevels(const NetClientLogic& player) {
    int levels = 0;
    for (const auto& collection : player.GetGhostCollection()) levels += collection->Level;
    return levels;
}

/// The worn weapons with their levels, the worn costume's level and the ghost collections' levels, together.
std::string Equipment(const NetClientLogic& player) {
    std::vector<std::string> worn;
    for (const Int2 pair : player.GetUserEquipedItemList()) {
        // Y is the id of the worn weapon, and a slot without a positive one is empty. An id that
        // finds no weapon is left out here, though `worn` in Measure still counts its slot.
        if (const auto weapon = pair.Y > 0 ? player.FindUserEquipItemByID(pair.Y) : nullptr) {
            worn.push_back(Format("{0} Lv.{1}", weapon->ItemUniqueId, weapon->Level));
        }
    }
    const auto hero = FightHeroCharInfo::ForActiveHero(player, FightPlayMode::FightNormal);
    return Format("damage {0:N0}; weapons {1}; costume Lv.{2}; collection levels {3}", hero ? hero->NormalDamage() : 0,
                  worn.empty() ? "none" : Join(worn, ", "), WornCostumeLevel(player), CollectionLevels(player));
}

/// Unlocks costumes past their shop and quests; the developer's rules have no such tool. False for a number that the
/// workbook lacks.
bool UnlockCostumes(NetClientLogic& player, std::optional<int> only) {
    bool found = false;
    for (const auto& costume : Workbook().GameItemDirector().HeroCostumeItemConfigs) {
        if (only && costume->Index != *only) continue;
        player.Accessor().OnExeucteActiveHeroCostume(costume->Index);
        found = true;
    }
    // One event after the loop covers however many costumes were unlocked; when nothing matched,
    // none is sent.
    if (found) player.OnFireEventNow(EventNotifyType::UpdateCostumeItem);
    return found;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::uint64_t seed, std::ostream& out)
    : engine_(engine),
      out_(out),
      player_(engine),
      monkey_(player_, seed),
      sink_([this](Log::Level level, std::string_view message) {
          // Only collects, because an exception from here would unwind through whichever code
          // logged the message. CheckErrors raises it later, from the script's own call stack.
          if (level == Log::Level::Error) errors_.emplace_back(message);
      }) {}

// Returns a member pointer, which RunLine calls and also compares with Allow. A new command needs
// its entry in this table, and its method must read all its arguments from the line.
ScriptRunner::Command ScriptRunner::FindCommand(std::string_view name) {
    static const std::map<std::string_view, Command> commands{
        {"wait", &ScriptRunner::Wait},
        {"scene", &ScriptRunner::AwaitScene},
        {"until", &ScriptRunner::AwaitVisible},
        {"gone", &ScriptRunner::AwaitGone},
        {"tap", &ScriptRunner::Tap},
        {"drag", &ScriptRunner::Drag},
        {"type", &ScriptRunner::Type},
        {"back", &ScriptRunner::Back},
        {"key", &ScriptRunner::PressKey},
        {"fill", &ScriptRunner::Fill},
        {"choose", &ScriptRunner::Choose},
        {"wheel", &ScriptRunner::TurnWheel},
        {"expect", &ScriptRunner::Expect},
        {"dump", &ScriptRunner::Dump},
        {"tidy", &ScriptRunner::Tidy},
        {"shot", &ScriptRunner::Shoot},
        {"clock", &ScriptRunner::MoveClock},
        {"relaunch", &ScriptRunner::Relaunch},
        {"disk", &ScriptRunner::SetDisk},
        {"autoplay", &ScriptRunner::Autoplay},
        {"monkey", &ScriptRunner::ReleaseMonkey},
        {"allow", &ScriptRunner::Allow},
        {"include", &ScriptRunner::Include},
        {"if", &ScriptRunner::RunIfVisible},
        {"spend", &ScriptRunner::Spend},
        {"collect", &ScriptRunner::Collect},
        {"draw", &ScriptRunner::Draw},
        {"day", &ScriptRunner::SetDay},
        {"wall", &ScriptRunner::SetWall},
        {"atleast", &ScriptRunner::ExpectAtLeast},
        {"atmost", &ScriptRunner::ExpectAtMost},
        {"grant", &ScriptRunner::Grant},
        {"luck", &ScriptRunner::SetLuck},
        {"note", &ScriptRunner::Note},
        {"curve", &ScriptRunner::PlotCurve},
    };
    const auto found = commands.find(name);
    if (found == commands.end()) throw PlayError(Format("there is no command \"{0}\"", name));
    return found->second;
}

void ScriptRunner::RunFile(const std::filesystem::path& file) {
    // Read anew on each call, so a curve opens its turn script once per turn.
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw PlayError(Format("there is no script {0}", file.string()));
    std::istringstream script(*text);
    Run(script, file);
}

void ScriptRunner::Run(std::istream& script, const std::filesystem::path& name) {
    scripts_.push_back(name);
    // Pops the name even when a line throws. Include and PlotCurve take the back of this stack as
    // the script to resolve paths against, so it must match what is running.
    const ScopeExit leave([this] { scripts_.pop_back(); });

    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            RunLine(ScriptLine(text));
        } catch (const std::exception& error) {
            // An error in an included script passes through here once per level, so the message
            // starts with the outermost script and line and ends with the innermost cause. Blank
            // lines and comments count in the number.
            throw PlayError(Format("{0}:{1}: {2}\n  {3}", name.string(), number, Trim(text), error.what()));
        }
    }
}

void ScriptRunner::Finish() {
    // Quits first, so that errors logged on the way out are still caught, and the save is checked
    // as the game finally left it.
    engine_.Quit();
    CheckErrors();
    CheckLeftSave();
}

/// Every start of a script reads a save that the game wrote, and must find in it only what the game writes back: a copy
/// kept aside at any start, or a save that would be written back otherwise, is a fault of the reader or the writer.
void ScriptRunner::CheckLeftSave() const {
    std::error_code unlisted;
    // With the error code, a folder that cannot be opened yields an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Platform::Current().DataFolder(), unlisted)) {
        if (entry.path().filename().native().starts_with(Format("{0}.damaged-", SaveFile::Name)))
            throw PlayError(Format("a start kept the save aside as {0}", entry.path().filename().native()));
    }
    const std::optional<std::string> text = PX::IO::DataFileManager::ReadFile(SaveFile::Name, SaveFile::MaxBytes);
    // Without a text there is nothing to compare, so a script that leaves no save passes.
    if (!text) return;
    const std::shared_ptr<PlayerGameDbSet> game = ConvertUserDataFromJson(*text, SaveFile::Source());
    if (!game) throw PlayError("the save that the game left does not read");
    const Json written = ToJsonAsItStands(*game);
    // The texts must match to the byte. The search for differences runs only after a mismatch, to
    // word the message; when it finds none, the mismatch is reported as one of order.
    if (written.Print() == *text) return;
    const auto differences = PX::JsonIO::WriteBackDifferences(Json::Parse(*text), written);
    throw PlayError(differences.empty()
                        ? std::string("the save that the game left would be written back in another order")
                        : Format("the save that the game left holds {0} at {1}, which would be written back as {2}",
                                 Excerpt(differences[0].Held), differences[0].Path, Excerpt(differences[0].Written)));
}

void ScriptRunner::RunLine(ScriptLine line) {
    // Blank lines and comments arrive here empty.
    if (line.IsAtEnd()) return;
    const Command command = FindCommand(line.Word());
    (this->*command)(line);
    // Comes after the command has acted, so a surplus argument fails the line but does not undo
    // its effect.
    line.ExpectEnd();
    // Several errors of the start-up may be waiting to be allowed.
    if (command != &ScriptRunner::Allow) CheckErrors();
}

void ScriptRunner::CheckErrors() {
    // The list is emptied before it is judged, so no error is looked at twice, even when the first
    // of them throws.
    for (const std::string& error : std::exchange(errors_, {})) {
        const auto announces = [&](const std::string& part) { return Contains(error, part); };
        // An allowed text need only occur somewhere in the error: "timeout" lets "request timeout"
        // pass. Upper and lower case differ.
        if (std::ranges::none_of(allowed_, announces)) throw PlayError("an error was logged: " + error);
    }
}

void ScriptRunner::Await(ScriptLine& line, FunctionRef<bool()> condition) {
    // The limit is read after the command's own arguments, so `until Path 5` waits for up to 5
    // seconds and `until Path` for up to 30.
    const float limit = line.NumberOr(DefaultTimeLimit);
    const auto check = [&] {
        // A logged error ends the wait at the next check, with its own message, instead of letting
        // the time run out and hiding the cause.
        CheckErrors();
        return condition();
    };
    if (!player_.WaitUntil(check, limit)) throw PlayError(Format("still not so after {0} seconds", limit));
}

void ScriptRunner::Wait(ScriptLine& line) {
    player_.Wait(line.Number());
}

void ScriptRunner::AwaitScene(ScriptLine& line) {
    const std::string name = line.Word();
    Await(line, [&] { return Scenes::IsLoaded(name); });
}

void ScriptRunner::AwaitVisible(ScriptLine& line) {
    const std::string path = line.Word();
    Await(line, [&] { return !Sight::Find(path).empty(); });
}

void ScriptRunner::AwaitGone(ScriptLine& line) {
    const std::string path = line.Word();
    Await(line, [&] { return Sight::Find(path).empty(); });
}

void ScriptRunner::Tap(ScriptLine& line) {
    const std::string path = line.Word();
    // The button is read before anything is tapped, so a misspelt one fails without touching the
    // game.
    if (ButtonOf(line) == MouseButton::Right) {
        player_.RightTap(path);
    } else {
        player_.Tap(path);
    }
}

void ScriptRunner::Drag(ScriptLine& line) {
    const std::string path = line.Word();
    const std::string first = line.Word();
    // `drag A to B` ends on a node, while `drag A 100 -50` moves by a distance. Either may be
    // followed by "right".
    if (first == "to") {
        const std::string target = line.Word();
        player_.DragOnto(path, target, ButtonOf(line));
        return;
    }
    // Wraps the word that was already taken, so that it gets the same number check and message as
    // other arguments. The ScriptLine only views `first`, which must stay alive beside it.
    ScriptLine number(first);
    const Vec2 distance{number.Number(), line.Number()};
    if (ButtonOf(line) == MouseButton::Right) {
        player_.RightDrag(path, distance);
    } else {
        player_.Drag(path, distance);
    }
}

void ScriptRunner::Type(ScriptLine& line) {
    player_.Type(line.Rest());
}

void ScriptRunner::Back(ScriptLine&) {
    player_.Press(Key::Back);
}

void ScriptRunner::PressKey(ScriptLine& line) {
    static const std::map<std::string_view, Key> keys{
        {"back", Key::Back},     {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
        {"up", Key::Up},         {"down", Key::Down},   {"home", Key::Home},
        {"end", Key::End},
    };
    const std::string name = line.Word();
    const auto key = keys.find(name);
    if (key == keys.end()) throw PlayError(Format("there is no key \"{0}\"", name));
    // One press unless a count is given; zero or less presses nothing.
    for (int count = Saturate<int>(line.NumberOr(1)); count > 0; --count) player_.Press(key->second);
}

void ScriptRunner::Fill(ScriptLine& line) {
    const std::string path = line.Word();
    // With nothing after the path the field is just emptied. Rest would throw there, so the end is
    // tested first.
    player_.Fill(path, line.IsAtEnd() ? std::string() : line.Rest());
}

void ScriptRunner::Choose(ScriptLine& line) {
    const std::string path = line.Word();
    player_.Choose(path, line.Rest());
}

void ScriptRunner::TurnWheel(ScriptLine& line) {
    const std::string path = line.Word();
    player_.TurnWheel(path, line.Number());
}

void ScriptRunner::Expect(ScriptLine& line) {
    const std::vector<Ref<Node>> nodes = Sight::Find(line.Word());
    // Read before the visibility test, so that a missing argument is reported as such and not as a
    // node out of sight.
    const std::string expected = line.Rest();
    if (nodes.empty()) throw PlayError("it is not visible");

    std::vector<std::string> shown;
    for (const Ref<Node>& node : nodes) std::ranges::move(Sight::TextsOf(*node), std::back_inserter(shown));
    // One matching text at one of the nodes is enough, and a part of it will do: `expect Path 12`
    // accepts "WAVE 012".
    if (std::ranges::none_of(shown, [&](const std::string& text) { return Contains(text, expected); })) {
        throw PlayError(Format("it shows \"{0}\"", Join(shown, "\", \"")));
    }
}

void ScriptRunner::Dump(ScriptLine&) {
    Sight::Dump(out_);
    // Flushed, so that the dump is out even if the process dies on a later line.
    out_.flush();
}

void ScriptRunner::Tidy(ScriptLine& line) {
    std::vector<Ref<Node>> within;
    if (!line.IsAtEnd()) {
        within = Sight::Find(line.Word());
        // Must fail here, because an empty list is what a bare `tidy` passes on: a mistyped path
        // would otherwise be checked as if none had been given.
        if (within.empty()) throw PlayError("it is not visible");
    }
    const std::vector<std::string> faults = Sight::LayoutFaults(within);
    if (!faults.empty()) throw PlayError(Join(faults, "\n  "));
}

void ScriptRunner::Shoot(ScriptLine& line) {
    Display::CaptureWindow().SavePng(line.Rest());
}

void ScriptRunner::MoveClock(ScriptLine& line) {
    // Relative to the present time, in hours: 0.5 moves it by 30 minutes.
    Platform::Current().MoveClock(TimeSpan::FromHours(line.Number()));
}

void ScriptRunner::Relaunch(ScriptLine& line) {
    if (!Launch) throw PlayError("this game cannot be started again");
    // The new start time is fixed before the game quits. Afterwards engine_ and player_ go on
    // using the same reference, which is why Launch has to put the new engine in the old one's
    // place.
    const DateTime later = Platform::Current().Now() + TimeSpan::FromHours(line.Number());
    engine_.Quit();
    Launch(later);
}

void ScriptRunner::SetDisk(ScriptLine& line) {
    static const std::map<std::string_view, int> faults{{"full", ENOSPC}, {"readonly", EROFS}, {"ok", 0}};
    const std::string state = line.Word();
    const auto fault = faults.find(state);
    if (fault == faults.end()) throw PlayError(Format("a disk is full, readonly or ok, not \"{0}\"", state));
    // Lifts the previous fault first, so that faults never overlap; "ok" stops at that. A fault
    // stays in force over the following lines until another `disk` replaces it.
    diskFault_.reset();
    if (fault->second != 0) diskFault_.emplace(fault->second);
}

void ScriptRunner::Autoplay(ScriptLine& line) {
    // Counted in unscaled time, so that a change of the game's speed does not stretch or shorten
    // the run. The autopilot may also end it early, when Act returns true.
    const double end = EngineTime::UnscaledNow() + line.Number();
    Autopilot autopilot(player_);
    while (EngineTime::UnscaledNow() < end && !autopilot.Act()) CheckErrors();
    autopilot.LetGo();
}

void ScriptRunner::ReleaseMonkey(ScriptLine& line) {
    for (int count = Saturate<int>(line.Number()); count > 0; --count) {
        monkey_.Act();
        // Checked after each act, so that an error is reported before further random input buries
        // its cause.
        CheckErrors();
    }
}

void ScriptRunner::Allow(ScriptLine& line) {
    // Entries are never removed: what an included script allows stays allowed after it returns,
    // for the rest of this runner's life.
    allowed_.push_back(line.Rest());
}

void ScriptRunner::Include(ScriptLine& line) {
    // The running script is on the stack itself, so 16 may be nested and an include from the
    // sixteenth is refused.
    if (scripts_.size() >= MaxIncludeDepth) throw PlayError("the scripts include each other without end");
    // Resolved beside the script that holds the line, not beside the first one; an absolute path
    // replaces the folder.
    RunFile(scripts_.back().parent_path() / line.Rest());
}

}  // namespace Quondel

namespace Quondel {

void ScriptRunner::RunIfVisible(ScriptLine& line) {
    const std::string path = line.Word();
    // Takes everything after the path, which leaves the outer line empty for its own ExpectEnd.
    ScriptLine then = line.RestAsLine();
    // Tested before the path is looked up, so an incomplete line fails whether or not the node is
    // there.
    if (then.IsAtEnd()) throw PlayError("a line to run is missing");
    // Looks once, without waiting. A line that is skipped is not checked at all, not even for a
    // known command.
    if (!Sight::Find(path).empty()) RunLine(std::move(then));
}

void ScriptRunner::Spend(ScriptLine&) {
    // SpendOnTheHero reports what it paid, so no comparison of possessions is needed here, unlike
    // in Collect and Draw.
    for (const auto& [type, amount] : SpendOnTheHero(ThePlayer())) AddSaturating(spent_[type], amount);
}

void ScriptRunner::Collect(ScriptLine&) {
    const Ledger before = HeldPossessions(ThePlayer());
    // Collecting can draw too, and those draws go into the same tally as the ones from `draw`.
    drawn_ += CollectWhatIsFree(ThePlayer());
    AddChange(claimed_, before, HeldPossessions(ThePlayer()), 1);
}

void ScriptRunner::Draw(ScriptLine&) {
    const Ledger before = HeldPossessions(ThePlayer());
    drawn_ += DrawWithJewels(ThePlayer());
    // Counts falls as positive: jewels going from 3,000 to 2,700 add 300 to the spending. A
    // possession that the draw raised goes in as a negative amount.
    AddChange(spent_, before, HeldPossessions(ThePlayer()), -1);
}

void ScriptRunner::SetDay(ScriptLine& line) {
    // A negative number becomes 0, which makes StartTheDay leave the clock alone.
    turnsADay_ = std::max(Saturate<int>(line.Number()), 0);
}

void ScriptRunner::SetWall(ScriptLine& line) {
    wall_ = std::max(Saturate<int>(line.Number()), 0);
}

void ScriptRunner::ExpectAtLeast(ScriptLine& line) {
    // Measure takes the name, which is two words for `spent`, and leaves the bound as the next
    // argument.
    const auto [what, amount] = Measure(line);
    const int least = Saturate<int>(line.Number());
    // Comes before the comparison, so that a surplus argument is reported even when the amount is
    // out of bounds as well.
    line.ExpectEnd();
    if (amount < least) throw PlayError(Format("{0} is {1}, below {2}", what, amount, least));
}

void ScriptRunner::ExpectAtMost(ScriptLine& line) {
    const auto [what, amount] = Measure(line);
    const int most = Saturate<int>(line.Number());
    line.ExpectEnd();
    if (amount > most) throw PlayError(Format("{0} is {1}, above {2}", what, amount, most));
}

std::pair<std::string, int> ScriptRunner::Measure(ScriptLine& line) const {
    const std::string what = line.Word();
    if (what == "spent") {
        const std::string name = line.Word();
        const std::optional<PossessionType> type = EnumFromName<PossessionType>(name);
        if (!type) throw PlayError(Format("there is no possession called \"{0}\"", name));
        // Holds only finished turns of curves: a turn that is still running is not in it yet, and
        // neither is spending outside a curve. The same goes for `drawn`.
        return {what, spentInAll_.Get(*type)};
    }
    if (what == "drawn") return {what, drawnInAll_.Weapons + drawnInAll_.Ghosts};
    if (what == "turns") return {what, turns_};
    static const std::set<std::string_view> ofTheGame{"furthest", "worn", "costume", "collections"};
    // Any other word is taken as a path on the screen, which works without a loaded game. A
    // misspelt measure therefore fails as a node that is not visible.
    if (!ofTheGame.contains(what)) return {what, ShownNumber(what)};

    const NetClientLogic& player = ThePlayer();
    if (what == "furthest") return {what, FurthestInAll(player)};
    if (what == "costume") return {what, WornCostumeLevel(player)};
    if (what == "collections") return {what, CollectionLevels(player)};
    const auto worn = std::ranges::count_if(player.GetUserEquipedItemList(), [](Int2 pair) { return pair.Y > 0; });
    return {what, static_cast<int>(worn)};
}

void ScriptRunner::SetLuck(ScriptLine& line) {
    // Replaces the shared generator, so that what is drawn from it afterwards repeats for the same
    // number.
    Random::Current() = Random(static_cast<std::uint64_t>(line.Number()));
}

void ScriptRunner::Grant(ScriptLine& line) {
    NetClientLogic& logic = ThePlayer();
    const std::string kind = line.Word();
    bool granted = false;
    // Writes to a local variable, so the call must answer before Grant returns. An answer that has
    // not come by then counts as a refusal.
    const NetClientLogic::Done done = [&granted](bool ok) { granted = ok; };
    // The fixed kinds are tried first, and only then is the word looked up as a possession's name.
    if (kind == "hero") {
        logic.DevOnFireHeroLevel(logic.ActiveHeroNumber(), Saturate<int>(line.Number()), done);
    } else if (kind == "weapon") {
        // Read into a variable first, because the order in which a call's arguments are evaluated
        // is not fixed and both numbers come from the same line.
        const int id = Saturate<int>(line.Number());
        logic.DevOnFireAcquireItem(id, Saturate<int>(line.NumberOr(1)), done);
    } else if (kind == "weapons") {
        logic.DevOnFireAllAcquireItem(done);
    } else if (kind == "ghost") {
        const int number = Saturate<int>(line.Number());
        logic.DevOnFireAcquireGhost(number, Saturate<int>(line.NumberOr(1)), done);
    } else if (kind == "stage") {
        const int chapter = Saturate<int>(line.Number());
        logic.Accessor().OnDevUpdateForceFightNormal(chapter, Saturate<int>(line.Number()));
        // Saves the stage that the progress holds after the step above, read back instead of taken
        // from the line.
        logic.DevOnFireForceSaveNormalFightData(chapter, logic.FightNormalInfo()->StageNumber, done);
    } else if (kind == "ghosts") {
        logic.DevOnFireAllAcquireGhost(done);
    } else if (kind == "costume") {
        granted = UnlockCostumes(logic, Saturate<int>(line.Number()));
    } else if (kind == "costumes") {
        granted = UnlockCostumes(logic, std::nullopt);
    } else if (kind == "item") {
        const int number = Saturate<int>(line.Number());
        logic.DevOnFireAcquireCommonItem(number, Saturate<int>(line.NumberOr(1)), done);
    } else if (const std::optional<PossessionType> type = EnumFromName<PossessionType>(kind)) {
        logic.DevOnFireUserPossessionCount(*type, Saturate<int>(line.Number()), done);
    } else {
        throw PlayError(Format("there is nothing to grant called \"{0}\"", kind));
    }
    line.ExpectEnd();
    if (!granted) throw PlayError("the grant was refused");
}

void ScriptRunner::Note(ScriptLine& line) {
    const std::vector<Ref<Node>> nodes = Sight::Find(line.Word());
    if (nodes.empty()) throw PlayError("it is not visible");
    // Collects until the next turn of a curve clears the list; PrintRow puts these texts near the
    // start of its row.
    for (const Ref<Node>& node : nodes) std::ranges::move(Sight::TextsOf(*node), std::back_inserter(notes_));
}

void ScriptRunner::PlotCurve(ScriptLine& line) {
    const std::string file = line.Word();
    // Compared with turns_, which runs on over several curves: after 40 turns, a second curve with
    // 100 here has 60 left.
    const int lastTurn = Saturate<int>(line.Number());
    // The braces matter: they evaluate from left to right, so the chapter is read before the
    // stage.
    const std::pair goal{Saturate<int>(line.Number()), Saturate<int>(line.Number())};
    // Tested before the turn limit, so reaching the goal on the very last turn still passes, and a
    // goal already reached plays no turn.
    while (Furthest(ThePlayer()) < goal) {
        if (turns_ >= lastTurn) {
            const auto [chapter, stage] = Furthest(ThePlayer());
            throw PlayError(Format("{0} turns reach only stage {1} of chapter {2}", turns_, stage, chapter));
        }
        StartTheDay();
        ++turns_;
        spent_.Clear();
        claimed_.Clear();
        drawn_ = {};
        notes_.clear();
        // Taken after the day has started and the tallies are cleared, because PrintRow works out
        // the earnings as the change since this moment.
        held_ = HeldPossessions(ThePlayer());
        const std::pair before = Furthest(ThePlayer());
        RunFile(scripts_.back().parent_path() / file);
        PrintRow();
        // Added only once the turn script has run through; a failing one throws before this and
        // leaves the totals as they were.
        for (const auto& [type, amount] : spent_) AddSaturating(spentInAll_[type], amount);
        drawnInAll_ += drawn_;
        // Any step forward sets the count back to 0. With a wall of 3, three turns without
        // progress pass and the fourth raises the error.
        turnsAtTheWall_ = Furthest(ThePlayer()) > before ? 0 : turnsAtTheWall_ + 1;
        if (wall_ > 0 && turnsAtTheWall_ > wall_) {
            const auto [chapter, stage] = before;
            throw PlayError(Format("stage {0} of chapter {1} holds the player for {2} turns in a row", stage, chapter,
                                   turnsAtTheWall_));
        }
    }
}

void ScriptRunner::StartTheDay() {
    if (turnsADay_ <= 0) return;
    // Tested when the next turn begins, so the clock does not move after a day's last turn if no
    // other follows.
    if (turnsToday_ == turnsADay_) {
        const DateTime now = Platform::Current().Now();
        // Moves to 9:00 on the next date, whatever the hour: from 22:30 that is 10.5 hours ahead.
        Platform::Current().MoveClock(now.Date().AddDays(1).AddHours(9) - now);
        ++day_;
        turnsToday_ = 0;
    }
    ++turnsToday_;
}

void ScriptRunner::PrintRow() {
    const NetClientLogic& player = ThePlayer();
    Ledger earned;
    AddChange(earned, held_, HeldPossessions(player), 1);
    // Earned is the change in holdings, less what was claimed, plus what was spent. From 100 to
    // 230 with 50 claimed and 120 spent, that is 130 - 50 + 120 = 200.
    AddChange(earned, {}, claimed_, -1);
    AddChange(earned, {}, spent_, 1);
    const auto [chapter, stage] = Furthest(player);
    out_ << Format(
        "day {0}, turn {1}: {2}; furthest chapter {3} stage {4}; earned {5}; claimed {6}; drew {7}; spent {8}; "
        "hero level {9}; {10}\n",
        day_, turns_, notes_.empty() ? "-" : Join(notes_, ", "), chapter, stage, Amounts(earned), Amounts(claimed_),
        DrawnText(drawn_), Amounts(spent_), player.FindUserActiveHeroChar()->Level, Equipment(player));
    // Flushed row by row, so that a long curve can be followed while it runs and keeps its rows if
    // it fails.
    out_.flush();
}

}  // namespace Quondel
