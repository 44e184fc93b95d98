/*
 * Drives the layouts, either all live ones or those on and below one node. Both ways produce a
 * list with parents before children and hand it to the same two passes: for each axis, sizes are
 * measured from the leaves up, then rectangles are arranged from the top down. The live list is
 * kept up to date by the enable and disable hooks.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/EngineLocal.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Quondel {
namespace {

EngineLocal<std::vector<Layout*>> liveLayouts;

int DepthOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

// Adds a node's layouts before going into its children, which gives the parents-first order that
// the passes need. The starting node's own active state is not tested, so an inactive root can be
// laid out.
void CollectEnabled(Node& node, std::vector<Layout*>& layouts) {
    for (Component& component : node.Components()) {
        if (component.IsEnabled() && LayoutRoles::Of(component).IsLayout)
            layouts.push_back(static_cast<Layout*>(&component));
    }
    for (Node& child : node.Children()) {
        if (child.IsActive()) CollectEnabled(child, layouts);
    }
}

/// The parent, when it has a group that places this node.
Ref<Node> PlacerOf(Node& node) {
    const Ref<Node> parent = node.Parent();
    const Ref<LayoutGroup> group = parent ? parent->Get<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && node.IsActive() && !LayoutItem(node).IsIgnored() ? parent : nullptr;
}

}  // namespace

void Layout::Run(Node& root) {
    // A node's size may be for the groups around it to decide.
    if (const Ref<Node> placer = PlacerOf(root)) return Run(*placer);

    std::vector<Layout*> layouts;
    CollectEnabled(root, layouts);
    Run(layouts);
}

void Layout::RunAll() {
    std::vector<Layout*>& layouts = *liveLayouts;
    // Nodes may have moved in the tree since the last run, so depths are taken afresh; the sort is
    // skipped while the order still holds.
    for (Layout* layout : layouts) layout->depth_ = DepthOf(layout->GetNode());
    if (!std::ranges::is_sorted(layouts, {}, &Layout::depth_)) std::ranges::sort(layouts, {}, &Layout::depth_);
    Run(layouts);
}

void Layout::Run(std::span<Layout* const> parentsFirst) {
    for (const int axis : {0, 1}) {
        // Reversed, so a group finds the preferred sizes of the groups inside it already worked
        // out.
        for (Layout* layout : parentsFirst | std::views::reverse) layout->Measure(axis);
        for (Layout* layout : parentsFirst) layout->Arrange(axis);
    }
}

void Layout::WhenEnabled() {
    liveLayouts->push_back(this);
}

void Layout::WhenDisabled() {
    std::erase(*liveLayouts, this);
}

void Layout::FitNode(int axis) {
    // A placing group sets this node's size in its own Arrange, so a size set here would compete
    // with it.
    if (PlacerOf(GetNode())) return;
    const LayoutItem item(GetNode());
    if (item.Hugs(axis)) GetNode().SetLaidOutSize(axis, item.WantedSize(axis));
}

}  // namespace Quondel
