#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/markup/Markup.h"
#include "engine/scene/Component.h"

// A template after its kit elements, styles and parameters have been expanded, and before its nodes are made.

namespace Quondel {

struct NodePlan;

/// Where the children that are written inside a kit element go.
struct PlanSlot {
    NodePlan* Parent = nullptr;
    std::size_t Index = 0;
};

/// The names of one template file, or of one use of a kit element. What it lacks is looked up in its user.
struct PlanScope {
    const PlanScope* User = nullptr;
    int Depth = 0;
    std::map<std::string, std::string, std::less<>> Parameters;
    std::map<std::string, NodePlan*, std::less<>> Ids;
    std::map<std::string, const MarkupElement*, std::less<>> Definitions;
    PlanSlot Slot;
};

/// An attribute, or a child element that fills a record.
struct FieldPlan : MarkupAttribute {
    const PlanScope* Scope = nullptr;
    bool IsRecord = false;
    std::vector<FieldPlan> Members;
};

struct ComponentPlan {
    std::unique_ptr<Component> Instance;
    MarkupPlace Place;
    /// A later value replaces an earlier one.
    std::vector<FieldPlan> Fields;
};

struct NodePlan {
    std::string Name;
    /// The node's own attributes.
    MarkupElement Settings;
    std::vector<ComponentPlan> Components;
    std::vector<std::unique_ptr<NodePlan>> Children;
    PlanSlot Slot;
    Node* Built = nullptr;
};

}  // namespace Quondel
