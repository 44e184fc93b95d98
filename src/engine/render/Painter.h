#pragma once

#include <memory>

#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"

namespace Quondel {

/// Draws the scenes with one of SDL's renderers, which it owns.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    void Present();
    /// Draws the frame aside, and reads back a rectangle of screen points.
    Texture Capture(const Rect& area);
    DrawStats Stats() const;

private:
    void Record();
    void Submit();

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    Atlas atlas_{*renderer_};
    DrawOrder order_;
    DrawList list_{atlas_};
};

}  // namespace Quondel
