#include "config/motion/Motion.h"

#include <memory>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"

namespace Quondel {
namespace {

/// Turns the updates and loops of one running step into reports. Its counters carry over when the whole motion loops.
class StepReporter {
public:
    StepReporter(std::shared_ptr<const TransformTweenStep> step, MotionListener listener)
        : step_(std::move(step)), listener_(std::move(listener)) {}

    void OnUpdate() {
        // Stored stages time their barrages by a begin that comes on the second update.
        if (!std::exchange(hasUpdated_, true) || hasBegun_) return;
        hasBegun_ = true;
        if (IsJump()) loopsDone_ = 0;
        listener_(TweenMotionActionType::OnBegin, step_->OnBeginAction, step_->Name);
    }

    void OnLoop() {
        hasUpdated_ = false;
        loopsDone_ = SaturatingAdd(loopsDone_, 1);
        if (loopsDone_ < step_->LoopCount) {
            listener_(TweenMotionActionType::OnStep, step_->OnStepAction, step_->Name);
            return;
        }
        hasBegun_ = false;
        if (!IsJump()) loopsDone_ = 0;
        listener_(TweenMotionActionType::OnEnd, step_->OnEndAction, step_->Name);
    }

private:
    bool IsJump() const { return step_->Kind() == TransformTweenType::Jump; }

    std::shared_ptr<const TransformTweenStep> step_;
    MotionListener listener_;
    int loopsDone_ = 0;
    bool hasUpdated_ = false;
    bool hasBegun_ = false;
};

Ease ToEase(TransformTweenCurveEase ease) {
    static_assert(ToNumber(TransformTweenCurveEase::InOutFlash) == ToNumber(Ease::InOutFlash));
    const bool isCurve = ease > TransformTweenCurveEase::Unset && ease < TransformTweenCurveEase::NumValues;
    return isCurve ? static_cast<Ease>(ease) : Ease::Default;
}

Tween Looped(Tween tween, TransformTweenLoopType type, int count) {
    if (type == TransformTweenLoopType::None) return tween;
    return tween.SetLoops(count, type == TransformTweenLoopType::Yoyo ? LoopMode::Yoyo : LoopMode::Restart);
}

Tween TweenOf(const TransformTweenStep& step, Node& node) {
    if (const auto* jump = dynamic_cast<const TransformTweenJump*>(&step)) {
        return Tweens::JumpLocal(node, step.Offset, jump->JumpPower, jump->NumJumps, step.Duration);
    }
    if (step.Kind() == TransformTweenType::Scale) return Tweens::Scale(node, step.Offset, step.Duration);
    return Tweens::MoveLocal(node, step.Offset, step.Duration);
}

Tween PlayStep(const std::shared_ptr<const TransformTweenStep>& step, Node& node, const MotionListener& listener) {
    const Tween tween = TweenOf(*step, node).SetRelative().SetEase(ToEase(step->Ease));
    if (listener) {
        // The update comes in every frame, and holds the reporter by a plain pointer, which a delegate keeps without
        // counting references; the callback of the loops, which shares the tween's life, owns it.
        const auto reporter = std::make_shared<StepReporter>(step, listener);
        StepReporter* const updated = reporter.get();
        tween.OnUpdate([updated] { updated->OnUpdate(); }).OnLoop([reporter] { reporter->OnLoop(); });
    }
    return Looped(tween, step->LoopType, step->LoopCount);
}

}  // namespace

Tween PlayMotion(const TransformTweenSequenceConfig& motion, Node& node, const MotionListener& listener) {
    const Tween sequence = Tweens::Sequence(node);
    for (const auto& entry : motion.TweenSequence) {
        const auto step = motion.Find(entry->Tween, entry->Name);
        if (!step) continue;
        if (entry->Interval > 0) sequence.AppendPause(entry->Interval);
        sequence.Append(PlayStep(step, node, listener));
    }
    if (motion.Delay > 0) sequence.SetDelay(motion.Delay);
    return Looped(sequence, motion.LoopType, motion.LoopCount);
}

}  // namespace Quondel
