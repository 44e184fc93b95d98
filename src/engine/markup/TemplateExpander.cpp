/*
 * Expands markup into a tree of NodePlans by recursion. ExpandNode fills in an element's
 * attributes and either starts a bare node or expands a template or definition in a scope of its
 * own; Apply then lays the element's children and attributes over the result. Inner layers are
 * thus applied before outer ones, and as later values replace earlier ones, the user of an element
 * has the last word. Parsed files and scopes stay in two deques, because plans and scopes keep
 * pointers into them and a deque does not move its elements when it grows at the end.
 */
#include "engine/markup/TemplateExpander.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"

namespace Quondel {
namespace {

constexpr int MaxDepth = 32;
// Definitions are looked up before components, so the prefix still reaches a component whose name
// a definition has taken: Has.Body means the component Body.
constexpr std::string_view ComponentPrefix = "Has.";

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsNamePart(char c) {
    return IsLower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Removes every attribute of that name and answers the last.
std::optional<FieldPlan> Take(std::vector<FieldPlan>& attributes, std::string_view name) {
    std::optional<FieldPlan> last;
    std::erase_if(attributes, [&](const FieldPlan& attribute) {
        if (attribute.Name == name) last = attribute;
        return attribute.Name == name;
    });
    return last;
}

const MarkupElement& BodyOf(const MarkupElement& definition) {
    if (definition.Name != "Define") return definition;
    if (definition.Children.size() != 1) definition.Place.Fail("a Define holds exactly one element");
    return definition.Children.front();
}

void SetNodeAttribute(NodePlan& node, const FieldPlan& attribute) {
    std::vector<MarkupAttribute>& settings = node.Settings.Attributes;
    std::erase_if(settings, [&](const MarkupAttribute& old) { return old.Name == attribute.Name; });
    settings.push_back(attribute);
}

void SetFieldOfAnyComponent(NodePlan& node, const FieldPlan& attribute) {
    for (ComponentPlan& component : node.Components) {
        // The first component with such a field gets the value, even if a later one has a field of
        // the same name. The empty visitor only asks whether the field exists.
        const RecordView view = component.Instance->Type().View(*component.Instance);
        if (view.Table->Visit(view.Record, attribute.Name, [](const Field&, void*) {})) {
            return component.Fields.push_back(attribute);
        }
    }
    attribute.Place.Fail("no component of {0} has the field {1}", node.Name, attribute.Name);
}

/// One that the node has inherited is carried on, and replaced by a class derived from it.
ComponentPlan& ComponentFor(NodePlan& node, std::size_t inherited, const ComponentType& type) {
    std::unique_ptr<Component> instance = type.Create();
    // Only the inherited components are compared, so two of one type under the same element stay
    // two. An old instance of the same or a derived class is kept; one of a base class is
    // exchanged while its planned fields stay.
    for (ComponentPlan& old : std::span(node.Components).first(inherited)) {
        if (type.IsClassOf(*old.Instance)) return old;
        if (old.Instance->Type().IsClassOf(*instance)) {
            old.Instance = std::move(instance);
            return old;
        }
    }
    return node.Components.emplace_back(ComponentPlan{.Instance = std::move(instance)});
}

}  // namespace

std::unique_ptr<NodePlan> TemplateExpander::Expand(const ResourceFile& file) {
    const MarkupElement& root = files_.emplace_back(MarkupElement::Parse(file));
    Attributes none;
    std::unique_ptr<NodePlan> plan = ExpandDefinition(root, root.Place, none, nullptr);
    if (!BodyOf(root).Find("name")) plan->Name = file.OnDisk.stem().string();
    return plan;
}

std::unique_ptr<NodePlan> TemplateExpander::ExpandNode(const MarkupElement& element, PlanScope& scope) {
    // Attributes are filled in with the writer's scope before a definition is entered. What
    // ExpandDefinition or UsedTemplate takes out of them does not reach Apply.
    Attributes attributes = Resolve(element, scope);
    std::unique_ptr<NodePlan> node;
    if (element.Name == "Node") {
        node = std::make_unique<NodePlan>(NodePlan{.Name = element.Name});
    } else if (element.Name == "Use") {
        const MarkupElement& used = UsedTemplate(element, attributes);
        node = ExpandDefinition(used, element.Place, attributes, &scope);
        node->Name = used.Place.File->OnDisk.stem().string();
    } else if (const MarkupElement* definition = FindDefinition(element.Name, scope)) {
        node = ExpandDefinition(*definition, element.Place, attributes, &scope);
        if (!BodyOf(*definition).Find("name")) node->Name = element.Name;
    } else {
        // The code below relies on Fail not returning: node is still null at this point.
        element.Place.Fail("unknown element {0}", element.Name);
    }
    node->Settings.Name = element.Name;
    Apply(*node, element, std::move(attributes), scope);
    return node;
}

std::unique_ptr<NodePlan> TemplateExpander::ExpandDefinition(const MarkupElement& definition, const MarkupPlace& use,
                                                             Attributes& attributes, const PlanScope* user) {
    PlanScope& scope = scopes_.emplace_back(PlanScope{.User = user, .Depth = user ? user->Depth + 1 : 0});
    // The first scope has depth 0, so 32 nested uses pass and the next fails. Without the limit a
    // definition that uses itself would recurse without end.
    if (scope.Depth > MaxDepth) use.Fail("this element contains itself");

    if (definition.Name == "Define") {
        for (const MarkupAttribute& parameter : definition.Attributes) {
            if (parameter.Name == "name") continue;
            const std::optional<FieldPlan> given = Take(attributes, parameter.Name);
            if (!given && parameter.Value == "required") use.Fail("the parameter {0} is required", parameter.Name);
            // A default is filled in with the new scope, so it can use the parameters declared
            // before it: with width 10 and height $width, a use that gives width 4 gets height 4.
            scope.Parameters[parameter.Name] = given ? given->Value : Substitute(parameter, scope);
        }
    }
    std::unique_ptr<NodePlan> node = ExpandNode(BodyOf(definition), scope);
    // If the body has no Slot, the node keeps the slot that an inner element gave it, so children
    // still find their place through several layers.
    if (scope.Slot.Parent) node->Slot = scope.Slot;
    return node;
}

const MarkupElement& TemplateExpander::UsedTemplate(const MarkupElement& use, Attributes& attributes) {
    const std::optional<FieldPlan> path = Take(attributes, "template");
    if (!path) use.Place.Fail("<Use> needs template");
    const ResourceFile* file = Resources::Find(path->Value, Template::Extensions);
    if (!file) path->Place.Fail("there is no template \"{0}\"", path->Value);
    return files_.emplace_back(MarkupElement::Parse(*file));
}

const MarkupElement* TemplateExpander::FindDefinition(std::string_view name, const PlanScope& scope) const {
    const auto local = scope.Definitions.find(name);
    if (local != scope.Definitions.end()) return local->second;
    return scope.User ? FindDefinition(name, *scope.User) : kit_.Definition(name);
}

void TemplateExpander::Apply(NodePlan& node, const MarkupElement& element, Attributes attributes, PlanScope& scope) {
    // The id is entered in the scope of the writer. It names the node too, but a name attribute,
    // read next, wins.
    if (const std::optional<FieldPlan> id = Take(attributes, "id")) {
        if (!scope.Ids.try_emplace(id->Value, &node).second) id->Place.Fail("the id {0} is taken", id->Value);
        node.Name = id->Value;
    }
    if (const std::optional<FieldPlan> name = Take(attributes, "name")) node.Name = name->Value;

    // Children go first, so that a capitalised attribute can set a field of a component that a
    // child element adds.
    ApplyChildren(node, element, scope);
    for (const FieldPlan& attribute : attributes) {
        if (IsLower(attribute.Name.front())) {
            SetNodeAttribute(node, attribute);
        } else {
            SetFieldOfAnyComponent(node, attribute);
        }
    }
}

void TemplateExpander::ApplyChildren(NodePlan& node, const MarkupElement& element, PlanScope& scope) {
    const std::size_t inherited = node.Components.size();
    for (const MarkupElement& child : element.Children) {
        if (!IsWanted(child, scope)) continue;
        PlanSlot end{&node, node.Children.size()};
        // Through the reference a node's own slot advances with each child put into it, while end
        // is made anew. With children A and B and a slot at index 1, adding X and Y gives A, X, Y,
        // B.
        PlanSlot& slot = node.Slot.Parent ? node.Slot : end;

        if (child.Name == "Define") {
            // Entered in reading order, so a Define has to stand before the elements that use it.
            scope.Definitions[child.At("name").Value] = &child;
        } else if (child.Name == "Slot") {
            scope.Slot = slot;
        } else if (child.Name == "Edit") {
            ApplyEdit(node, child, scope);
        } else if (child.Name == "Node" || child.Name == "Use" || FindDefinition(child.Name, scope)) {
            auto& siblings = slot.Parent->Children;
            std::unique_ptr<NodePlan> expanded = ExpandNode(child, scope);
            siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(slot.Index++), std::move(expanded));
        } else {
            ApplyComponent(node, inherited, child, scope);
        }
    }
}

void TemplateExpander::ApplyEdit(NodePlan& node, const MarkupElement& edit, PlanScope& scope) {
    Attributes attributes = Resolve(edit, scope);
    const std::optional<FieldPlan> path = Take(attributes, "path");
    if (!path) edit.Place.Fail("<Edit> needs path");

    NodePlan* target = &node;
    // Path steps are node names, and the first child of that name is taken. The child must already
    // be there, so an Edit follows what it edits.
    for (const std::string_view name : Split(path->Value, '/')) {
        const auto child = std::ranges::find(target->Children, name, [](const auto& plan) { return plan->Name; });
        if (child == target->Children.end()) path->Place.Fail("{0} has no child {1}", target->Name, name);
        target = child->get();
    }
    // Apply renames a node that is given an id. The old name is put back so that later paths still
    // find it, unless the edit has a name itself.
    const std::string name = target->Name;
    const bool renames = edit.Find("name") != nullptr;
    Apply(*target, edit, std::move(attributes), scope);
    if (!renames) target->Name = name;
}

void TemplateExpander::ApplyComponent(NodePlan& node, std::size_t inherited, const MarkupElement& element,
                                      const PlanScope& scope) {
    const std::string name =
        element.Name.substr(element.Name.starts_with(ComponentPrefix) ? ComponentPrefix.size() : 0);
    const ComponentType* type = Engine::Current().Components.Find(name);
    if (!type) element.Place.Fail("unknown element {0}", element.Name);

    ComponentPlan& component = ComponentFor(node, inherited, *type);
    // Overwritten when an inherited component is written again, so a missing reference is reported
    // at the last place.
    component.Place = element.Place;
    Attributes fields = ResolveFields(element, scope);
    if (const auto enabled = Take(fields, "enabled")) component.Instance->SetEnabled(enabled->As<bool>());
    // Appended behind the inherited fields, so these values win when the fields are bound.
    std::ranges::move(fields, std::back_inserter(component.Fields));
}

TemplateExpander::Attributes TemplateExpander::Resolve(const MarkupElement& element, const PlanScope& scope) const {
    Attributes resolved;
    if (const MarkupAttribute* styles = element.Find("style")) {
        const std::string names = Substitute(*styles, scope);
        for (const std::string_view name : Words(names)) {
            const MarkupElement* style = kit_.Style(name);
            if (!style) styles->Place.Fail("unknown style {0}", name);
            // A style may have styles itself; its parameters are those of the element that uses
            // it.
            Attributes styled = Resolve(*style, scope);
            Take(styled, "name");
            std::ranges::move(styled, std::back_inserter(resolved));
        }
    }
    for (const MarkupAttribute& attribute : element.Attributes) {
        if (attribute.Name == "style" || attribute.Name == "if" || attribute.Name == "unless") continue;
        const std::string value = Substitute(attribute, scope);
        // A parameter that was left empty leaves the default in place.
        if (!value.empty() || attribute.Value.empty()) resolved.push_back({attribute.With(value), &scope});
    }
    return resolved;
}

TemplateExpander::Attributes TemplateExpander::ResolveFields(const MarkupElement& element,
                                                             const PlanScope& scope) const {
    Attributes fields = Resolve(element, scope);
    for (const MarkupElement& child : element.Children) {
        if (!IsWanted(child, scope)) continue;
        // A record has no value, only members. The scope is kept by address, so it must be one of
        // those in scopes_, which last as long as the expander.
        fields.push_back({{child.Name, "", child.Place}, &scope, true, ResolveFields(child, scope)});
    }
    return fields;
}

std::string TemplateExpander::Substitute(const MarkupAttribute& attribute, const PlanScope& scope) const {
    std::string result;
    for (std::string_view rest = attribute.Value; !rest.empty();) {
        const char sign = rest.front();
        rest.remove_prefix(1);
        // A sign without a lower-case letter behind it is plain text, so $5 stays $5.
        if ((sign != '$' && sign != '@') || rest.empty() || !IsLower(rest.front())) {
            result += sign;
            continue;
        }
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNamePart));
        rest.remove_prefix(name.size());
        // Parameters come from this scope alone, not from its user, so a definition has to hand
        // its own on to the elements it uses. Inserted text is not searched again.
        if (const auto parameter = scope.Parameters.find(name); sign == '$' && parameter != scope.Parameters.end()) {
            result += parameter->second;
        } else if (const MarkupElement* value = kit_.Value(name); sign == '@' && value) {
            result += value->At("is").Value;
        } else {
            attribute.Place.Fail("unknown {0} {1}", sign == '$' ? "parameter" : "value", name);
        }
    }
    return result;
}

bool TemplateExpander::IsWanted(const MarkupElement& element, const PlanScope& scope) const {
    const auto holds = [&](const MarkupAttribute& condition) {
        const std::string value = Substitute(condition, scope);
        // An empty value and false do not hold; other text does, even 0 or no.
        return !value.empty() && value != "false";
    };
    const MarkupAttribute* required = element.Find("if");
    const MarkupAttribute* excluded = element.Find("unless");
    return (!required || holds(*required)) && (!excluded || !holds(*excluded));
}

}  // namespace Quondel
