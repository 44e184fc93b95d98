#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace Quondel {

enum class CanvasSpace {
    /// The canvas moves, scales and sizes its node to fill its camera's view.
    Camera,
    /// The node stays as it is put, and any camera may see it.
    World,
};
void Describe(EnumTable<CanvasSpace>& table);

/// The top of a tree of graphics, which are drawn in the order of the hierarchy. A canvas inside another only gives
/// its part of the tree an order of its own.
class Canvas : public DrawModifier {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The outermost canvas at or above a node.
    static Ref<Canvas> RootOf(const Node& node);
    /// Where a screen point lies in a node's own space, and back, as seen by the camera that shows the node.
    static Vec2 ScreenToLocal(const Node& node, Vec2 point);
    static Vec2 LocalToScreen(const Node& node, Vec2 local);
    /// From the world to the screen, for that camera.
    static Affine ViewOf(const Node& node);
    /// The engine does this before the input and before the layout of each frame.
    static void FitAll();

    CanvasSpace Space = CanvasSpace::Camera;
    /// Null is the main camera. Without any, a unit of the world is a pixel of the screen.
    Ref<Camera> ViewCamera;

    /// The canvas keeps this width (Match 0) or this height (Match 1), and the other side follows the screen.
    Vec2 ReferenceSize{1080, 1920};
    float Match = 0;

    /// Whether a canvas inside another uses the two below. Without a sorting layer, it stays on the outer one's.
    bool OverrideSorting = false;
    std::string SortingLayer;
    int SortingOrder = 0;

    bool IsRoot() const { return RootOf(GetNode()).Get() == this; }
    Ref<Camera> EffectiveCamera() const;
    /// In screen points.
    Rect PixelRect() const;
    /// The pixels in a unit of the canvas.
    float ScaleFactor() const;
    /// Fills the camera's view now, rather than later in the frame.
    void Fit();

    void Modify(DrawContext& context) const override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Quondel
