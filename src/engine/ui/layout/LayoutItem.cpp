#include "engine/ui/layout/LayoutItem.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Quondel {
namespace {

template <class T>
bool Match(Component& component, T*& match) {
    if (match) return false;
    return (match = dynamic_cast<T*>(&component)) != nullptr;
}

}  // namespace

LayoutItem::LayoutItem(Node& node) : node_(&node) {
    for (Component& component : node.Components()) {
        if (!component.IsEnabled() || Match(component, graphic_) || Match(component, group_)) continue;
        if (!Match(component, element_)) Match(component, fitter_);
    }
}

bool LayoutItem::IsIgnored() const {
    return element_ && element_->Ignore;
}

bool LayoutItem::Stretches(int axis) const {
    return node_->Anchors().Size()[axis] != 0;
}

bool LayoutItem::Hugs(int axis) const {
    if (!group_ && !graphic_) return false;
    if (fitter_ && (axis == 0 ? fitter_->FitWidth : fitter_->FitHeight)) return true;
    return !Stretches(axis) && node_->OwnSize()[axis] == 0;
}

float LayoutItem::Flexible() const {
    return element_ ? element_->Flexible : 0;
}

float LayoutItem::WantedSize(int axis) const {
    if (element_ && element_->Preferred[axis] > 0) return element_->Preferred[axis];
    const float size = Stretches(axis) || Hugs(axis) ? ContentSize(axis) : node_->OwnSize()[axis];
    return std::max(size, element_ ? element_->Minimum[axis] : 0);
}

float LayoutItem::ContentSize(int axis) const {
    if (group_) return group_->PreferredSize()[axis];
    if (!graphic_) return 0;
    // Rounded up, since a text in a box that is a hair too narrow wraps.
    return std::ceil(axis == 0 ? graphic_->PreferredWidth() : graphic_->PreferredHeight(node_->Size().x));
}

}  // namespace Quondel
