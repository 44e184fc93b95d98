/*
 * Turns an expanded plan into live nodes in two passes over the same tree. MakeNodes creates a
 * node for each plan, applies its own attributes and moves the component instances out of the plan
 * into it. BindFields then walks plan and nodes side by side and writes the component fields. The
 * passes meet in NodePlan::Built, which the first sets and the second reads, also for nodes looked
 * up by id. Since the instances are moved away, a plan can be built only once.
 */
#include "engine/markup/TemplateBuilder.h"

#include <algorithm>

#include "base/Text.h"

namespace Quondel {
namespace {

struct AnchorPreset {
    std::string_view Name;
    Rect Anchors;
};

// Each rectangle is a lower and an upper corner, with y = 1 at the top. Where the corners differ
// on an axis the node stretches along it: fill-x runs from 0 to 1 in x and stays at 0.5 in y.
const AnchorPreset AnchorPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

/// Two pairs of numbers; two numbers, or one, stand for both pairs.
std::pair<Vec2, Vec2> ReadPairs(const MarkupAttribute& attribute) {
    const std::string_view text = attribute.Value;
    // The split is at the second comma: 1,2,3,4 gives 1,2 and 3,4. Without a comma the inner find
    // answers npos, npos + 1 wraps to 0, and the outer search finds nothing either.
    const std::size_t middle = text.find(',', text.find(',') + 1);
    if (middle == std::string_view::npos) return {attribute.As<Vec2>(), attribute.As<Vec2>()};
    return {attribute.With(text.substr(0, middle)).As<Vec2>(), attribute.With(text.substr(middle + 1)).As<Vec2>()};
}

Rect ReadAnchors(const MarkupAttribute& attribute) {
    const auto preset = std::ranges::find(AnchorPresets, attribute.Value, &AnchorPreset::Name);
    if (preset != std::end(AnchorPresets)) return preset->Anchors;
    const auto [min, max] = ReadPairs(attribute);
    return {min, max};
}

void SetGeometry(Node& node, const MarkupElement& settings) {
    if (const MarkupAttribute* anchor = settings.Find("anchor")) {
        node.SetAnchors(ReadAnchors(*anchor));
        // A preset brings its pivot along: top-left puts it at (0, 1), fill at the centre. Anchors
        // given as numbers leave the pivot alone, and a written pivot, read afterwards, beats
        // both.
        const bool isPreset = std::ranges::count(AnchorPresets, anchor->Value, &AnchorPreset::Name);
        if (isPreset) node.SetPivot(node.Anchors().Centre());
    }
    node.SetPivot(settings.Get("pivot", node.Pivot()));

    // A stretched axis takes its extent from the insets and ignores the size, which may be a kit element's default.
    Vec2 size = settings.Get("size", Vec2());
    Vec2 position = settings.Get("pos", Vec2());
    const MarkupAttribute* inset = settings.Find("inset");
    // An inset is read as left, top, right, bottom, while the loop wants the low and high end of
    // an axis: 10,20,30,40 makes low (10, 40) and high (30, 20).
    const auto [leftTop, rightBottom] = inset ? ReadPairs(*inset) : std::pair<Vec2, Vec2>();
    const Vec2 low(leftTop.x, rightBottom.y);
    const Vec2 high(rightBottom.x, leftTop.y);
    for (const int axis : {0, 1}) {
        if (node.Anchors().Size()[axis] == 0) continue;
        // The size is the difference from the anchored span, so insets of 10 and 30 give -40. With
        // the pivot at 0.5 the position moves by Lerp(10, -30, 0.5) = -10, halfway between the
        // shifts of the two edges.
        size[axis] = -low[axis] - high[axis];
        position[axis] += Lerp(low[axis], -high[axis], node.Pivot()[axis]);
    }
    node.SetSizeDelta(size);
    node.SetLocalPosition(Vec3(0, 0, settings.Get("z", 0.0f)));
    node.SetAnchoredPosition(position);
    node.SetLocalRotation(settings.Get("rotation", 0.0f));
    node.SetLocalScale(Vec3(settings.Get("scale", Vec2(1)), 1));
}

Ref<Node> FindId(std::string_view id, const PlanScope* scope) {
    // The search goes outwards, so an id inside a kit element hides the same id of its user, and
    // the user cannot reach the ids inside an element it uses.
    for (; scope; scope = scope->User) {
        if (const auto found = scope->Ids.find(id); found != scope->Ids.end()) return found->second->Built;
    }
    return nullptr;
}

/// Sets the fields of the components of one node.
class FieldBinder {
public:
    explicit FieldBinder(Node& node) : node_(node) {}

    void BindRecord(RecordView record, std::string_view className, const std::vector<FieldPlan>& plans,
                    const MarkupPlace& place) const {
        for (const FieldPlan& plan : plans) {
            const bool known = record.Table->Visit(record.Record, plan.Name, [&](const Field& field, void* owner) {
                if (IsLastOfItsName(plan, plans))
                    field.Set(owner, [&](void* value) { Bind(field, value, plan, plans); });
            });
            if (!known) plan.Place.Fail("{0} has no field {1}", className, plan.Name);
        }
        // This runs after the values are in and covers fields that no plan names, so a required
        // reference that was never written is found too.
        record.ForEach([&](const Field& field, void* owner) {
            if (IsLeftUnbound(field, owner)) place.Fail("{0} needs {1}", className, field.Key);
        });
    }

private:
    static bool IsLastOfItsName(const FieldPlan& plan, const std::vector<FieldPlan>& plans) {
        // The count starts right behind plan in memory, so plan has to be an element of plans and
        // not a copy.
        return std::ranges::count(&plan + 1, plans.data() + plans.size(), plan.Name, &FieldPlan::Name) == 0;
    }

    static bool IsLeftUnbound(const Field& field, void* owner) {
        if (field.IsOptional || field.Type->Kind != ValueKind::External) return false;
        const auto& type = field.Type->As<TemplateFieldType>();
        bool unbound = false;
        if (type.What == TemplateFieldType::Role::Reference) {
            field.Get(owner, [&](const void* value) { unbound = !type.Target(value).IsAlive(); });
        }
        return unbound;
    }

    /// A list is the words of one attribute, or all the child elements of its name.
    void Bind(const Field& field, void* value, const FieldPlan& plan, const std::vector<FieldPlan>& siblings) const {
        if (field.Type->Kind != ValueKind::List) return BindValue(*field.Type, value, plan);

        std::vector<FieldPlan> items;
        for (const std::string_view word : Words(plan.Value)) items.push_back({plan.With(word), plan.Scope});
        // Bind runs once per name, for the last plan, so a list of records has to collect its
        // siblings here, in written order: three elements of one name give three items.
        for (const FieldPlan& sibling : siblings) {
            if (plan.IsRecord && sibling.IsRecord && sibling.Name == plan.Name) items.push_back(sibling);
        }
        const auto& list = field.Type->As<ListType>();
        list.Reset(value, items.size());
        for (std::size_t i = 0; i < items.size(); ++i) BindValue(list.Element(), list.At(value, i), items[i]);
    }

    void BindValue(const ValueType& type, void* value, const FieldPlan& plan) const {
        if (plan.IsRecord != (type.Kind == ValueKind::Record)) {
            plan.Place.Fail("{0} is written as {1}", plan.Name, plan.IsRecord ? "an attribute" : "an element");
        }
        if (plan.IsRecord) {
            const auto& record = type.As<RecordType>();
            BindRecord(record.Declared(value), record.Name(), plan.Members, plan.Place);
        } else if (type.Kind != ValueKind::External) {
            plan.Read(type, value);
        } else if (!plan.Value.empty() && plan.Value != "-") {
            // An empty value or a - does not get here and leaves the field as it was, which
            // BindRecord still reports for a required reference that is not alive.
            BindExternal(type.As<TemplateFieldType>(), value, plan);
        }
    }

    void BindExternal(const TemplateFieldType& type, void* value, const FieldPlan& plan) const {
        bool found = false;
        switch (type.What) {
            case TemplateFieldType::Role::Reference: found = type.Bind(value, NodeAt(plan.Value, plan)); break;
            case TemplateFieldType::Role::Resource: found = type.Load(value, plan.Value); break;
            case TemplateFieldType::Role::Method: found = BindMethod(*static_cast<MethodCall*>(value), plan); break;
        }
        if (!found) plan.Place.Fail("{0}: there is no {1} \"{2}\"", plan.Name, type.Name(), plan.Value);
    }

    /// "Method" or "#Id.Method".
    bool BindMethod(MethodCall& call, const FieldPlan& plan) const {
        const std::string_view text = plan.Value;
        // The last dot divides: #Door.Open is the method Open on the node #Door, while Open alone
        // is sought on the node being bound.
        const std::size_t dot = text.rfind('.');
        call = dot == std::string_view::npos
                   ? MethodCall::Find(node_, text)
                   : MethodCall::Find(NodeAt(text.substr(0, dot), plan), text.substr(dot + 1));
        return static_cast<bool>(call.Target);
    }

    /// "#Id", "#Id/Path", "Path" or ".".
    Node& NodeAt(std::string_view address, const FieldPlan& plan) const {
        Ref<Node> node = node_;
        for (const std::string_view step : Split(address, '/')) {
            // #Door/Handle jumps to the id Door, as seen from where the attribute was written,
            // then steps to its child Handle. The check after each step keeps the next one from
            // using a null node.
            if (step != ".") node = step.starts_with('#') ? FindId(step.substr(1), plan.Scope) : node->Child(step);
            if (!node) plan.Place.Fail("{0}: there is no node \"{1}\"", plan.Name, address);
        }
        return *node;
    }

    Node& node_;
};

void BindFields(const NodePlan& plan) {
    const FieldBinder binder(*plan.Built);
    // The instances have left the plan, so they are reached through the node. This counts on
    // Components() keeping the order in which MakeNodes added them.
    auto component = plan.Built->Components().begin();
    for (const ComponentPlan& settings : plan.Components) {
        const ComponentType& type = (*component).Type();
        binder.BindRecord(type.View(*component), type.Name(), settings.Fields, settings.Place);
        ++component;
    }
    for (const auto& child : plan.Children) BindFields(*child);
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(NodePlan& plan) {
    std::unique_ptr<Node> root = MakeNodes(plan, Layer());
    BindFields(plan);
    return root;
}

std::unique_ptr<Node> TemplateBuilder::MakeNodes(NodePlan& plan, Layer inheritedLayer) {
    const MarkupElement& settings = plan.Settings;
    settings.AllowOnly({"active", "tag", "layer", "anchor", "pivot", "pos", "z", "size", "inset", "scale", "rotation"});

    std::unique_ptr<Node> node(new Node(plan.Name));
    plan.Built = node.get();
    node->SetActive(settings.Get("active", true));
    node->Tag = settings.Get<std::string>("tag", "");
    // A layer holds for the whole subtree until a descendant names its own, since the children are
    // given this node's layer.
    node->Layer = settings.Find("layer") ? Layer(settings.At("layer").Value) : inheritedLayer;
    SetGeometry(*node, settings);

    for (ComponentPlan& component : plan.Components) node->Add(std::move(component.Instance));
    for (const auto& child : plan.Children) node->Adopt(MakeNodes(*child, node->Layer));
    return node;
}

}  // namespace Quondel
