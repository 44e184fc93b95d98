#pragma once

#include <cstddef>

#include "engine/render/Texture.h"

struct SDL_Window;

namespace Quondel {

struct DrawStats {
    /// Of the last frame that was drawn.
    int DrawCalls = 0;
    int Triangles = 0;
    /// Since the engine started.
    int Rasterised = 0;
    std::size_t AtlasBytes = 0;
};

/// Draws the scenes: into the window when there is one, and off screen on request.
class Display {
public:
    /// Draws the screen as it stands and reads it back.
    static Texture CaptureScreen();
    /// The same with all of the window: the bars, and the tools beside the game.
    static Texture CaptureWindow();
    static DrawStats Stats();

    /// Null lets go of the window, which must happen before it is closed.
    static void Attach(SDL_Window* window);
    /// Does nothing without a window.
    static void Present();
};

}  // namespace Quondel
