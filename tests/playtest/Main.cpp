#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <system_error>

#include <CLI/CLI.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "main/Composition.h"
#include "main/DeveloperData.h"
#include "playtest/ScriptRunner.h"

namespace Quondel {
namespace {

struct Options {
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    std::string Now = "2027-03-02 09:00";
    std::string Language = "en";
    std::string Scene = FirstScene;
    /// By default 540x960, or the landscape window that the scene asks for.
    std::string Size;
    std::filesystem::path Script;
};

void Declare(CLI::App& app, Options& options) {
    const auto isDate = [](const std::string& text) { return DateTime::Parse(text) ? "" : "not a date"; };
    const auto isSize = [](const std::string& text) { return Screen::ParseSize(text) ? "" : "not a size"; };
    app.add_option("--data-dir", options.DataFolder, "Where the game saves; a temporary folder by default");
    app.add_option("--seed", options.Seed, "Of the game's luck and of the monkey");
    app.add_option("--now", options.Now, "The wall clock at the start")->check(isDate);
    app.add_option("--language", options.Language, "The system's language")->check(CLI::IsMember({"en", "ko", "ja"}));
    app.add_option("--scene", options.Scene, "The first scene");
    app.add_option("--size", options.Size, "Of the window, as WxH; 540x960 unless the scene wants a landscape window")
        ->check(isSize);
    app.add_option("script", options.Script, "A file, or - for standard input")->required();
}

void Play(const Options& options, const std::filesystem::path& dataFolder) {
    std::optional<Engine> engine;
    const auto createEngine = [&](DateTime now) {
        engine.emplace(EngineOptions{
            .Platform = {.DataFolder = dataFolder, .Seed = options.Seed, .Now = now, .Language = options.Language},
            .Headless = true,
        });
    };
    const auto startGame = [&] {
        const std::optional<Int2> size = Screen::ParseSize(options.Size);
        Screen::SetWindowSize(size ? *size : DefaultWindowSizeFor(options.Scene).value_or(Int2{540, 960}));
        ComposeGame(*engine);
        Scenes::Load(options.Scene);
    };

    createEngine(*DateTime::Parse(options.Now));
    ScriptRunner runner(*engine, options.Seed, std::cout);
    runner.Launch = [&](DateTime now) {
        createEngine(now);
        startGame();
    };
    startGame();

    if (options.Script == "-") {
        runner.Run(std::cin, "input");
    } else {
        runner.RunFile(options.Script);
    }
    runner.Finish();
}

int PlayCaught(const Options& options, const std::filesystem::path& dataFolder) {
    try {
        Play(options, dataFolder);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

pid_t player = 0;

void PassOn(int signal) {
    kill(player, signal);
}

/// Plays in a child process and ends as it ended, by its exit code or its signal, once the folder is gone: a run that
/// crashes or is stopped must not leave its saves behind.
int PlayInTemporaryFolder(const Options& options) {
    std::optional<TemporaryFolder> temporary(std::in_place);
    std::cout.flush();
    const pid_t parent = getpid();
    player = fork();
    if (player < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the player");
    if (player == 0) {
        // A parent that is killed outright takes the game with it, rather than leave it playing unwatched.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) std::_Exit(EXIT_FAILURE);
        // Leaves without unwinding, so that the folder stays for the parent to remove once the child is done.
        std::exit(PlayCaught(options, temporary->Path()));
    }

    // A signal that the player was started to ignore, the game ignores too.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        if (std::signal(signal, PassOn) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
    int status = 0;
    while (waitpid(player, &status, 0) < 0 && errno == EINTR) {
    }
    temporary.reset();
    if (!WIFSIGNALED(status)) return WEXITSTATUS(status);
    std::signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace Quondel

int main(int argc, char** argv) {
    CLI::App app("Plays Quondel by a script, without a window.");
    Quondel::Options options;
    Quondel::Declare(app, options);
    CLI11_PARSE(app, argc, argv);
    if (!options.DataFolder.empty()) return Quondel::PlayCaught(options, options.DataFolder);
    try {
        return Quondel::PlayInTemporaryFolder(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
