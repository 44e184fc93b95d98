/*
 * Picks the recipe whose kind matches the first argument, bakes the sources of its extension and
 * publishes the result in its folder below the third argument. All baking is done in memory before
 * Publish runs, so a faulty source leaves the baked folder as it was.
 */
#include <algorithm>
#include <array>
#include <iostream>

#include "bake/Translations.h"
#include "bake/Workbook.h"
#include "bake/sound/Sounds.h"

namespace Quondel::Bake {
namespace {

/// How one kind of source becomes one folder of the game's content.
struct Recipe {
    std::string_view Kind;
    std::string_view Extension;
    Outputs (*Bake)(const std::vector<Source>&);
    std::string_view Folder;
};

constexpr std::array Recipes{
    Recipe{"workbook", ".json", BakeWorkbook, "data"},
    Recipe{"text", ".tsv", BakeTranslations, "translations"},
    Recipe{"sound", ".sound", BakeSounds, "Audio"},
};

int Run(const std::vector<std::string_view>& args) {
    // A wrong number of arguments yields the same end iterator as an unknown kind, so both print
    // the usage and return 2.
    const auto recipe = args.size() == 3 ? std::ranges::find(Recipes, args[0], &Recipe::Kind) : Recipes.end();
    if (recipe == Recipes.end()) {
        std::cerr << "usage: quondel-bake workbook|text|sound SOURCE_FOLDER BAKED_FOLDER\n";
        return 2;
    }
    try {
        Publish(recipe->Bake(ReadSources(args[1], recipe->Extension)), std::filesystem::path(args[2]) / recipe->Folder);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace
}  // namespace Quondel::Bake

int main(int argc, char** argv) {
    return Quondel::Bake::Run({argv + 1, argv + argc});
}
