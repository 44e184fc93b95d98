#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/motion/TransformTweenSequenceConfig.h"
#include "tools/leveleditor/DevToolEditor.h"

namespace Quondel {

class Button;
class Dropdown;
class IFieldTweenMotionObject;
class InputField;
class Text;
class Toggle;

/// The part of a field object that plays motions: a monster's, an obstacle's or a monster part's.
IFieldTweenMotionObject* MotionPartOf(Node& node);

/// What sets the three step views apart.
struct ToolTweenStepKind {
    TransformTweenType Type;
    /// The id of the view's preview tween.
    std::string_view PreviewId;
    /// A move preview starts from wherever the target stands; the others first go back to the start of the step.
    bool StartsWhereTargetStands;
    /// The move view's button stops every tween of the target; the others stop their own preview.
    bool ButtonStopsEveryTween;
    /// Clean-up of the move and jump views stops every tween of the target; the scale view only its own preview.
    bool CleanupStopsEveryTween;
};

/// One step of a motion, edited in place: its values, its three animation actions, a preview of the step alone on the
/// target and, for moves and jumps, a measure of its displacement by dragging the target on the preview field.
class ToolFightFieldViewTweenViewUI : public Component {
public:
    static void Describe(Fields<ToolFightFieldViewTweenViewUI>& fields);

    /// The displacement of a move or a jump.
    Ref<InputField> InputPosX;
    Ref<InputField> InputPosY;
    /// The scale step's offset.
    Ref<InputField> InputScaleX;
    Ref<InputField> InputScaleY;
    Ref<InputField> InputDuration;
    Ref<InputField> InputLoopCount;
    Ref<InputField> InputJumpPower;
    Ref<InputField> InputNumJumps;
    Ref<Dropdown> DropCurveEase;
    Ref<Dropdown> DropLoopType;
    Ref<Dropdown> InputStartAnimaiton;
    Ref<InputField> InputStartAnimaitonScale;
    Ref<Toggle> ToggleStartAnimFlipX;
    Ref<Toggle> ToggleStartAction;
    Ref<Dropdown> InputStepAnimaiton;
    Ref<InputField> InputStepAnimaitonScale;
    Ref<Toggle> ToggleStepAnimFlipX;
    Ref<Toggle> ToggleStepAction;
    Ref<Dropdown> InputEndAnimaiton;
    Ref<InputField> InputEndAnimaitonScale;
    Ref<Toggle> ToggleEndAnimFlipX;
    Ref<Toggle> ToggleEndAction;
    Ref<Button> PreviewButton;
    Ref<Button> GetTargetMovePosButton;
    Ref<Text> InitTargetPositonText;
    Ref<Text> CurrentTargetPositonText;

    const ToolTweenStepKind& Kind() const { return kind_; }
    const std::shared_ptr<TransformTweenStep>& CurrentTween() const { return currentTween_; }
    Vec3 TargetPreviousPosition() const { return targetPreviousPosition_; }
    const std::vector<std::string>& AniamtionList() const { return animationList_; }
    bool IsPreviewing() const;

    void TryInit(std::shared_ptr<TransformTweenSequenceConfig> config, std::string_view name,
                 Ref<ToolFightFieldViewLogic> field, Ref<Node> target);
    void OnUpdateView();
    void DoCleanup();

    void InternalOnFirePreview();
    void InternalExecGetTargetMovePos();
    /// Where the steps before the named one leave the target: a step that loops back and forth an even number of
    /// times comes home, the others add their displacement; scale steps move nothing.
    static Vec3 FindPreviousLastMovePosition(const TransformTweenSequenceConfig& config, TransformTweenType type,
                                             std::string_view name, Vec3 from);

protected:
    explicit ToolFightFieldViewTweenViewUI(const ToolTweenStepKind& kind) : kind_(kind) {}

    void WhenCreated() override;

private:
    struct ActionControls {
        Ref<Dropdown> Animation;
        Ref<InputField> TimeScale;
        Ref<Toggle> FlipX;
        Ref<Toggle> Using;
    };

    bool IsBound() const { return config_ && currentTween_; }
    TransformTweenAction& ActionAt(int index) const;
    std::vector<ActionControls> Actions() const;
    IFieldTweenMotionObject* Motion() const;
    void PutTargetBack() const;
    void StopTweens(bool everyTween) const;

    void InternalInputChangeValueX(const std::string& text);
    void InternalInputChangeValueY(const std::string& text);
    void InternalInputChangeValueDuration(const std::string& text);
    void InternalInputChangeValueLoopCount(const std::string& text);
    void InternalInputChangeValueJumpPower(const std::string& text);
    void InternalInputChangeValueNumJump(const std::string& text);
    void InternalInputChangeValueEase(int index);
    void InternalInputChangeValueLooptype(int index);
    void InternalInputChangeValueAnimation(int action, int index);
    void InternalInputChangeValueAnimScale(int action, const std::string& text);
    void InternalInputChangeValueFlipX(int action, bool on);
    void InternalInputChangeValueUsingAction(int action, bool on);

    const ToolTweenStepKind& kind_;
    std::shared_ptr<TransformTweenSequenceConfig> config_;
    std::shared_ptr<TransformTweenStep> currentTween_;
    Ref<ToolFightFieldViewLogic> viewLogic_;
    Ref<Node> targetTransform_;
    Vec3 targetPosition0_{};
    Vec3 targetScale0_{};
    Vec3 targetPreviousPosition_{};
    std::vector<std::string> animationList_;
};

class ToolFightFieldViewTweenMovePosViewUI final : public ToolFightFieldViewTweenViewUI {
public:
    static void Describe(Fields<ToolFightFieldViewTweenMovePosViewUI>& fields) {
        fields.Inherit<ToolFightFieldViewTweenViewUI>();
    }
    ToolFightFieldViewTweenMovePosViewUI();
};

class ToolFightFieldViewTweenJumpViewUI final : public ToolFightFieldViewTweenViewUI {
public:
    static void Describe(Fields<ToolFightFieldViewTweenJumpViewUI>& fields) {
        fields.Inherit<ToolFightFieldViewTweenViewUI>();
    }
    ToolFightFieldViewTweenJumpViewUI();
};

class ToolFightFieldViewTweenScaleViewUI final : public ToolFightFieldViewTweenViewUI {
public:
    static void Describe(Fields<ToolFightFieldViewTweenScaleViewUI>& fields) {
        fields.Inherit<ToolFightFieldViewTweenViewUI>();
    }
    ToolFightFieldViewTweenScaleViewUI();
};

/// The window over one step of an object's motion: it places the target where the earlier steps leave it, and shows
/// the view of the step's kind. Edits go into the motion at once; there is nothing to cancel.
class ToolFightFieldViewTweenEditor final : public ToolEditorWindow {
public:
    static constexpr std::string_view WindowName = "ToolFightFieldViewTweenEditor";

    static void Describe(Fields<ToolFightFieldViewTweenEditor>& fields);

    Ref<Text> TweenNameText;
    Ref<ToolFightFieldViewTweenMovePosViewUI> TweenMovePosUI;
    Ref<ToolFightFieldViewTweenJumpViewUI> TweenJumpUI;
    Ref<ToolFightFieldViewTweenScaleViewUI> TweenScaleUI;

    /// Binds the window to a step of a motion and a target on the field. On an open window it puts the target back,
    /// calls off a pending measure and shows the new step at once.
    void TryInit(std::shared_ptr<TransformTweenSequenceConfig> config, TransformTweenType type, std::string name,
                 Ref<Node> target, Ref<ToolFightFieldViewLogic> field);
    void OnUpdateView();

    TransformTweenType TweenType() const { return tweenType_; }
    const std::string& TweenName() const { return tweenName_; }
    Ref<ToolFightFieldViewTweenViewUI> ShownView() const;

private:
    void WhenCreated() override;
    void OnWillOpenEditor() override;
    void OnWillCloseEditor() override;

    std::vector<Ref<ToolFightFieldViewTweenViewUI>> Views() const;
    void Release();

    std::shared_ptr<TransformTweenSequenceConfig> config_;
    TransformTweenType tweenType_ = TransformTweenType::None;
    std::string tweenName_;
    Ref<Node> targetTransform_;
    Ref<ToolFightFieldViewLogic> viewLogic_;
    Vec3 targetPosition0_{};
    Vec3 targetScale0_{};
};

}  // namespace Quondel
