/*
 * Starts the game from the command line: it reads the options, builds the engine and window,
 * composes the game, loads the chosen scene and runs until the window is done. With --check, a
 * StartCheck watches the run and decides the exit status. Bad input is thrown as an exception and
 * reported by main.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "main/Composition.h"
#include "main/DeveloperData.h"
#include "main/StartCheck.h"

namespace Quondel {
namespace {

struct Options {
    std::string DataFolder;
    std::string Scene = FirstScene;
    std::string Size;
    bool Check = false;
};

constexpr std::string_view DeveloperScenes[] = {"LevelTool", "DevConsole"};

// A folder given by the player wins. Otherwise a developer scene gets its own: "LevelTool" leads
// to the "developer" folder, while "StartScene" gives an empty path, which names no folder.
std::filesystem::path DataFolderFor(const Options& options) {
    if (!options.DataFolder.empty()) return options.DataFolder;
    if (std::ranges::find(DeveloperScenes, options.Scene) == std::end(DeveloperScenes)) return {};
    return DeveloperDataFolder();
}

/// Answers the exit status.
int Play(const Options& options) {
    const std::optional<Int2> size = Screen::ParseSize(options.Size);
    // ParseSize answers nothing both for no text and for a bad one, so only a text that was given
    // is an error.
    if (!size && !options.Size.empty()) throw std::invalid_argument("--size must be like 540x960, from 64 to 8192");

    Engine engine({.Platform = {.DataFolder = DataFolderFor(options)}});
    Window window(engine, "Quondel", size ? size : DefaultWindowSizeFor(options.Scene));
    if (!Scenes::Exists(options.Scene)) throw std::invalid_argument("There is no scene \"" + options.Scene + "\"");

    ComposeGame(engine);
    std::optional<StartCheck> check;
    // Attached before the scene loads, so that errors logged while loading count. Declared after
    // the engine, it is also destroyed before the engine that it refers to.
    if (options.Check) check.emplace(engine);
    Scenes::Load(options.Scene);
    window.Run();

    if (!check) return EXIT_SUCCESS;
    const std::string failure = check->Failure();
    std::cerr << (failure.empty() ? "quondel: the title was drawn\n" : "quondel: the check failed: " + failure + '\n');
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Quondel

int main(int argc, char** argv) {
    Quondel::Options options;
    CLI::App commandLine("Quondel: a small archer against sweet-toothed ghosts.", "quondel");
    commandLine.add_option("--data-dir", options.DataFolder, "Where the saved game is kept")->type_name("DIR");
    CLI::Option* scene = commandLine.add_option("--scene", options.Scene, "The scene to start in")
                             ->type_name("NAME")
                             ->capture_default_str();
    commandLine.add_option("--size", options.Size, "The size of the window, such as 540x960")->type_name("WxH");
    commandLine.add_flag("--check", options.Check, "Start, quit once the title offers to play, and fail if it did not")
        ->excludes(scene);
    commandLine.set_version_flag("--version", "Quondel " + std::string(Quondel::BuildSettings::Version));

    try {
        commandLine.parse(argc, argv);
        return Quondel::Play(options);
    } catch (const CLI::Success& request) {
        // --help and --version arrive here as exceptions with status 0. This handler must stand
        // before the general one, which would report them as failures.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "quondel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
