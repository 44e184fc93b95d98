/*
 * Combines the enabled groups from a node up to the top of its tree, by walking the parents for
 * the static queries and by changing the inherited draw context for drawing.
 */
#include "engine/ui/CanvasGroup.h"

namespace Quondel {
namespace {

void ForEachGroupAbove(const Node& start, FunctionRef<void(const CanvasGroup&)> visit) {
    for (const Node* node = &start; node; node = node->Parent().Get()) {
        const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
        // A disabled group is passed over, but the walk goes on above it.
        if (group && group->IsEnabled()) visit(*group);
    }
}

}  // namespace

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Inherit<Component>();
    fields.Add("Alpha", &CanvasGroup::Alpha);
    fields.Add("Grey", &CanvasGroup::Grey);
    fields.Add("Interactable", &CanvasGroup::Interactable);
    fields.Add("BlocksPointer", &CanvasGroup::BlocksPointer);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    bool allowed = true;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) { allowed &= group.Interactable; });
    return allowed;
}

float CanvasGroup::AlphaOf(const Node& node) {
    float alpha = 1;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) { alpha *= Clamp01(group.Alpha); });
    return alpha;
}

void CanvasGroup::Modify(DrawContext& context) const {
    // Each value can only tighten: alphas of 0.5 and 0.5 leave 0.25, and an inner group cannot
    // undo an outer one's grey or give the pointer back.
    context.Alpha *= Clamp01(Alpha);
    context.Grey |= Grey;
    context.BlocksPointer &= BlocksPointer;
}

}  // namespace Quondel
