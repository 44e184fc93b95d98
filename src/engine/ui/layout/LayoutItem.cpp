/*
 * Reads a node's enabled components once and answers the layouts' questions about its size. The
 * constructor sorts the components into roles, and the size queries then combine those with the
 * node's anchors and own size. Answers about content depend on the run's order: a group must have
 * been measured, and a text's height needs the width already arranged.
 */
#include "engine/ui/layout/LayoutItem.h"

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Quondel {
namespace {

template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

/// Takes the component for the first role of its kind.
template <class T>
bool Match(const Component& component, bool isOfKind, const T*& match) {
    // The first component of a role wins; later ones are passed over. The static cast is good
    // because isOfKind has confirmed the type.
    if (match || !isOfKind) return false;
    match = static_cast<const T*>(&component);
    return true;
}

}  // namespace

LayoutRoles LayoutRoles::Of(const Component& component) {
    // Classes are few and live as long as the process, so the answers serve every engine.
    static std::vector<std::optional<LayoutRoles>> known;
    const auto index = static_cast<std::size_t>(component.Type().Index());
    // Grows the table to the type's index. The result is returned by value, so a later resize
    // cannot leave a caller with a dangling reference.
    if (index >= known.size()) known.resize(index + 1);
    std::optional<LayoutRoles>& roles = known[index];
    if (!roles) {
        roles = {.IsLayout = Is<Layout>(component),
                 .IsGraphic = Is<Graphic>(component),
                 .IsGroup = Is<LayoutGroup>(component),
                 .IsElement = Is<LayoutElement>(component),
                 .IsFitter = Is<SizeFitter>(component)};
    }
    return *roles;
}

LayoutItem::LayoutItem(Node& node) : node_(&node) {
    for (const Component& component : node.Components()) {
        if (!component.IsEnabled()) continue;
        const LayoutRoles roles = LayoutRoles::Of(component);
        if (Match(component, roles.IsGraphic, graphic_) || Match(component, roles.IsGroup, group_)) continue;
        if (!Match(component, roles.IsElement, element_)) Match(component, roles.IsFitter, fitter_);
    }
}

bool LayoutItem::IsIgnored() const {
    return element_ && element_->Ignore;
}

bool LayoutItem::Stretches(int axis) const {
    // Anchors that span a distance on this axis tie the node's size to its parent's.
    return node_->Anchors().Size()[axis] != 0;
}

bool LayoutItem::Hugs(int axis) const {
    // Without a group or a graphic there is no content to take a size from, so even a fitter has
    // no effect.
    if (!group_ && !graphic_) return false;
    if (fitter_ && (axis == 0 ? fitter_->FitWidth : fitter_->FitHeight)) return true;
    return !Stretches(axis) && node_->OwnSize()[axis] == 0;
}

float LayoutItem::Flexible() const {
    return element_ ? element_->Flexible : 0;
}

float LayoutItem::WantedSize(int axis) const {
    if (element_ && element_->Preferred[axis] > 0) return element_->Preferred[axis];
    // A stretching node has no fixed size of its own to ask for, so it asks for its content's.
    const float size = Stretches(axis) || Hugs(axis) ? ContentSize(axis) : node_->OwnSize()[axis];
    return std::max(size, element_ ? element_->Minimum[axis] : 0);
}

float LayoutItem::ContentSize(int axis) const {
    // A group outranks a graphic on the same node, so a panel with a background is sized by its
    // children.
    if (group_) return group_->PreferredSize()[axis];
    if (!graphic_) return 0;
    // Rounded up, since a text in a box that is a hair too narrow wraps.
    return std::ceil(axis == 0 ? graphic_->PreferredWidth() : graphic_->PreferredHeight(node_->Size().x));
}

}  // namespace Quondel
