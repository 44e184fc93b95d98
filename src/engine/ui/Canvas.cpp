/*
 * Fits root canvases to their camera's view, converts points between the screen and a node, and
 * puts the sorting key into the draw context. Canvases sit in a shared list while they are
 * enabled, and FitAll walks it. Camera, scale and conversions are looked up through the outermost
 * canvas, so a nested one follows its root's settings.
 */
#include "engine/ui/Canvas.h"

#include "engine/EngineLocal.h"
#include "engine/render/Screen.h"

namespace Quondel {
namespace {

EngineLocal<std::vector<Canvas*>> liveCanvases;

}  // namespace

void Describe(EnumTable<CanvasSpace>& table) {
    table.AddNamed<CanvasSpace::Camera, CanvasSpace::World>();
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Inherit<Component>();
    fields.Add("Space", &Canvas::Space);
    fields.Add("ViewCamera", &Canvas::ViewCamera).Optional();
    fields.Add("ReferenceSize", &Canvas::ReferenceSize);
    fields.Add("Match", &Canvas::Match);
    fields.Add("OverrideSorting", &Canvas::OverrideSorting);
    fields.Add("SortingLayer", &Canvas::SortingLayer);
    fields.Add("SortingOrder", &Canvas::SortingOrder);
}

// The recursion climbs to the top before this node is asked for a canvas, so the outermost one
// wins over any nearer one.
Ref<Canvas> Canvas::RootOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    const Ref<Canvas> outer = parent ? RootOf(*parent) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

Affine Canvas::ViewOf(const Node& node) {
    const Ref<Canvas> root = RootOf(node);
    const Ref<Camera> camera = root ? root->EffectiveCamera() : Camera::Main();
    return camera ? camera->ToScreen() : Affine();
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 point) {
    return (ViewOf(node) * node.ToWorld()).Inverse().Point(point);
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 local) {
    return ViewOf(node).Point(node.ToWorld().Point(local));
}

void Canvas::FitAll() {
    for (Canvas* canvas : *liveCanvases) canvas->Fit();
}

Ref<Camera> Canvas::EffectiveCamera() const {
    const Ref<Camera> named = RootOf(GetNode())->ViewCamera;
    return named ? named : Camera::Main();
}

Rect Canvas::PixelRect() const {
    const Ref<Camera> camera = EffectiveCamera();
    return camera ? camera->PixelRect() : Screen::Bounds();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(GetNode());
    // A world canvas has no reference size to go by, so this measures how many pixels one unit
    // along its y axis covers on the screen.
    if (root.Space == CanvasSpace::World) return glm::length((ViewOf(GetNode()) * root.GetNode().ToWorld()).Y);
    // The two ratios are blended as powers. With the default reference and a view of 1080 by 2400
    // they are 1 and 1.25, so Match 0 gives 1, Match 1 gives 1.25 and Match 0.5 about 1.12. The
    // lower bound of 1 keeps a zero reference size from dividing by zero.
    const Vec2 ratio = PixelRect().Size() / glm::max(root.ReferenceSize, Vec2(1));
    return std::pow(ratio.x, 1 - root.Match) * std::pow(ratio.y, root.Match);
}

void Canvas::Fit() {
    if (Space != CanvasSpace::Camera || !IsRoot()) return;
    const Ref<Camera> camera = EffectiveCamera();
    const Rect view = camera ? camera->WorldRect() : Screen::Bounds();
    const Vec2 size = PixelRect().Size() / ScaleFactor();

    Node& node = GetNode();
    const float inherited = node.Parent() ? node.Parent()->WorldScale().y : 1;
    // The parent's scale is divided out because it is applied again on top of the local one. A
    // view 10 units high, a size of 2000 and a parent scale of 2 give 0.0025. Under a parent
    // flattened to zero the scale is simply 0.
    const float scale = inherited != 0 ? view.Height() / size.y / inherited : 0;
    node.SetSize(size);
    // z keeps its scale, so that a step in depth is as large inside a canvas as outside it.
    node.SetLocalScale({scale, scale, 1});
    node.SetPosition(view.At(node.Pivot()));
}

void Canvas::Modify(DrawContext& context) const {
    const std::optional<SortKey> outer = context.CanvasOrder;
    if (outer && !OverrideSorting) return;

    context.CanvasOrder = SortKey::Of(SortingLayer, SortingOrder, GetNode());
    // This must follow the new key, which has just replaced the outer layer with the empty one.
    if (outer && SortingLayer.empty()) context.CanvasOrder->Layer = outer->Layer;
    if (!outer && Space == CanvasSpace::Camera) context.OnlyCamera = EffectiveCamera().Get();
}

void Canvas::WhenEnabled() {
    liveCanvases->push_back(this);
    // Fitting at once gives the node its size without waiting for the next FitAll.
    Fit();
}

void Canvas::WhenDisabled() {
    std::erase(*liveCanvases, this);
}

}  // namespace Quondel
