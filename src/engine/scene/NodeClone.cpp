/*
 * Makes a detached copy of a node tree and hangs it under a parent. A first walk creates the nodes
 * and components and notes which copy stands for which source. The notes are then sorted by handle
 * bits, and a second walk over the component pairs copies the fields and turns references into the
 * tree towards the copies.
 */
#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace Quondel {

/// Copies a tree in two passes: first the objects, then their fields, which may point at any of them.
class NodeCloner {
public:
    std::unique_ptr<Node> Clone(const Node& source) {
        std::unique_ptr<Node> copy = CopyObjects(source);
        // CopyOf searches by halving, so the sort must come after the last object is noted and
        // before the first field is copied.
        std::ranges::sort(copies_, {}, &Copy::SourceBits);
        for (const auto& [from, to] : components_) CopyFields(from->Type().View(*from), to->Type().View(*to));
        return copy;
    }

private:
    struct Copy {
        std::uint64_t SourceBits;
        Tracked* Object;
    };

    std::unique_ptr<Node> CopyObjects(const Node& source) {
        std::unique_ptr<Node> node(new Node(source.Name));
        CopyProperties(source, *node);
        copies_.push_back({source.Life().Bits(), node.get()});

        for (const Component& component : source.Components()) {
            Component& copy = *node->Add(component.Type().Create());
            copy.SetEnabled(component.IsEnabled());
            copies_.push_back({component.Life().Bits(), &copy});
            components_.emplace_back(&component, &copy);
        }
        node->children_.reserve(source.children_.size());
        for (const Node& child : source.Children()) node->Adopt(CopyObjects(child));
        return node;
    }

    // Writes the members directly, past the setters that mark a pose stale: a new node starts out
    // stale and works out its pose when first read. Identity, parent and the scene root mark are
    // not carried over.
    static void CopyProperties(const Node& from, Node& to) {
        to.Tag = from.Tag;
        to.Layer = from.Layer;
        to.active_ = from.active_;
        to.offset_ = from.offset_;
        to.z_ = from.z_;
        to.rotation_ = from.rotation_;
        to.xAxis_ = from.xAxis_;
        to.scale_ = from.scale_;
        to.anchors_ = from.anchors_;
        to.pivot_ = from.pivot_;
        to.sizeDelta_ = from.sizeDelta_;
        to.ownSize_ = from.ownSize_;
    }

    // With the source record at 1000 and the copy at 5000 the distance is 4000, so a field whose
    // owner is a base at 1016 is set on the owner at 5016.
    void CopyFields(RecordView from, RecordView to) const {
        // Both are of one class, so each base lies at the same offset in both.
        const std::ptrdiff_t distance = Address(to.Record) - Address(from.Record);
        from.ForEach([&](const Field& field, void* owner) {
            field.Get(owner, [&](const void* original) {
                field.Set(reinterpret_cast<void*>(Address(owner) + distance), [&](void* value) {
                    field.Type->Copy(original, value);
                    // Must follow the copy, since the value just copied still refers to the
                    // source's objects.
                    Retarget(*field.Type, value);
                });
            });
        });
    }

    static std::intptr_t Address(void* object) { return reinterpret_cast<std::intptr_t>(object); }

    // Descends through lists and records to the references in them. One whose target lies outside
    // the copied tree has no entry and stays as copied, so both trees share that target.
    void Retarget(const ValueType& type, void* value) const {
        if (type.Kind == ValueKind::External) {
            const auto& reference = type.As<TemplateFieldType>();
            if (Tracked* copy = CopyOf(reference.Target(value))) reference.Retarget(value, *copy);
        } else if (type.Kind == ValueKind::List) {
            const auto& list = type.As<ListType>();
            for (std::size_t i = 0; i < list.Size(value); ++i) Retarget(list.Element(), list.At(value, i));
        } else if (type.Kind == ValueKind::Record) {
            type.As<RecordType>().Declared(value).ForEach([&](const Field& field, void* owner) {
                if (!field.IsProperty()) field.Set(owner, [&](void* member) { Retarget(*field.Type, member); });
            });
        }
    }

    // Null for a dead source or one outside the tree. The search stops at the first entry not
    // below the bits, so equality must be tested: among 10, 20 and 30, a search for 25 stops at
    // 30.
    Tracked* CopyOf(Handle source) const {
        if (!source.IsAlive()) return nullptr;
        const auto found = std::ranges::lower_bound(copies_, source.Bits(), {}, &Copy::SourceBits);
        return found != copies_.end() && found->SourceBits == source.Bits() ? found->Object : nullptr;
    }

    std::vector<Copy> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

std::unique_ptr<Node> Node::CopyTree() const {
    return NodeCloner().Clone(*this);
}

Ref<Node> Node::Clone(Ref<Node> parent) const {
    return (parent ? *parent : Scenes::ActiveRoot()).Adopt(CopyTree());
}

}  // namespace Quondel
