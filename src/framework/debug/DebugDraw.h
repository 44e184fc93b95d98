#pragma once

#include <array>
#include <deque>

#include "engine/render/Renderer.h"

namespace Quondel::PX {

/// Draws lines and circles of the world over the picture, for looking at places and ranges. A shape is shown for one
/// frame, and waits for that while the overlay is hidden.
class DebugDraw : public Renderer {
public:
    using Quad = std::array<Vec2, 4>;

    /// Beyond this many waiting lines, the oldest is dropped.
    static constexpr std::size_t Capacity = 4096;

    /// Made on first use; null once it has been destroyed.
    static Ref<DebugDraw> Instance();

    static void DrawLine(Vec2 start, Vec2 end, float width);
    static void DrawCircle(Vec2 centre, float radius, float width);

    DebugDraw();

    bool IsVisible = false;

    const std::deque<Quad>& Quads() const { return quads_; }
    void Draw(DrawList& list) const override;

private:
    void WhenCreated() override;
    Routine ForgetShown();

    std::deque<Quad> quads_;
};

}  // namespace Quondel::PX
