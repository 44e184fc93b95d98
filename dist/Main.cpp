// Draws the menu icon from a picture: one square PNG for each size asked for.
//   quondel-icon PICTURE SIZE,SIZE... OUTPUT_FOLDER CONTENT_FOLDER...
// The picture is found in the content folders as the game finds its own, scaled to fit and centred. Each file is
// OUTPUT_FOLDER/SIZExSIZE.png.
#include <charconv>
#include <filesystem>
#include <iostream>

#include "base/Text.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Quondel {
namespace {

int ParseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 8 || size > 1024) {
        throw std::invalid_argument("a size must be a number of pixels from 8 to 1024: " + std::string(text));
    }
    return size;
}

Texture Square(const Sprite& picture, int size) {
    const Vec2 extent = picture.Size();
    const Texture drawn = picture.Rasterise(size / std::max(extent.x, extent.y)).Image;
    Texture square({size, size});
    const Int2 offset = (Int2{size, size} - drawn.Size()) / 2;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) square.Set(x + offset.X, y + offset.Y, drawn.At(x, y));
    }
    return square;
}

void Run(const std::string& path, std::string_view sizes, const std::filesystem::path& output,
         std::span<char*> contentFolders) {
    const std::vector<std::filesystem::path> folders(contentFolders.begin(), contentFolders.end());
    Resources::Index(folders);
    const std::shared_ptr<Sprite> picture = Resources::Load<Sprite>(path);
    if (!picture) throw std::invalid_argument("there is no picture " + path);
    std::filesystem::create_directories(output);
    for (const std::string_view size : Split(sizes, ',')) {
        const int pixels = ParseSize(size);
        const std::string side = std::to_string(pixels);
        Square(*picture, pixels).SavePng(output / (side + "x" + side + ".png"));
    }
}

}  // namespace
}  // namespace Quondel

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: quondel-icon PICTURE SIZE,SIZE... OUTPUT_FOLDER CONTENT_FOLDER...\n";
        return 2;
    }
    try {
        Quondel::Run(argv[1], argv[2], argv[3], std::span(argv + 4, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quondel-icon: " << error.what() << '\n';
        return 1;
    }
}
