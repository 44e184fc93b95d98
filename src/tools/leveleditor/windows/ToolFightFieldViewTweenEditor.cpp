/*
 * Edits one step of a motion sequence, a move, a jump or a scale, and previews it on the target in
 * the field. One view class serves the three kinds, steered by a ToolTweenStepKind, and the window
 * shows the view whose kind matches the step. TryInit binds the step and the target, OnUpdateView
 * copies the record into the widgets, and the input handlers write valid values straight back into
 * the shared step. The window and the view each remember the target's pose, because binding and
 * previewing move the target. Release must therefore run before the target is dropped or replaced.
 */
#include "tools/leveleditor/windows/ToolFightFieldViewTweenEditor.h"

#include <cmath>

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"

namespace Quondel {
namespace {

// A move is previewed from wherever the target stands when the button is pressed, and stopping it
// also kills the other tweens on the target.
constexpr ToolTweenStepKind MoveKind{.Type = TransformTweenType::MovePos,
                                     .PreviewId = "PreviewPos",
                                     .StartsWhereTargetStands = true,
                                     .ButtonStopsEveryTween = true,
                                     .CleanupStopsEveryTween = true};
// A jump is previewed from the pose remembered in TryInit. The button stops only the tween with
// this id, while clean-up stops every tween on the target.
constexpr ToolTweenStepKind JumpKind{.Type = TransformTweenType::Jump,
                                     .PreviewId = "Previewjump",
                                     .StartsWhereTargetStands = false,
                                     .ButtonStopsEveryTween = false,
                                     .CleanupStopsEveryTween = true};
// A scale preview also starts from the remembered pose, but neither the button nor clean-up
// touches tweens other than its own.
constexpr ToolTweenStepKind ScaleKind{.Type = TransformTweenType::Scale,
                                      .PreviewId = "Previewscale",
                                      .StartsWhereTargetStands = false,
                                      .ButtonStopsEveryTween = false,
                                      .CleanupStopsEveryTween = false};

/// A finite number, or nothing.
std::optional<float> Decimal(std::string_view text) {
    // Infinity and NaN are refused like unreadable text. The handlers take nothing as "no change",
    // so a half-typed number leaves the step's last value in place.
    const std::optional<float> value = ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string Number(float value) {
    return ToString(value);
}

// Skips an input that the view's layout does not have, so OnUpdateView can treat the three kinds
// alike.
void SetSilently(const Ref<InputField>& input, std::string text) {
    if (input) input->SetValueSilently(std::move(text));
}

}  // namespace

// Finds the part of the node that can play a motion. The first match wins, in the order monster,
// obstacle, collision part; null means that the node cannot be previewed.
IFieldTweenMotionObject* MotionPartOf(Node& node) {
    if (const auto monster = node.Get<FightMonsterCharObject>()) return monster.Get();
    if (const auto obstacle = node.Get<MapObstacleSpriteObject>()) return obstacle.Get();
    if (const auto part = node.Get<FightMonsterCharCollisionObject>()) return part.Get();
    return nullptr;
}

ToolFightFieldViewTweenMovePosViewUI::ToolFightFieldViewTweenMovePosViewUI()
    : ToolFightFieldViewTweenViewUI(MoveKind) {}
ToolFightFieldViewTweenJumpViewUI::ToolFightFieldViewTweenJumpViewUI() : ToolFightFieldViewTweenViewUI(JumpKind) {}
ToolFightFieldViewTweenScaleViewUI::ToolFightFieldViewTweenScaleViewUI() : ToolFightFieldViewTweenViewUI(ScaleKind) {}

// The optional fields are those that only some kinds lay out, and the code tests them before use.
// The others are dereferenced unchecked in WhenCreated or OnUpdateView.
void ToolFightFieldViewTweenViewUI::Describe(Fields<ToolFightFieldViewTweenViewUI>& fields) {
    using V = ToolFightFieldViewTweenViewUI;
    fields.Add("InputPosX", &V::InputPosX).Optional();
    fields.Add("InputPosY", &V::InputPosY).Optional();
    fields.Add("InputScaleX", &V::InputScaleX).Optional();
    fields.Add("InputScaleY", &V::InputScaleY).Optional();
    fields.Add("InputDuration", &V::InputDuration);
    fields.Add("InputLoopCount", &V::InputLoopCount);
    fields.Add("InputJumpPower", &V::InputJumpPower).Optional();
    fields.Add("InputNumJumps", &V::InputNumJumps).Optional();
    fields.Add("DropCurveEase", &V::DropCurveEase);
    fields.Add("DropLoopType", &V::DropLoopType);
    fields.Add("InputStartAnimaiton", &V::InputStartAnimaiton);
    fields.Add("InputStartAnimaitonScale", &V::InputStartAnimaitonScale);
    fields.Add("ToggleStartAnimFlipX", &V::ToggleStartAnimFlipX);
    fields.Add("ToggleStartAction", &V::ToggleStartAction);
    fields.Add("InputStepAnimaiton", &V::InputStepAnimaiton);
    fields.Add("InputStepAnimaitonScale", &V::InputStepAnimaitonScale);
    fields.Add("ToggleStepAnimFlipX", &V::ToggleStepAnimFlipX);
    fields.Add("ToggleStepAction", &V::ToggleStepAction);
    fields.Add("InputEndAnimaiton", &V::InputEndAnimaiton);
    fields.Add("InputEndAnimaitonScale", &V::InputEndAnimaitonScale);
    fields.Add("ToggleEndAnimFlipX", &V::ToggleEndAnimFlipX);
    fields.Add("ToggleEndAction", &V::ToggleEndAction);
    fields.Add("PreviewButton", &V::PreviewButton);
    fields.Add("GetTargetMovePosButton", &V::GetTargetMovePosButton).Optional();
    fields.Add("InitTargetPositonText", &V::InitTargetPositonText);
    fields.Add("CurrentTargetPositonText", &V::CurrentTargetPositonText);
}

// The order begin, step, end is the action index that ActionAt and the handlers use, so both must
// change together.
std::vector<ToolFightFieldViewTweenViewUI::ActionControls> ToolFightFieldViewTweenViewUI::Actions() const {
    return {{InputStartAnimaiton, InputStartAnimaitonScale, ToggleStartAnimFlipX, ToggleStartAction},
            {InputStepAnimaiton, InputStepAnimaitonScale, ToggleStepAnimFlipX, ToggleStepAction},
            {InputEndAnimaiton, InputEndAnimaitonScale, ToggleEndAnimFlipX, ToggleEndAction}};
}

// Index 0 is the begin action, 1 the step action, and anything else the end action. It
// dereferences the step, so callers test IsBound() first.
TransformTweenAction& ToolFightFieldViewTweenViewUI::ActionAt(int index) const {
    if (index == 0) return currentTween_->OnBeginAction;
    if (index == 1) return currentTween_->OnStepAction;
    return currentTween_->OnEndAction;
}

void ToolFightFieldViewTweenViewUI::WhenCreated() {
    using V = ToolFightFieldViewTweenViewUI;
    // A scale step keeps its target scale in the same Offset as the others, so both pairs of
    // inputs can share the X and Y handlers.
    const Ref<InputField> x = kind_.Type == TransformTweenType::Scale ? InputScaleX : InputPosX;
    const Ref<InputField> y = kind_.Type == TransformTweenType::Scale ? InputScaleY : InputPosY;
    if (x) x->Changed.Add({this, &V::InternalInputChangeValueX});
    if (y) y->Changed.Add({this, &V::InternalInputChangeValueY});
    InputDuration->Changed.Add({this, &V::InternalInputChangeValueDuration});
    InputLoopCount->Changed.Add({this, &V::InternalInputChangeValueLoopCount});
    if (InputJumpPower) InputJumpPower->Changed.Add({this, &V::InternalInputChangeValueJumpPower});
    if (InputNumJumps) InputNumJumps->Changed.Add({this, &V::InternalInputChangeValueNumJump});
    DropCurveEase->Changed.Add({this, &V::InternalInputChangeValueEase});
    DropLoopType->Changed.Add({this, &V::InternalInputChangeValueLooptype});
    const std::vector<ActionControls> actions = Actions();
    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        // The index is captured by value: each lambda keeps the number of its own action after the
        // loop has moved on.
        actions[i].Animation->Changed.Add(
            {this, [this, i](int index) { InternalInputChangeValueAnimation(i, index); }});
        actions[i].TimeScale->Changed.Add(
            {this, [this, i](const std::string& text) { InternalInputChangeValueAnimScale(i, text); }});
        actions[i].FlipX->Changed.Add({this, [this, i](bool on) { InternalInputChangeValueFlipX(i, on); }});
        actions[i].Using->Changed.Add({this, [this, i](bool on) { InternalInputChangeValueUsingAction(i, on); }});
    }
    // The arrow keys step the numbers; the animation time scales keep the widget's own step.
    for (const Ref<InputField>& decimal : {x, y, InputDuration, InputJumpPower}) {
        if (decimal) decimal->IncreaseValue = 0.1f;
    }
    for (const Ref<InputField>& count : {InputLoopCount, InputNumJumps}) {
        if (count) count->IncreaseValue = 1;
    }
    // The option lists must follow the enums' order, since the handlers cast the selected index to
    // the enum.
    DropCurveEase->SetOptions(TransformTweenExtensions::TweenCurveEaseString());
    DropLoopType->SetOptions(TransformTweenExtensions::TweenLoopTypeString());
    PreviewButton->Clicked.Add({this, &V::InternalOnFirePreview});
    if (GetTargetMovePosButton) GetTargetMovePosButton->Clicked.Add({this, &V::InternalExecGetTargetMovePos});
}

// Binds the view to the step found by kind and name. A null config, or a name that is not found,
// leaves no step. Without a target it stops after storing the references, and the poses keep their
// old values.
void ToolFightFieldViewTweenViewUI::TryInit(std::shared_ptr<TransformTweenSequenceConfig> config, std::string_view name,
                                            Ref<ToolFightFieldViewLogic> field, Ref<Node> target) {
    config_ = std::move(config);
    currentTween_ = config_ ? config_->Find(kind_.Type, name) : nullptr;
    viewLogic_ = std::move(field);
    targetTransform_ = std::move(target);
    if (!targetTransform_) return;
    // The pose must be read before the target is moved below, since it is what a preview returns
    // to.
    targetPosition0_ = targetTransform_->LocalPosition();
    targetScale0_ = targetTransform_->LocalScale();
    targetPreviousPosition_ =
        config_ ? FindPreviousLastMovePosition(*config_, kind_.Type, name, targetPosition0_) : targetPosition0_;
    // Stands the target where the earlier steps of the sequence leave it, so the edited step is
    // seen from its real starting point.
    targetTransform_->SetLocalPosition(targetPreviousPosition_);
    // Emptied until OnUpdateView has asked the target for its animations.
    for (const ActionControls& action : Actions()) action.Animation->SetOptions({});
}

// Adds up the offsets of the moves and jumps that come before the edited step. From (0, 0), a move
// by (2, 0) played once and then a Yoyo jump by (1, 0) played twice give (2, 0), because the jump
// ends where it began; played three times, it would end at (3, 0).
Vec3 ToolFightFieldViewTweenViewUI::FindPreviousLastMovePosition(const TransformTweenSequenceConfig& config,
                                                                 TransformTweenType type, std::string_view name,
                                                                 Vec3 from) {
    const auto& order = config.TweenSequence;
    const auto isEdited = [&](const auto& entry) { return entry->Tween == type && entry->Name == name; };
    // Nothing comes before a lone step or the first one.
    if (order.size() <= 1 || isEdited(order.front())) return from;
    const auto edited = std::ranges::find_if(order, isEdited);
    // Without this test, a step that is not in the sequence would have every offset added.
    if (edited == order.end()) return from;
    Vec3 position = from;
    for (auto entry = order.begin(); entry != edited; ++entry) {
        const TransformTweenType kind = (*entry)->Tween;
        // Scale steps do not move the target, so they are passed over.
        if (kind != TransformTweenType::MovePos && kind != TransformTweenType::Jump) continue;
        const std::shared_ptr<TransformTweenStep> step = config.Find(kind, (*entry)->Name);
        if (!step) continue;
        // Only a back-and-forth loop played an even number of times comes home.
        const bool comesHome =
            step->LoopType == TransformTweenLoopType::Yoyo && step->LoopCount > 0 && step->LoopCount % 2 == 0;
        if (!comesHome) position += step->Offset;
    }
    return position;
}

// Copies the step into the widgets, silently so that the handlers do not take it for input. It may
// be called again at any time while the step is bound, as is done after an action is switched off.
void ToolFightFieldViewTweenViewUI::OnUpdateView() {
    if (!IsBound()) return;
    InitTargetPositonText->Value =
        Format("시작 위치 : X = {0} Y = {1}", Number(targetPosition0_.x), Number(targetPosition0_.y));
    CurrentTargetPositonText->Value = Format("이전모션마지막 위치 : X = {0} Y = {1}", Number(targetPreviousPosition_.x),
                                             Number(targetPreviousPosition_.y));
    const TransformTweenStep& step = *currentTween_;
    const bool scale = kind_.Type == TransformTweenType::Scale;
    SetSilently(scale ? InputScaleX : InputPosX, Number(step.Offset.x));
    SetSilently(scale ? InputScaleY : InputPosY, Number(step.Offset.y));
    // Only a jump step has these two values; for the other kinds the cast gives null.
    if (const auto* jump = dynamic_cast<const TransformTweenJump*>(&step)) {
        SetSilently(InputJumpPower, Number(jump->JumpPower));
        SetSilently(InputNumJumps, ToString(jump->NumJumps));
    }
    DropCurveEase->SetValueSilently(ToNumber(step.Ease));
    DropLoopType->SetValueSilently(ToNumber(step.LoopType));
    SetSilently(InputLoopCount, ToString(step.LoopCount));
    SetSilently(InputDuration, Number(step.Duration));

    // The names that the record holds are kept, even those that the target lacks: the check reports them.
    animationList_.clear();
    if (IFieldTweenMotionObject* motion = Motion()) animationList_ = motion->GetAnimationNamesWithClone();
    // The empty name at index 0 lets the user choose no animation. It is added to animationList_
    // itself, not just to the options, because the handler looks the chosen index up in that list.
    if (!animationList_.empty()) animationList_.insert(animationList_.begin(), "");
    const std::vector<ActionControls> actions = Actions();
    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        const TransformTweenAction& action = ActionAt(i);
        actions[i].Animation->SetOptions(animationList_);
        if (!action.AnimationName.empty()) {
            const auto found = std::ranges::find(animationList_, action.AnimationName);
            // When the target lacks the recorded animation, nothing is selected here and the
            // record is left alone.
            if (found != animationList_.end()) {
                actions[i].Animation->SetValueSilently(static_cast<int>(found - animationList_.begin()));
            }
        }
        actions[i].TimeScale->SetValueSilently(Number(action.AnimationTimeScale));
        actions[i].FlipX->SetOnSilently(action.IsFlipXToggle);
        actions[i].Using->SetOnSilently(action.IsUsing);
    }
}

IFieldTweenMotionObject* ToolFightFieldViewTweenViewUI::Motion() const {
    return targetTransform_ ? MotionPartOf(*targetTransform_) : nullptr;
}

// Asks the tween engine by id instead of keeping a flag, so there is no state to reset when a
// preview runs out.
bool ToolFightFieldViewTweenViewUI::IsPreviewing() const {
    return Tweens::IsTweening(kind_.PreviewId);
}

// Restores position and scale and cancels the motion that the target is playing. It does not kill
// the preview tween, which is why callers that stop a running preview follow it with StopTweens.
void ToolFightFieldViewTweenViewUI::PutTargetBack() const {
    if (!targetTransform_) return;
    targetTransform_->SetLocalPosition(targetPosition0_);
    targetTransform_->SetLocalScale(targetScale0_);
    if (IFieldTweenMotionObject* motion = Motion()) motion->OnFireCancelCurrentMotion();
}

// With everyTween set, the tweens bound to the target go as well, whoever started them; the
// preview's own tween is killed by id in either case.
void ToolFightFieldViewTweenViewUI::StopTweens(bool everyTween) const {
    if (everyTween && targetTransform_) Tweens::Kill(*targetTransform_);
    Tweens::Kill(kind_.PreviewId);
}

// Works as a toggle: a press during a preview stops it and puts the target back, and a press
// otherwise starts one.
void ToolFightFieldViewTweenViewUI::InternalOnFirePreview() {
    if (!IsBound() || !targetTransform_) return;
    IFieldTweenMotionObject* motion = Motion();
    if (IsPreviewing()) {
        PutTargetBack();
        StopTweens(kind_.ButtonStopsEveryTween);
        return;
    }
    // Tested only after the stop branch, so a running preview can be stopped even if the target no
    // longer has a part that plays motions.
    if (!motion) return;
    if (kind_.StartsWhereTargetStands) {
        // Taking the pose afresh lets the target be moved between previews, but it overwrites the
        // one from TryInit. The window keeps its own copy for the final restore.
        targetPosition0_ = targetTransform_->LocalPosition();
        targetScale0_ = targetTransform_->LocalScale();
    } else {
        // Starts from the remembered pose, whatever the target's place now, including the shift
        // that TryInit made for the earlier steps.
        targetTransform_->SetLocalPosition(targetPosition0_);
        targetTransform_->SetLocalScale(targetScale0_);
    }
    // The step alone, once: a motion of one entry that shares the edited step.
    auto alone = std::make_shared<TransformTweenSequenceConfig>();
    // The temporary sequence does not loop, but the step keeps its own loop settings and plays
    // them in full.
    alone->LoopType = TransformTweenLoopType::None;
    alone->Insert(currentTween_);
    const Tween tween = motion->ExecTweenMotion(alone);
    // Every kind of target comes home after its preview, so that the next one starts where this one did.
    tween.SetId(kind_.PreviewId).OnComplete({this, [this] { PutTargetBack(); }});
}

// Has the field measure a distance for the target and takes the answer as the step's offset. The
// answer arrives through a callback, by which time another step may be bound.
void ToolFightFieldViewTweenViewUI::InternalExecGetTargetMovePos() {
    if (!IsBound() || !viewLogic_ || !targetTransform_) return;
    // Captured so that the callback can tell whether the view still edits the same step.
    const std::shared_ptr<TransformTweenStep> step = currentTween_;
    const Ref<ToolFightFieldViewTweenViewUI> self = this;
    viewLogic_->GetObjectLocalMoveDistance(targetTransform_->Name, [self, step](Vec3 distance) {
        // Answered late, after the view let go of the step, it changes nothing.
        if (!self || self->currentTween_ != step) return;
        // Shown silently, because the whole offset is stored just below and need not pass through
        // the X and Y handlers.
        SetSilently(self->InputPosX, Number(distance.x));
        SetSilently(self->InputPosY, Number(distance.y));
        step->Offset = distance;
    });
}

// Stops a running preview and lets go of the step and the target. Without a preview the target is
// not moved, so the shift from TryInit is left for the window to undo. It may be called on a view
// that was never bound, as the window does for all three.
void ToolFightFieldViewTweenViewUI::DoCleanup() {
    if (IsPreviewing() && targetTransform_) {
        // Has to happen while targetTransform_ is still set, since both calls reach the target
        // through it.
        PutTargetBack();
        StopTweens(kind_.CleanupStopsEveryTween);
    }
    currentTween_ = nullptr;
    viewLogic_ = nullptr;
    config_ = nullptr;
    targetTransform_ = nullptr;
    animationList_.clear();
}

// Replaces x, keeps y and sets z to zero: with an offset of (1, 2, 0), the text "3.5" gives (3.5,
// 2, 0).
void ToolFightFieldViewTweenViewUI::InternalInputChangeValueX(const std::string& text) {
    const std::optional<float> value = Decimal(text);
    if (!IsBound() || !value) return;
    currentTween_->Offset = {*value, currentTween_->Offset.y, 0};
}

void ToolFightFieldViewTweenViewUI::InternalInputChangeValueY(const std::string& text) {
    const std::optional<float> value = Decimal(text);
    if (!IsBound() || !value) return;
    currentTween_->Offset = {currentTween_->Offset.x, *value, 0};
}

void ToolFightFieldViewTweenViewUI::InternalInputChangeValueDuration(const std::string& text) {
    const std::optional<float> value = Decimal(text);
    if (IsBound() && value) currentTween_->Duration = *value;
}

// Takes whole numbers only. For a Yoyo move or jump the count also decides where later steps
// start: going from 1 to 2 makes FindPreviousLastMovePosition leave its offset out.
void ToolFightFieldViewTweenViewUI::InternalInputChangeValueLoopCount(const std::string& text) {
    const std::optional<int> value = ParseInt(text);
    if (IsBound() && value) currentTween_->LoopCount = *value;
}

void ToolFightFieldViewTweenViewUI::InternalInputChangeValueJumpPower(const std::string& text) {
    const std::optional<float> value = Decimal(text);
    // The cast may come before the IsBound() test, because dynamic_cast turns a null pointer into
    // null. A step that is not a jump gives null too, and nothing is written.
    auto* jump = dynamic_cast<TransformTweenJump*>(currentTween_.get());
    if (IsBound() && value && jump) jump->JumpPower = *value;
}

void ToolFightFieldViewTweenViewUI::InternalInputChangeValueNumJump(const std::string& text) {
    const std::optional<int> value = ParseInt(text);
    auto* jump = dynamic_cast<TransformTweenJump*>(currentTween_.get());
    if (IsBound() && value && jump) jump->NumJumps = *value;
}

// An index outside the enum is refused, and the drop-down goes back to the ease that the step
// still holds.
void ToolFightFieldViewTweenViewUI::InternalInputChangeValueEase(int index) {
    if (!IsBound()) return;
    if (index < 0 || index >= ToNumber(TransformTweenCurveEase::NumValues)) {
        DropCurveEase->SetValueSilently(ToNumber(currentTween_->Ease));
        return;
    }
    currentTween_->Ease = static_cast<TransformTweenCurveEase>(index);
}

void ToolFightFieldViewTweenViewUI::InternalInputChangeValueLooptype(int index) {
    if (!IsBound()) return;
    // None is itself a valid choice and the highest one, so the upper bound is inclusive, unlike
    // the NumValues bound used for the ease.
    if (index < 0 || index > ToNumber(TransformTweenLoopType::None)) {
        DropLoopType->SetValueSilently(ToNumber(currentTween_->LoopType));
        return;
    }
    currentTween_->LoopType = static_cast<TransformTweenLoopType>(index);
}

// The index refers to animationList_ as OnUpdateView last filled it. Index 0 stores the empty
// name, and with an empty list no choice is accepted.
void ToolFightFieldViewTweenViewUI::InternalInputChangeValueAnimation(int action, int index) {
    if (!IsBound() || index < 0 || index >= static_cast<int>(animationList_.size())) return;
    ActionAt(action).AnimationName = animationList_[index];
}

void ToolFightFieldViewTweenViewUI::InternalInputChangeValueAnimScale(int action, const std::string& text) {
    const std::optional<float> value = Decimal(text);
    if (IsBound() && value) ActionAt(action).AnimationTimeScale = *value;
}

void ToolFightFieldViewTweenViewUI::InternalInputChangeValueFlipX(int action, bool on) {
    if (IsBound()) ActionAt(action).IsFlipXToggle = on;
}

// Switching an action on only sets its flag. Switching it off resets the whole action, so its
// animation name, time scale and flip are lost and do not return when it is switched on again.
void ToolFightFieldViewTweenViewUI::InternalInputChangeValueUsingAction(int action, bool on) {
    if (!IsBound()) return;
    if (on) {
        ActionAt(action).IsUsing = true;
        return;
    }
    if (action == 1) {
        currentTween_->OnStepAction = {};
    } else {
        ActionAt(action) = {};
    }
    // The reset changed the record behind the widgets, so they are loaded from it again.
    OnUpdateView();
}

void ToolFightFieldViewTweenEditor::Describe(Fields<ToolFightFieldViewTweenEditor>& fields) {
    fields.Inherit<ToolEditorWindow>();
    fields.Add("TweenNameText", &ToolFightFieldViewTweenEditor::TweenNameText);
    fields.Add("TweenMovePosUI", &ToolFightFieldViewTweenEditor::TweenMovePosUI);
    fields.Add("TweenJumpUI", &ToolFightFieldViewTweenEditor::TweenJumpUI);
    fields.Add("TweenScaleUI", &ToolFightFieldViewTweenEditor::TweenScaleUI);
}

void ToolFightFieldViewTweenEditor::WhenCreated() {
    ToolEditorWindow::WhenCreated();
}

std::vector<Ref<ToolFightFieldViewTweenViewUI>> ToolFightFieldViewTweenEditor::Views() const {
    return {TweenMovePosUI, TweenJumpUI, TweenScaleUI};
}

// Finds the view by the kind of the step. It returns null when no view has that kind, as after
// closing, when the type is None.
Ref<ToolFightFieldViewTweenViewUI> ToolFightFieldViewTweenEditor::ShownView() const {
    for (const Ref<ToolFightFieldViewTweenViewUI>& view : Views()) {
        if (view->Kind().Type == tweenType_) return view;
    }
    return nullptr;
}

// Binds the window to a step and a target, either before it opens or while it is already visible.
// Only the view of the step's kind is shown and bound.
void ToolFightFieldViewTweenEditor::TryInit(std::shared_ptr<TransformTweenSequenceConfig> config,
                                            TransformTweenType type, std::string name, Ref<Node> target,
                                            Ref<ToolFightFieldViewLogic> field) {
    const bool reopened = IsVisible();
    // The old target must be back in its own pose before a new one is read. If the same target
    // stood at (0, 0) and the earlier steps had shifted it to (2, 0), that shift would otherwise
    // be remembered as its home.
    if (reopened) Release();
    config_ = std::move(config);
    tweenType_ = type;
    tweenName_ = std::move(name);
    targetTransform_ = std::move(target);
    viewLogic_ = std::move(field);
    if (targetTransform_) {
        // Read before the view's TryInit below, which may move the target.
        targetPosition0_ = targetTransform_->LocalPosition();
        targetScale0_ = targetTransform_->LocalScale();
    }
    for (const Ref<ToolFightFieldViewTweenViewUI>& view : Views()) {
        const bool shown = view->Kind().Type == tweenType_;
        view->GetNode().SetActive(shown);
        // Without a target the view is shown but not bound to the step.
        if (shown && targetTransform_) view->TryInit(config_, tweenName_, viewLogic_, targetTransform_);
    }
    // A window that is not visible yet is filled by OnWillOpenEditor instead.
    if (reopened) OnUpdateView();
}

void ToolFightFieldViewTweenEditor::OnWillOpenEditor() {
    OnUpdateView();
    // Mouse picking in the field stays off while the window is open; OnWillCloseEditor turns it on
    // again.
    if (viewLogic_) viewLogic_->IsAvailableMousePick = false;
}

void ToolFightFieldViewTweenEditor::OnUpdateView() {
    TweenNameText->Value = Format("[ 타겟 모션 고유 명칭 : <color=#F76693>{0}</color> ]", tweenName_);
    if (const Ref<ToolFightFieldViewTweenViewUI> view = ShownView()) view->OnUpdateView();
}

// Undoes what the window did to the field and the target, but keeps its own references, so that
// TryInit can replace them and OnWillCloseEditor can clear them.
void ToolFightFieldViewTweenEditor::Release() {
    // A measure asked for and not made goes with the step it was for.
    if (viewLogic_) viewLogic_->CancelObjectLocalMoveDistance();
    for (const Ref<ToolFightFieldViewTweenViewUI>& view : Views()) view->DoCleanup();
    // After the views' clean-up, which may put a previewed target where its preview began.
    if (targetTransform_) {
        // Done even when no preview ran, because binding alone may have moved the target to the
        // end of the earlier steps.
        targetTransform_->SetLocalPosition(targetPosition0_);
        targetTransform_->SetLocalScale(targetScale0_);
    }
}

void ToolFightFieldViewTweenEditor::OnWillCloseEditor() {
    // Must come first: it needs the field and the target, which are cleared below.
    Release();
    if (viewLogic_) viewLogic_->IsAvailableMousePick = true;
    config_ = nullptr;
    // With no kind set, ShownView finds no view and a later OnUpdateView leaves the step widgets
    // alone.
    tweenType_ = TransformTweenType::None;
    tweenName_.clear();
    targetTransform_ = nullptr;
    viewLogic_ = nullptr;
}

}  // namespace Quondel
