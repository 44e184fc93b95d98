#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/FunctionRef.h"
#include "base/Math.h"
#include "base/Prefetch.h"
#include "base/Ref.h"
#include "engine/scene/Affine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layer.h"

namespace Quondel {

class Component;

/// Walks owned objects as references. It goes by index, so the list may change on the way.
template <class T>
class OwnedRange {
public:
    using List = std::vector<std::unique_ptr<T>>;

    struct Iterator {
        const List* Items;
        std::size_t Index;

        T& operator*() const { return *(*Items)[Index]; }
        void operator++() { ++Index; }
        bool operator==(std::nullptr_t) const { return Index >= Items->size(); }
    };

    explicit OwnedRange(const List& items) : items_(items) {}
    Iterator begin() const { return {&items_, 0}; }
    std::nullptr_t end() const { return nullptr; }

private:
    const List& items_;
};

/// An object in a scene: a name, a place, components and children. Its parent owns it; everyone else holds a Ref.
///
/// Every node is also a rectangle, anchored in its parent's, with y up. Outside the UI its size is simply zero.
class alignas(64) Node final : public Tracked {
    // What moving a node and finding its contacts read and write comes first, in one cache line: a fight moves and
    // reads thousands of nodes in every frame.
    Node* parent_ = nullptr;
    mutable Affine toWorld_;
    Vec2 offset_;
    /// Where the offset is measured from in the parent's rectangle; worked out with the pose.
    mutable Vec2 anchorPoint_;
    // Everything below a stale node is stale too.
    mutable bool stale_ = true;
    /// False while every child is stale, when a change here has nothing below to make stale.
    mutable bool freshBelow_ = false;

public:
    Quondel::Layer Layer;
    /// Makes an active node under a parent, whose layer it takes, or else at the top of the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

    Node(const Node&) = delete;
    ~Node();

    /// May contain "/".
    std::string Name;
    std::string Tag;

    /// Positive, and never used again.
    int Id() const { return id_; }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    /// Copies this node with all below it and their listed fields; references within it point into the copy.
    /// The copy goes last under the parent, or to the top of the active scene.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;
    /// At the end of the frame.
    void Destroy();
    void DestroyImmediately();

    // Activity

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the hooks before it returns: a parent's first, then its children's in their order.
    void SetActive(bool active);

    // Hierarchy

    enum class Keep { LocalPose, WorldPose };

    /// Null at the top of a scene.
    Ref<Node> Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    /// Makes this the parent's last child. Null is the top of the active scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::LocalPose);
    /// Whether this is that node or lies below it.
    bool IsWithin(const Node& ancestor) const;
    /// Whether that is the parent, the top of a scene included.
    bool IsChildOf(const Node& parent) const { return parent_ == &parent; }

    OwnedRange<Node> Children() const { return OwnedRange(children_); }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Null outside the range.
    Ref<Node> ChildAt(int index) const;
    int SiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// This node and all below it, a parent before its children, active or not.
    void ForEachInTree(FunctionRef<void(Node&)> visit);

    // Finding. Inactive nodes are found too.

    /// The first child of just that name.
    Ref<Node> Child(std::string_view name) const;
    /// By a path of names joined by "/". The empty path is this node.
    Ref<Node> Find(std::string_view path) const;
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Node> node = Find(path);
        return node ? node->Get<T>() : nullptr;
    }
    /// The same for what must be there: raises an error that names the path.
    Node& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const {
        const Ref<T> component = At(path).Get<T>();
        if (!component) ThrowMissing(path, typeid(T));
        return *component;
    }

    // Components. T is a class or an interface.

    OwnedRange<Component> Components() const { return OwnedRange(components_); }
    /// For a walk that will soon visit the components of nodes that lie all over the heap.
    void PrefetchComponentList() const {
        if (!components_.empty()) Prefetch(*components_.data(), components_.size() * sizeof(components_[0]));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = As<T>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        Collect(matches);
        return matches;
    }

    /// On this node or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// On this node or the first below it.
    template <class T>
    Ref<T> GetInTree() const {
        Ref<T> match = Get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetInTree<T>();
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInTree() {
        std::vector<Ref<T>> matches;
        ForEachInTree([&](Node& node) { node.Collect(matches); });
        return matches;
    }

    /// On an active node, the create and enable hooks run before this returns.
    template <class T>
    Ref<T> Add() {
        return Add(ComponentType::Of<T>().Create()).template As<T>();
    }
    Ref<Component> Add(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    // Pose, measured from the parent's pivot. The Vec2 setters leave z alone. Angles are degrees, anticlockwise.

    Vec3 LocalPosition() const { return {AnchorPoint() + offset_, z_}; }
    void SetLocalPosition(Vec2 position) {
        if (stale_) [[unlikely]]
            return SetStaleLocalPosition(position);
        SetOffset(position - anchorPoint_, anchorPoint_);
    }
    void SetLocalPosition(Vec3 position);
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Position zero, no rotation, scale one.
    void ResetPose();

    // Pose in the world

    Vec3 Position() const {
        const Vec2 origin = ToWorld().Origin;
        return {origin, worldZ_};
    }
    void SetPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->FromWorld().Point(position) : position); }
    /// The same, for one of many children of a parent whose FromWorld() the caller works out once for all of them.
    void SetPosition(Vec2 position, const Affine& parentFromWorld) {
        SetLocalPosition(parentFromWorld.Point(position));
    }
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the top down.
    Vec3 WorldScale() const;
    const Affine& ToWorld() const {
        if (stale_) Refresh();
        return toWorld_;
    }
    Affine FromWorld() const { return ToWorld().Inverse(); }

    // Rectangle

    /// Two points of the parent's rectangle, as fractions. Where they differ, this node stretches with its parent.
    const Rect& Anchors() const { return anchors_; }
    void SetAnchors(const Rect& anchors);
    /// The point of this rectangle, as a fraction, that its position names and that it turns and scales about.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return offset_; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span: without stretching, the size.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    /// The size delta as a template or code last set it, whatever a layout has made of it since.
    Vec2 OwnSize() const { return ownSize_; }
    /// For layouts: sets the extent along an axis (0 is x, 1 is y) and leaves the own size alone.
    void SetLaidOutSize(int axis, float size);
    /// Covers the parent exactly.
    void Stretch();
    /// Around the pivot.
    const Rect& LocalRect() const {
        if (stale_) Refresh();
        return rect_;
    }
    Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend class Scenes;
    friend class Scheduler;
    friend class TemplateBuilder;
    friend class NodeCloner;

    explicit Node(std::string name);

    /// A class that nothing derives from is known by the component's type, without a dynamic cast: a pooled object's
    /// every life looks up a few of them.
    template <class T, class C>
    static T* As(C* component) {
        if constexpr (std::is_final_v<T>) {
            return &component->Type() == &ComponentType::Of<std::remove_cv_t<T>>() ? static_cast<T*>(component)
                                                                                   : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;

    /// The copy that Clone makes, before it has a parent.
    std::unique_ptr<Node> CopyTree() const;
    /// Takes a child in, and runs the hooks that this calls for.
    Ref<Node> Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RemoveImmediately(Component& component);
    void UpdateActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    template <class T>
    void Change(T& member, const T& value);
    void Invalidate();
    void InvalidateBelow() {
        if (std::exchange(freshBelow_, false)) InvalidateChildren();
    }
    void InvalidateChildren();
    /// Sets the offset, given the anchor point that it is measured from, which only a fresh node uses.
    // A fresh node has fresh parents, and a move changes only its origin: it stays fresh, just as Refresh would leave
    // it, and only what lies below it is worked out again. Thousands of bullets move every frame and are read in every
    // step.
    void SetOffset(Vec2 offset, Vec2 anchorPoint) {
        if (offset == offset_) return;
        offset_ = offset;
        if (stale_) return;
        const Vec2 origin = anchorPoint + offset_;
        toWorld_.Origin = parent_ ? parent_->toWorld_.Point(origin) : origin;
        InvalidateBelow();
    }
    /// Out of the way of the fresh nodes that a fight moves by the thousand.
    [[gnu::noinline]] void SetStaleLocalPosition(Vec2 position);
    void Refresh() const;
    Rect AnchorSpan() const;
    Vec2 AnchorPoint() const { return AnchorSpan().At(pivot_); }

    int id_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    bool dying_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    float z_ = 0;
    float rotation_ = 0;
    Vec2 xAxis_{1, 0};  // the rotation's cosine and sine
    Vec3 scale_{1};
    Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_;
    Vec2 ownSize_;

    // Worked out on demand, with the pose above.
    mutable float worldZ_ = 0;
    mutable Rect rect_;
};

}  // namespace Quondel
