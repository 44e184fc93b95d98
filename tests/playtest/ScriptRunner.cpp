#include "playtest/ScriptRunner.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/EngineTime.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "playtest/Autopilot.h"
#include "playtest/Sight.h"

namespace Quondel {
namespace {

constexpr float DefaultTimeLimit = 30;
constexpr std::size_t MaxIncludeDepth = 16;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::uint64_t seed, std::ostream& out)
    : engine_(engine),
      out_(out),
      player_(engine),
      monkey_(player_, seed),
      sink_([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Error) errors_.emplace_back(message);
      }) {}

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
        {"expect", &ScriptRunner::Expect},
        {"dump", &ScriptRunner::Dump},
        {"shot", &ScriptRunner::Shoot},
        {"clock", &ScriptRunner::MoveClock},
        {"relaunch", &ScriptRunner::Relaunch},
        {"autoplay", &ScriptRunner::Autoplay},
        {"monkey", &ScriptRunner::ReleaseMonkey},
        {"allow", &ScriptRunner::Allow},
        {"include", &ScriptRunner::Include},
    };
    const auto found = commands.find(name);
    if (found == commands.end()) throw PlayError(Format("there is no command \"{0}\"", name));
    return found->second;
}

void ScriptRunner::RunFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw PlayError(Format("there is no script {0}", file.string()));
    std::istringstream script(*text);
    Run(script, file);
}

void ScriptRunner::Run(std::istream& script, const std::filesystem::path& name) {
    scripts_.push_back(name);
    const ScopeExit leave([this] { scripts_.pop_back(); });

    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            RunLine(ScriptLine(text));
        } catch (const std::exception& error) {
            throw PlayError(Format("{0}:{1}: {2}\n  {3}", name.string(), number, Trim(text), error.what()));
        }
    }
}

void ScriptRunner::Finish() {
    engine_.Quit();
    CheckErrors();
}

void ScriptRunner::RunLine(ScriptLine line) {
    if (line.IsAtEnd()) return;
    const Command command = FindCommand(line.Word());
    (this->*command)(line);
    line.ExpectEnd();
    // Several errors of the start-up may be waiting to be allowed.
    if (command != &ScriptRunner::Allow) CheckErrors();
}

void ScriptRunner::CheckErrors() {
    for (const std::string& error : std::exchange(errors_, {})) {
        const auto announces = [&](const std::string& part) { return Contains(error, part); };
        if (std::ranges::none_of(allowed_, announces)) throw PlayError("an error was logged: " + error);
    }
}

void ScriptRunner::Await(ScriptLine& line, FunctionRef<bool()> condition) {
    const float limit = line.NumberOr(DefaultTimeLimit);
    const auto check = [&] {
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
    player_.Tap(line.Word());
}

void ScriptRunner::Drag(ScriptLine& line) {
    const std::string path = line.Word();
    player_.Drag(path, Vec2{line.Number(), line.Number()});
}

void ScriptRunner::Type(ScriptLine& line) {
    player_.Type(line.Rest());
}

void ScriptRunner::Back(ScriptLine&) {
    player_.Press(Key::Back);
}

void ScriptRunner::Expect(ScriptLine& line) {
    const std::vector<Ref<Node>> nodes = Sight::Find(line.Word());
    const std::string expected = line.Rest();
    if (nodes.empty()) throw PlayError("it is not visible");

    std::vector<std::string> shown;
    for (const Ref<Node>& node : nodes) std::ranges::move(Sight::TextsOf(*node), std::back_inserter(shown));
    if (std::ranges::none_of(shown, [&](const std::string& text) { return Contains(text, expected); })) {
        throw PlayError(Format("it shows \"{0}\"", Join(shown, "\", \"")));
    }
}

void ScriptRunner::Dump(ScriptLine&) {
    Sight::Dump(out_);
    out_.flush();
}

void ScriptRunner::Shoot(ScriptLine& line) {
    Display::CaptureWindow().SavePng(line.Rest());
}

void ScriptRunner::MoveClock(ScriptLine& line) {
    Platform::Current().MoveClock(TimeSpan::FromHours(line.Number()));
}

void ScriptRunner::Relaunch(ScriptLine& line) {
    if (!Launch) throw PlayError("this game cannot be started again");
    const DateTime later = Platform::Current().Now() + TimeSpan::FromHours(line.Number());
    engine_.Quit();
    Launch(later);
}

void ScriptRunner::Autoplay(ScriptLine& line) {
    const double end = EngineTime::UnscaledNow() + line.Number();
    Autopilot autopilot(player_);
    while (EngineTime::UnscaledNow() < end && !autopilot.Act()) CheckErrors();
    autopilot.LetGo();
}

void ScriptRunner::ReleaseMonkey(ScriptLine& line) {
    for (int count = Saturate<int>(line.Number()); count > 0; --count) {
        monkey_.Act();
        CheckErrors();
    }
}

void ScriptRunner::Allow(ScriptLine& line) {
    allowed_.push_back(line.Rest());
}

void ScriptRunner::Include(ScriptLine& line) {
    if (scripts_.size() >= MaxIncludeDepth) throw PlayError("the scripts include each other without end");
    RunFile(scripts_.back().parent_path() / line.Rest());
}

}  // namespace Quondel
