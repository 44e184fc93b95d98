/*
 * Answers what a player could see and touch by walking the live scene anew on each call, with no
 * state kept between calls. Lookups collect the active nodes and filter them by visibility and by
 * a path matched from its end. Reachability tries a few points of a node, converts each to the
 * screen and asks what a press there would hit. Dump joins these answers into an indented tree.
 */
#include "playtest/Sight.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"

namespace Quondel::Sight {
namespace {

bool IsVisible(const Node& node) {
    return node.IsActiveInHierarchy() && CanvasGroup::AlphaOf(node) > 0;
}

// The dynamic cast lets T be an interface such as IPressHandler. A component that is not live is
// passed over, and a later one may still count.
template <class T>
bool HasLive(const Node& node) {
    for (Component& component : node.Components()) {
        if (component.IsLive() && dynamic_cast<T*>(&component)) return true;
    }
    return false;
}

Ref<Text> ShownText(const Node& node) {
    const Ref<Text> text = node.Get<Text>();
    return text && text->IsLive() && !text->Value.empty() && IsVisible(node) ? text : nullptr;
}

/// A node's place among the active siblings of its name, from 1, and how many they are.
std::pair<int, int> PlaceAmongNamesakes(const Node& node) {
    if (!node.Parent()) return {1, 1};
    int place = 0;
    int count = 0;
    for (const Node& sibling : node.Parent()->Children()) {
        if (sibling.IsActive() && sibling.Name == node.Name) ++count;
        // Runs after the count has taken in the node itself, so the second of two active nodes
        // called Cell gets {2, 2}.
        if (&sibling == &node) place = count;
    }
    return {place, count};
}

std::string NumberedName(const Node& node) {
    return Format("{0}[{1}]", node.Name, PlaceAmongNamesakes(node).first);
}

/// Takes the node's name off the end of a path, if it is there. The name may itself contain "/".
bool PopName(std::string_view& path, const Node& node) {
    // The numbered form is compared only if the path ends in "]" and the node's own name does not;
    // a plain "Cell" therefore fits every Cell.
    const std::string name = path.ends_with(']') && !node.Name.ends_with(']') ? NumberedName(node) : node.Name;
    if (path != name && !path.ends_with("/" + name)) return false;
    // Takes the slash along with the name: "Stall/Cell" becomes "Stall". The last name has no
    // slash before it, hence the minimum.
    path.remove_suffix(std::min(name.size() + 1, path.size()));
    return true;
}

bool Matches(const Node& node, std::string_view path) {
    if (!PopName(path, node)) return false;
    // Names between may be missing from the path, but not out of order. "Stall/Cell[2]" passes
    // over Shelf and is used up at Stall, while "Shelf/Stall/Cell" still has "Shelf" left at the
    // top and does not match.
    for (Ref<Node> above = node.Parent(); above && !path.empty(); above = above->Parent()) PopName(path, *above);
    return path.empty();
}

/// Where a point of the node shows. A node of the world shows through the first camera, from the top, that sees its
/// layer and has the point in its part of the window; a node of a canvas through its canvas's camera.
std::optional<Vec2> OnScreen(const Node& node, Vec2 local) {
    if (Canvas::RootOf(node)) return Canvas::LocalToScreen(node, local);
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::All()) {
        if (camera->IsLive() && camera->IsEnabled() && camera->Sees(node.Layer)) cameras.push_back(camera);
    }
    // Highest order first; cameras of equal order keep their sequence.
    std::ranges::stable_sort(cameras, std::greater{}, &Camera::Order);
    const Vec2 world = node.ToWorld().Point(local);
    for (const Camera* camera : cameras) {
        const Vec2 point = camera->WorldToScreen(world);
        if (camera->PixelRect().Contains(point)) return point;
    }
    return std::nullopt;
}

bool Reaches(Vec2 point, const Node& node) {
    if (!Screen::WindowBounds().Contains(point)) return false;
    const Ref<Graphic> hit = Graphic::TopmostAt(point);
    // The world is handled through an area that lies over it.
    if (!Canvas::RootOf(node)) return !hit || hit->GetNode().GetInParents<IDragHandler>();
    if (!hit) return false;

    const Ref<Node> taker = Pointer::PressTaker(hit);
    // A node that handles presses must be the taker itself, so a button inside another does not
    // pass for the outer one.
    if (HasLive<IPressHandler>(node)) return taker.Get() == &node;
    const Ref<Component> handlerAbove = node.GetInParents<IPressHandler>().As<Component>();
    // A node without a handler is reached if the hit lies within it, or if the press goes to the
    // handler above it: a price on a button counts as reached wherever the button takes the press.
    return hit->GetNode().IsWithin(node) || (handlerAbove && taker == handlerAbove->GetNode());
}

/// What is worth saying of a node, each remark after a blank.
std::string Remarks(const Node& node) {
    std::string remarks;
    if (const Ref<Text> text = ShownText(node)) {
        // Line breaks are escaped so that each node stays on one line of the dump.
        remarks += " \"" + ReplaceAll(text->Value, "\n", "\\n") + '"';
        if (text->Overflows()) remarks += " [overflows]";
    }
    if (HasLive<IPressHandler>(node)) {
        remarks += !IsTappable(node) ? " [disabled]" : ReachablePoint(node) ? " [tap]" : " [covered]";
    }
    if (HasLive<IDragHandler>(node) && ReachablePoint(node)) remarks += " [drag]";
    return remarks;
}

std::string DescribeTree(const Node& node, int depth) {
    if (!IsVisible(node)) return {};
    std::string below;
    // The children are described first, because a node without remarks is kept only if something
    // below it has any.
    for (const Node& child : node.Children()) below += DescribeTree(child, depth + 1);
    const std::string remarks = Remarks(node);
    if (below.empty() && remarks.empty()) return {};

    const std::string name = PlaceAmongNamesakes(node).second > 1 ? NumberedName(node) : node.Name;
    return std::string(2 * depth, ' ') + name + remarks + '\n' + below;
}

std::vector<Ref<Node>> NodesWhere(FunctionRef<bool(const Node&)> condition) {
    std::vector<Ref<Node>> nodes;
    Scenes::ForEachTopNode([&](Node& top) {
        top.ForEachInTree([&](Node& node) {
            if (node.IsActiveInHierarchy() && condition(node)) nodes.push_back(node);
        });
    });
    return nodes;
}

}  // namespace

std::vector<Ref<Node>> VisibleNodes() {
    return NodesWhere([](const Node& node) { return IsVisible(node); });
}

std::vector<Ref<Node>> Find(std::string_view path) {
    return NodesWhere([&](const Node& node) { return Matches(node, path) && IsVisible(node); });
}

std::vector<std::string> TextsOf(Node& node) {
    std::vector<std::string> texts;
    node.ForEachInTree([&](Node& below) {
        if (const Ref<Text> text = ShownText(below)) texts.push_back(text->Value);
    });
    return texts;
}

std::optional<Vec2> ReachablePoint(const Node& node) {
    constexpr float Fractions[] = {0.5f, 0.1f, 0.9f};
    // Tries up to nine points, the middle first, then near the edges at a tenth and nine tenths,
    // so a node that is covered in part can still be pressed.
    for (const float x : Fractions) {
        for (const float y : Fractions) {
            const std::optional<Vec2> point = OnScreen(node, node.LocalRect().At({x, y}));
            if (point && Reaches(*point, node)) return point;
        }
    }
    return std::nullopt;
}

bool IsTappable(const Node& node) {
    const Ref<Control> control = node.Get<Control>();
    // A control decides by its own state, even when it has a live press handler; the handler
    // counts only where there is no control.
    return control ? control->IsUsable() : HasLive<IPressHandler>(node);
}

void Dump(std::ostream& out) {
    out << "Scene " << Scenes::ActiveName() << '\n';
    Scenes::ForEachTopNode([&](Node& top) { out << DescribeTree(top, 1); });
}

}  // namespace Quondel::Sight
