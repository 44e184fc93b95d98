#pragma once

#include <string>

#include "engine/render/Paint.h"
#include "engine/scene/Component.h"

namespace Quondel {

class DrawList;

/// Base of everything that is drawn. It is seen while it is live, in the world or inside a canvas, where it obeys
/// group alpha and clipping.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The tint.
    Quondel::Color Color;
    bool Grey = false;
    /// The flash: 0 is the sprite as it is, 1 its shape in FillColor.
    float FillPhase = 0;
    Quondel::Color FillColor;
    bool Additive = false;

    /// Without a sorting layer, a renderer in a canvas takes its turn among the graphics and ignores its order;
    /// elsewhere it is on "Default".
    std::string SortingLayer;
    int SortingOrder = 0;

    /// Called only for frames that are really drawn, so it must change nothing that the game can see.
    virtual void Draw(DrawList& list) const = 0;

protected:
    Paint OwnPaint() const { return {Color, Grey, FillPhase, FillColor, Additive}; }
};

}  // namespace Quondel
