/*
 * Describes how the three kinds of motion step and their actions are stored. Shared helpers bind
 * the parts common to all: the head with version, name, offset and ease, and the three actions.
 * Each kind then adds its timing and loop fields itself, and the jump its arcs. A key changed in a
 * helper therefore changes for each type that uses it.
 */
#include "config/motion/TransformTweenSteps.h"

namespace Quondel::inline Datastructure {
namespace {

template <class Action>
void DescribeViewChange(Fields<Action>& fields) {
    fields.Add("AnimName", &Action::AnimationName);
    fields.Add("FlipX", &Action::IsFlipXToggle);
    // This is the animation's time scale, not a size; it is unrelated to the Scale key of a scale
    // step.
    fields.Add("Scale", &Action::AnimationTimeScale);
    fields.Add("Using", &Action::IsUsing);
}

template <class Step>
void DescribeHead(Fields<Step>& fields, std::string_view offsetKey) {
    // The key is a parameter because the one Offset member is stored as Position for moves and
    // jumps, but as Scale for scale steps.
    fields.Add("Ver", &Step::Version);
    fields.Add("Name", &Step::Name);
    fields.Add(offsetKey, &Step::Offset);
    fields.Add("Ease", &Step::Ease);
}

template <class Step>
void DescribeActions(Fields<Step>& fields) {
    fields.Add("OnStep", &Step::OnStepAction);
    fields.Add("OnBegin", &Step::OnBeginAction);
    fields.Add("OnEnd", &Step::OnEndAction);
}

}  // namespace

void TransformTweenAction::Describe(Fields<TransformTweenAction>& fields) {
    DescribeViewChange(fields);
}

void TransformTweenOnStepAction::Describe(Fields<TransformTweenOnStepAction>& fields) {
    DescribeViewChange(fields);
    // The only key that the step action has beyond those of the begin and end actions.
    fields.Add("Bullet", &TransformTweenOnStepAction::BulletTrigger);
}

void TransformTweenMovePos::Describe(Fields<TransformTweenMovePos>& fields) {
    DescribeHead(fields, "Position");
    fields.Add("LoopCount", &TransformTweenStep::LoopCount);
    fields.Add("LoopType", &TransformTweenStep::LoopType);
    fields.Add("Duration", &TransformTweenStep::Duration);
    DescribeActions(fields);
}

void TransformTweenScale::Describe(Fields<TransformTweenScale>& fields) {
    DescribeHead(fields, "Scale");
    fields.Add("LoopType", &TransformTweenStep::LoopType);
    fields.Add("Duration", &TransformTweenStep::Duration);
    fields.Add("LoopCount", &TransformTweenStep::LoopCount);
    DescribeActions(fields);
}

void TransformTweenJump::Describe(Fields<TransformTweenJump>& fields) {
    DescribeHead(fields, "Position");
    fields.Add("LoopCount", &TransformTweenStep::LoopCount);
    fields.Add("LoopType", &TransformTweenStep::LoopType);
    fields.Add("JumpPower", &TransformTweenJump::JumpPower);
    fields.Add("NumJumps", &TransformTweenJump::NumJumps);
    fields.Add("Duration", &TransformTweenStep::Duration);
    DescribeActions(fields);
}

}  // namespace Quondel::inline Datastructure
