#pragma once

#include "engine/render/Renderer.h"

namespace Quondel {

/// A renderer that fills its node's rectangle and can take the pointer.
class Graphic : public Renderer {
public:
    static void Describe(Fields<Graphic>& fields);

    /// The last one drawn at a screen point, among those in a canvas that take the pointer. Alpha plays no part.
    static Ref<Graphic> TopmostAt(Vec2 point);

    bool TakesPointer = true;

    /// The size that its content asks a layout for.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight([[maybe_unused]] float width) const { return 0; }
};

/// Draws nothing, so that an area only catches or blocks the pointer.
class InvisibleUIGraphic : public Graphic {
public:
    void Draw(DrawList&) const override {}
};

}  // namespace Quondel
