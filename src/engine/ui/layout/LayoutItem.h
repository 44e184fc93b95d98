#pragma once

namespace Quondel {

class Component;
class Graphic;
class Layout;
class LayoutElement;
class LayoutGroup;
class Node;
class SizeFitter;

/// What a component is to the layouts. Each run asks it of every component that it meets, and a cast that fails walks
/// the class's bases, so the answer is worked out once for each component class.
struct LayoutRoles {
    bool IsLayout = false;
    bool IsGraphic = false;
    bool IsGroup = false;
    bool IsElement = false;
    bool IsFitter = false;

    static LayoutRoles Of(const Component& component);
};

/// A node as a layout sees it. Good for one run of the layouts.
class LayoutItem {
public:
    explicit LayoutItem(Node& node);

    Node& GetNode() const { return *node_; }
    bool IsIgnored() const;
    /// Whether its anchors stretch.
    bool Stretches(int axis) const;
    /// Whether its size comes from its content.
    bool Hugs(int axis) const;
    float Flexible() const;
    float WantedSize(int axis) const;

private:
    float ContentSize(int axis) const;

    Node* node_;
    const LayoutElement* element_ = nullptr;
    const SizeFitter* fitter_ = nullptr;
    const LayoutGroup* group_ = nullptr;
    const Graphic* graphic_ = nullptr;
};

}  // namespace Quondel
