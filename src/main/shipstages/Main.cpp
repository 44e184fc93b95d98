/*
 * Runs the engine without a window to hand the editor's stages to ShipLocalStages, then prints
 * what was refused, written or is no longer listed. The exit status tells a script whether the
 * stages were accepted.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "main/Composition.h"
#include "main/DeveloperData.h"
#include "tools/leveleditor/stages/FightStageValidation.h"
#include "tools/leveleditor/stages/ShipLocalStages.h"

// Copies the level editor's local stages back into the content, refusing them all when one fails the stage check.

int main(int argc, char** argv) {
    using namespace Quondel;
    std::string dataFolder = DeveloperDataFolder().string();
    std::string contentFolder;
    CLI::App commandLine("Copies the level editor's chapter list and stages into the content, for shipping.",
                         "quondel-ship-stages");
    commandLine.add_option("--data-dir", dataFolder, "The level editor's data folder")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--content", contentFolder, "The content folder to copy into")->type_name("DIR")->required();

    try {
        commandLine.parse(argc, argv);
        // Checked before the engine starts, so a mistyped folder ends the run before any stage is
        // read.
        if (!std::filesystem::is_directory(std::filesystem::path(contentFolder) / "Levels/Fight"))
            throw std::invalid_argument(contentFolder + " holds no Levels/Fight");
        Engine engine({.Platform = {.DataFolder = dataFolder}, .Headless = true});
        // Composed as the game is, although no scene is loaded here.
        ComposeGame(engine);

        const auto result = LocalStageFiles::ShipLocalStages(contentFolder, FightStageValidation::MonsterAnimNames());
        for (const std::string& refused : result.Refused) std::cerr << "refused: " << refused << '\n';
        if (!result.IsShipped()) {
            std::cerr << "quondel-ship-stages: nothing was copied\n";
            return EXIT_FAILURE;
        }
        for (const std::string& written : result.Written) std::cout << "wrote " << written << '\n';
        for (const std::string& unlisted : result.Unlisted) std::cout << "no longer listed: " << unlisted << '\n';
        // Nothing written is still a success: the stages passed, and the content needed no change.
        std::cout << (result.Written.empty() ? "The content already holds the local stages.\n" : "");
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help this way, so its own exit picks the status: 0 for help, and
        // another number for a wrong or missing option.
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "quondel-ship-stages: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
