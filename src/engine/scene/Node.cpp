/*
 * Keeps the tree of nodes: each parent owns its children and components, while callers hold Refs.
 * Anything that may change whether a node is active goes through UpdateActivity, which first
 * settles the flags of the whole subtree and then lets the affected components run their hooks.
 * Hooks may alter the tree, so Refs are checked again before use, and destroyed objects are handed
 * to the Scheduler instead of being freed on the spot.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/EngineLocal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace Quondel {
namespace {

struct NodeState {
    int LastId = 0;
    /// The components whose hooks are due, shared by nested activations as a stack so that none of them allocates.
    std::vector<Ref<Component>> Affected;
};

EngineLocal<NodeState> state;

/// Looks from both ends at once. Pools take back what they gave out last and queues let go of what came first, so a
/// node that leaves a parent of thousands is found in a few steps.
template <class T>
auto PlaceOf(const T& item, std::vector<std::unique_ptr<T>>& list) {
    auto front = list.begin();
    auto back = list.end();
    while (front != back) {
        if (front->get() == &item) return front;
        if ((--back)->get() == &item) return back;
        // Once the ends have met, front has to stay, or it would pass back and the loop would run
        // off the list.
        if (back != front) ++front;
    }
    return list.end();
}

template <class T>
std::unique_ptr<T> TakeOut(const T& item, std::vector<std::unique_ptr<T>>& list) {
    // The item must be in the list, as the place is used without a test.
    const auto place = PlaceOf(item, list);
    // Moved out first, so that erasing the slot destroys nothing.
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace

// Counts before use, so ids start at 1.
Node::Node(std::string name) : Name(std::move(name)), id_(++state->LastId) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& holder = parent ? *parent : Scenes::ActiveRoot();
    std::unique_ptr<Node> node(new Node(std::move(name)));
    node->Layer = holder.Layer;
    return holder.Adopt(std::move(node));
}

std::string Node::Path() const {
    return Parent() ? parent_->Path() + "/" + Name : Name;
}

void Node::Destroy() {
    Scheduler::Get().DestroyLater(*this);
}

void Node::DestroyImmediately() {
    // A hook that destroys the node again ends here.
    if (std::exchange(dying_, true)) return;
    // With dying_ set this turns the whole subtree inactive, so every live component is disabled
    // before the first WhenDestroyed runs.
    UpdateActivity();
    // Works on a list of Refs, because a destroy hook may remove components that are still to
    // come.
    for (const Ref<Component>& component : GetAllInTree<Component>()) {
        if (component) component->RunDestroyHook();
    }
    // References end only after all destroy hooks have run, so the hooks can still reach the rest
    // of the tree.
    ForEachInTree([](Node& node) {
        node.dying_ = true;
        node.EndLife();
        for (Component& component : node.Components()) component.EndLife();
    });
    // The memory lasts to the end of the frame, since the caller may be one of these components.
    if (parent_) Scheduler::Get().Bury(Detach());
}

void Node::RemoveImmediately(Component& component) {
    component.RunDestroyHook();
    component.EndLife();
    // Like a node, the component outlives the call, which may have come from its own method.
    Scheduler::Get().Bury(TakeOut(component, components_));
}

void Node::SetActive(bool active) {
    active_ = active;
    UpdateActivity();
}

// All flags change before any hook runs, so a hook sees a consistent tree, and may itself change anything.
void Node::UpdateActivity() {
    std::vector<Ref<Component>>& affected = state->Affected;
    // Marks where this call's share of the stack begins. If an outer call has listed 3 components
    // and a hook activates a node with 2 more, the inner call works on 3 and 4 and then cuts the
    // list back to 3.
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    // Goes by index, since nested calls may grow the vector and move its contents.
    for (std::size_t i = first; i < affected.size(); ++i) {
        // An earlier hook may have destroyed this one.
        if (Component* component = affected[i].Get()) component->CatchUp();
    }
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = active_ && !dying_ && (isSceneRoot_ || (parent_ && parent_->activeInHierarchy_));
    // An unchanged node ends the descent, as nothing below it can have changed through it. An
    // inactive child of an activated parent therefore keeps its subtree untouched.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (Component& component : Components()) {
        // Routines end with the flag, before any hook runs.
        if (!active) component.StopRoutines();
        affected.push_back(component);
    }
    for (Node& child : Children()) child.SpreadActivity(affected);
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& holder = parent ? *parent : Scenes::ActiveRoot();
    if (dying_) return;
    // A loop would cut the subtree off from its root and make the walks up and down endless.
    if (holder.IsWithin(*this)) throw std::logic_error(Path() + " cannot lie below itself");

    // The world pose has to be read while the old parent still counts.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();
    holder.children_.push_back(Detach());
    parent_ = &holder;
    Invalidate();
    if (keep == Keep::WorldPose) {
        const Vec3 inherited = holder.WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 below a parent of scale 4 needs a local scale of 0.5. A parent flattened
        // on some axis allows no such division, so the local scale is left as it was.
        if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0) SetLocalScale(scale / inherited);
    }
    UpdateActivity();
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children_.emplace_back(std::move(child));
    // Taken before the activation, whose hooks may destroy the child; the caller then gets a Ref
    // that can tell.
    const Ref<Node> result = adopted;
    adopted.parent_ = this;
    adopted.Invalidate();
    adopted.UpdateActivity();
    return result;
}

std::unique_ptr<Node> Node::Detach() {
    // The parent must not be null. Until it is adopted again, the node belongs to whoever takes
    // the result.
    return TakeOut(*this, std::exchange(parent_, nullptr)->children_);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::ChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

int Node::SiblingIndex() const {
    return parent_ ? static_cast<int>(PlaceOf(*this, parent_->children_) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::unique_ptr<Node> self = TakeOut(*this, siblings);
    // The node is already out, so the count is one less: of 3 siblings, index 9 is clamped to 2,
    // which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::ForEachInTree(FunctionRef<void(Node&)> visit) {
    visit(*this);
    for (Node& child : Children()) child.ForEachInTree(visit);
}

Ref<Node> Node::Child(std::string_view name) const {
    for (Node& child : Children()) {
        if (child.Name == name) return child;
    }
    return nullptr;
}

Ref<Node> Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const Ref<Node> child = Child(path.substr(0, slash));
    // Takes one step for each name: "a/b/c" finds the child "a" and asks it for "b/c". Without a
    // slash the whole path was the name, and the child, or null, is the answer.
    return child && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

Node& Node::At(std::string_view path) const {
    const Ref<Node> node = Find(path);
    if (!node) ThrowMissing(path, typeid(Node));
    return *node;
}

void Node::ThrowMissing(std::string_view path, const std::type_info& type) const {
    throw NullReference(Format("{0} has no {1} at \"{2}\"", Path(), ShortTypeName(type), path));
}

Ref<Component> Node::Add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    const Ref<Component> result = added;
    // CatchUp asks the node whether it is active, so the link has to come first.
    added.node_ = this;
    added.CatchUp();
    return result;
}

}  // namespace Quondel
