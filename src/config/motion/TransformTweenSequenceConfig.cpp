/*
 * Edits and looks up the steps of a motion, which are held in one list per kind, with a separate
 * play order that refers to them by kind and name. Insert and Remove change both sides together,
 * so that entries and steps keep matching. WithSteps is the one place that maps a kind to its
 * list, and Find, Insert and Remove all go through it.
 */
#include "config/motion/TransformTweenSequenceConfig.h"

#include <algorithm>

namespace Quondel::inline Datastructure {
namespace {

/// Lends the motion's list of one kind of step.
template <class Motion, class Function>
void WithSteps(Motion& motion, TransformTweenType kind, Function use) {
    switch (kind) {
        case TransformTweenType::MovePos: return use(motion.MovePos);
        case TransformTweenType::Jump: return use(motion.Jump);
        case TransformTweenType::Scale: return use(motion.Scale);
        // Nothing is called for None, so Find answers null and Remove erases no step. A new kind
        // needs a case here, or its steps stay out of reach.
        case TransformTweenType::None: return;
    }
}

int NumberOf(const std::shared_ptr<TransformTweenSequence>& entry) {
    return entry->SequenceNumber;
}

}  // namespace

void TransformTweenSequence::Describe(Fields<TransformTweenSequence>& fields) {
    fields.Add("Tween", &TransformTweenSequence::Tween);
    fields.Add("Sequence", &TransformTweenSequence::SequenceNumber);
    fields.Add("name", &TransformTweenSequence::Name);
    fields.Add("Interval", &TransformTweenSequence::Interval);
}

std::shared_ptr<TransformTweenStep> TransformTweenSequenceConfig::Find(TransformTweenType kind,
                                                                       std::string_view name) const {
    std::shared_ptr<TransformTweenStep> found;
    // The lists differ in type, so the generic lambda is built for each, and the result is held as
    // a pointer to the common base.
    WithSteps(*this, kind, [&](const auto& steps) { found = FindRow(steps, &TransformTweenStep::Name, name); });
    return found;
}

std::shared_ptr<TransformTweenStep> TransformTweenSequenceConfig::Insert(
    const std::shared_ptr<TransformTweenStep>& step) {
    // The cast is unchecked and relies on Kind() naming the step's real type, since the kind alone
    // chose the list. The list shares the caller's step and does not copy it.
    WithSteps(*this, step->Kind(),
              [&]<class Step>(Rows<Step>& steps) { steps.push_back(std::static_pointer_cast<Step>(step)); });

    // One above the highest number, not the count, keeps the new entry last after CalcSequence:
    // numbers 1, 5 and 3 give 6, and an empty order gives 1.
    const int highest = TweenSequence.empty() ? 0 : NumberOf(std::ranges::max(TweenSequence, {}, NumberOf));
    const TransformTweenSequence entry{step->Kind(), SaturatingAdd(highest, 1), step->Name};
    TweenSequence.push_back(std::make_shared<TransformTweenSequence>(entry));
    return Find(entry.Tween, entry.Name);
}

// The name is a copy because callers pass that of the very step or entry that goes.
bool TransformTweenSequenceConfig::Remove(TransformTweenType kind, std::string name) {
    const auto isNamed = [&](const auto& row) { return row->Name == name; };
    // Every step of that kind and name goes, while a step of another kind with the same name
    // stays.
    WithSteps(*this, kind, [&](auto& steps) { std::erase_if(steps, isNamed); });
    return std::erase_if(TweenSequence, [&](const auto& entry) { return entry->Tween == kind && isNamed(entry); }) > 0;
}

void TransformTweenSequenceConfig::CalcSequence() {
    // Playing follows the list, so edited numbers take effect only after this. The sort is stable:
    // entries with equal numbers keep their present order.
    std::ranges::stable_sort(TweenSequence, {}, NumberOf);
}

void TransformTweenSequenceConfig::Describe(Fields<TransformTweenSequenceConfig>& fields) {
    fields.Add("Ver", &TransformTweenSequenceConfig::Version);
    fields.Add("MovePos", &TransformTweenSequenceConfig::MovePos);
    fields.Add("Scale", &TransformTweenSequenceConfig::Scale);
    fields.Add("Jump", &TransformTweenSequenceConfig::Jump);
    fields.Add("Sequence", &TransformTweenSequenceConfig::TweenSequence);
    fields.Add("LoopType", &TransformTweenSequenceConfig::LoopType);
    fields.Add("LoopCount", &TransformTweenSequenceConfig::LoopCount);
    fields.Add("Delay", &TransformTweenSequenceConfig::Delay);
}

}  // namespace Quondel::inline Datastructure
