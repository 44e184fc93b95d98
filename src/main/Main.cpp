#include <iostream>

#include <CLI/CLI.hpp>

#include "base/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "main/Composition.h"

namespace Quondel {
namespace {

struct Options {
    std::string DataFolder;
    std::string Scene = FirstScene;
    std::string Size;
};

void Play(const Options& options) {
    const std::optional<Int2> size = Screen::ParseSize(options.Size);
    if (!size && !options.Size.empty()) throw std::invalid_argument("--size must be like 540x960, from 64 to 8192");

    Engine engine({.Platform = {.DataFolder = options.DataFolder}});
    Window window(engine, "Quondel", size);
    if (!Scenes::Exists(options.Scene)) throw std::invalid_argument("There is no scene \"" + options.Scene + "\"");

    ComposeGame(engine);
    Scenes::Load(options.Scene);
    window.Run();
}

}  // namespace
}  // namespace Quondel

int main(int argc, char** argv) {
    Quondel::Options options;
    CLI::App commandLine("Quondel: a small archer against sweet-toothed ghosts.", "quondel");
    commandLine.add_option("--data-dir", options.DataFolder, "Where the saved game is kept")->type_name("DIR");
    commandLine.add_option("--scene", options.Scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    commandLine.add_option("--size", options.Size, "The size of the window, such as 540x960")->type_name("WxH");
    commandLine.set_version_flag("--version", "Quondel " + std::string(Quondel::BuildSettings::Version));

    try {
        commandLine.parse(argc, argv);
        Quondel::Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "quondel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
