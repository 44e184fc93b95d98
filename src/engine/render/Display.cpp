/*
 * Owns the one output that frames are drawn to: a window's renderer given through Attach, or a
 * hidden one made on the first capture without a window. Captures go to whichever is open, and
 * Present shows a frame when that is a window. Attach lets go of the old output first, so a window
 * can replace the hidden renderer.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/EngineLocal.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"

namespace Quondel {
namespace {

/// An OpenGL driver that is unloaded leaks all that its globals held, again for every engine that draws.
void KeepDriversLoaded() {
    using Names = std::vector<std::string>;
    Names libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<Names*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD opens what is already loaded and nothing else, and RTLD_NODELETE then pins it.
    // This waits until the walk is over, so the loader is not changed under dl_iterate_phdr.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// What a renderer needs to exist without a display. Frames go to a texture, so neither needs any size.
class Offscreen {
public:
    Offscreen() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // An override outranks the hint that StartVideo sets, so it must be lifted again before a
        // window can choose its own driver.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (hasVideo_) window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    }
    Offscreen(const Offscreen&) = delete;

    ~Offscreen() {
        SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
        if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// OpenGL, or else software, which is slower and does not filter.
    SDL_Renderer* CreateRenderer() {
        if (SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr) return renderer;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        return SDL_CreateSoftwareRenderer(surface_);
    }

private:
    bool hasVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
};

struct Output {
    // Declared before the painter and so destroyed after it, as the painter draws on what this
    // owns.
    std::optional<Offscreen> Hidden;
    std::optional<Painter> Current;

    void Open(SDL_Renderer* renderer) {
        if (!renderer) ThrowSdlError("Cannot draw");
        Current.emplace(*renderer);
        // Comes after the renderer exists, when its driver has been loaded.
        KeepDriversLoaded();
    }
};

EngineLocal<Output> output;

Texture Capture(const Rect& area) {
    // The hidden output stays open and serves later captures too.
    if (!output->Current) output->Open(output->Hidden.emplace().CreateRenderer());
    return output->Current->Capture(area);
}

}  // namespace

Texture Display::CaptureScreen() {
    return Capture(Screen::Bounds());
}

Texture Display::CaptureWindow() {
    return Capture(Screen::WindowBounds());
}

DrawStats Display::Stats() {
    return output->Current ? output->Current->Stats() : DrawStats();
}

void Display::Attach(SDL_Window* window) {
    output->Current.reset();
    output->Hidden.reset();
    if (window) output->Open(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
}

void Display::Present() {
    if (output->Current && !output->Hidden) output->Current->Present();
}

}  // namespace Quondel
