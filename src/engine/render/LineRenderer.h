#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Quondel {

/// Straight lines in its node's space, as wide on screen at any scale.
class LineRenderer : public Renderer {
public:
    struct Line {
        static void Describe(Fields<Line>& fields);

        Vec2 From;
        Vec2 To;
        Quondel::Color Color;
    };

    static void Describe(Fields<LineRenderer>& fields);

    std::vector<Line> Lines;
    float PixelsWide = 1;

    void Draw(DrawList& list) const override;
};

}  // namespace Quondel
