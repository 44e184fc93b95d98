#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/motion/TransformTweenSteps.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// One entry of a motion's play order.
struct TransformTweenSequence {
    /// The step's kind.
    TransformTweenType Tween = TransformTweenType::None;
    int SequenceNumber = 0;
    std::string Name;
    /// The pause before the step, in seconds.
    float Interval = 0;

    bool IsEquals(const TransformTweenStep& step) const { return step.Kind() == Tween && step.Name == Name; }

    static void Describe(Fields<TransformTweenSequence>& fields);
};

/// How a monster, one of its parts or an obstacle moves: named steps, and the order to play them in. To run one, see
/// Motion.h.
struct TransformTweenSequenceConfig {
    int Version = 2;
    Rows<TransformTweenMovePos> MovePos;
    Rows<TransformTweenScale> Scale;
    Rows<TransformTweenJump> Jump;
    /// Played as listed, whatever the entries' numbers.
    Rows<TransformTweenSequence> TweenSequence;
    TransformTweenLoopType LoopType = TransformTweenLoopType::Restart;
    /// 0 plays once; below 0 is endless.
    int LoopCount = 0;
    /// Before the first pass, in seconds.
    float Delay = 0;

    bool HasScaleTween() const { return !Scale.empty(); }

    std::shared_ptr<TransformTweenStep> Find(TransformTweenType kind, std::string_view name) const;
    /// Adds a step at the end of the play order, and answers the first step of its kind and name.
    std::shared_ptr<TransformTweenStep> Insert(const std::shared_ptr<TransformTweenStep>& step);
    /// Removes the step and its entries; true when it had an entry.
    bool Remove(TransformTweenType kind, std::string name);
    /// Sorts the play order by its numbers.
    void CalcSequence();

    static void Describe(Fields<TransformTweenSequenceConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
