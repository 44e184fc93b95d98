#pragma once

#include <string>

#include "base/Fields.h"
#include "base/Math.h"
#include "config/motion/TransformTweenEnums.h"

namespace Quondel::inline Datastructure {

/// What an object does to its view when a step reports.
struct TransformTweenAction {
    /// Empty keeps the animation.
    std::string AnimationName;
    /// Mirrors the view, again at every report.
    bool IsFlipXToggle = false;
    float AnimationTimeScale = 0;
    /// Otherwise the view is left alone. Barrage triggers fire regardless.
    bool IsUsing = false;

    static void Describe(Fields<TransformTweenAction>& fields);
};

struct TransformTweenOnStepAction : TransformTweenAction {
    /// Stored, but not acted on.
    std::string BulletTrigger;

    static void Describe(Fields<TransformTweenOnStepAction>& fields);
};

/// One named step of a motion.
///
/// A step reports its begin on its second update. A completed loop reports a step while fewer than LoopCount are
/// complete, and the end otherwise, whatever the LoopType.
struct TransformTweenStep {
    int Version = 2;
    /// Unique among the motion's steps of one kind.
    std::string Name;
    /// What one loop adds to the local position, or for a scale step to the local scale.
    Vec3 Offset{};
    TransformTweenCurveEase Ease = TransformTweenCurveEase::Unset;
    /// 0 plays once; below 0 is endless.
    int LoopCount = 0;
    TransformTweenLoopType LoopType = TransformTweenLoopType::Restart;
    /// Of one loop, in seconds.
    float Duration = 0;
    TransformTweenOnStepAction OnStepAction;
    TransformTweenAction OnBeginAction;
    TransformTweenAction OnEndAction;

    virtual ~TransformTweenStep() = default;
    virtual TransformTweenType Kind() const = 0;
};

struct TransformTweenMovePos final : TransformTweenStep {
    TransformTweenType Kind() const override { return TransformTweenType::MovePos; }
    static void Describe(Fields<TransformTweenMovePos>& fields);
};

struct TransformTweenScale final : TransformTweenStep {
    TransformTweenType Kind() const override { return TransformTweenType::Scale; }
    static void Describe(Fields<TransformTweenScale>& fields);
};

/// A move in arcs.
struct TransformTweenJump final : TransformTweenStep {
    /// The height of each arc.
    float JumpPower = 0;
    /// There is at least one.
    int NumJumps = 0;

    TransformTweenType Kind() const override { return TransformTweenType::Jump; }
    static void Describe(Fields<TransformTweenJump>& fields);
};

}  // namespace Quondel::inline Datastructure
