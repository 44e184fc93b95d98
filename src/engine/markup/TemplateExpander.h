#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/markup/Kit.h"
#include "engine/markup/NodePlan.h"

namespace Quondel {

/// The first half of loading a template: markup to plan. The plan points into the expander, which must outlive it.
class TemplateExpander {
public:
    std::unique_ptr<NodePlan> Expand(const ResourceFile& file);

private:
    using Attributes = std::vector<FieldPlan>;

    std::unique_ptr<NodePlan> ExpandNode(const MarkupElement& element, PlanScope& scope);
    /// Takes the definition's parameters out of the attributes.
    std::unique_ptr<NodePlan> ExpandDefinition(const MarkupElement& definition, const MarkupPlace& use,
                                               Attributes& attributes, const PlanScope* user);
    const MarkupElement& UsedTemplate(const MarkupElement& use, Attributes& attributes);
    const MarkupElement* FindDefinition(std::string_view name, const PlanScope& scope) const;

    /// Lays an element's attributes and children over a node.
    void Apply(NodePlan& node, const MarkupElement& element, Attributes attributes, PlanScope& scope);
    void ApplyChildren(NodePlan& node, const MarkupElement& element, PlanScope& scope);
    void ApplyEdit(NodePlan& node, const MarkupElement& edit, PlanScope& scope);
    void ApplyComponent(NodePlan& node, std::size_t inherited, const MarkupElement& element, const PlanScope& scope);

    /// An element's attributes with its styles put in front, and parameters and values filled in.
    Attributes Resolve(const MarkupElement& element, const PlanScope& scope) const;
    /// The same, followed by its children as records.
    Attributes ResolveFields(const MarkupElement& element, const PlanScope& scope) const;
    std::string Substitute(const MarkupAttribute& attribute, const PlanScope& scope) const;
    bool IsWanted(const MarkupElement& element, const PlanScope& scope) const;

    const Kit& kit_ = Kit::Get();
    std::deque<MarkupElement> files_;
    std::deque<PlanScope> scopes_;
};

}  // namespace Quondel
