/*
 * Moves the ends of each line into the world and hands them to DrawList::DrawLine, which works out
 * the width.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace Quondel {

void LineRenderer::Line::Describe(Fields<Line>& fields) {
    fields.Add("From", &Line::From);
    fields.Add("To", &Line::To);
    fields.Add("Color", &Line::Color);
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("Lines", &LineRenderer::Lines);
    fields.Add("PixelsWide", &LineRenderer::PixelsWide);
}

void LineRenderer::Draw(DrawList& list) const {
    const Affine& toWorld = GetNode().ToWorld();
    for (const Line& line : Lines) {
        // Both colours multiply, so the renderer's tint and alpha act on all its lines.
        list.DrawLine(toWorld.Point(line.From), toWorld.Point(line.To), PixelsWide, line.Color * Color);
    }
}

}  // namespace Quondel
