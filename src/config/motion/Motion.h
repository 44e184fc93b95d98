#pragma once

#include <string>

#include "base/Delegate.h"
#include "config/motion/TransformTweenSequenceConfig.h"
#include "engine/animation/Tween.h"

namespace Quondel {

class Node;

/// Told when a step begins, completes a loop or ends. It may pause or kill the motion.
using MotionListener =
    Delegate<void(TweenMotionActionType report, const TransformTweenAction& action, const std::string& stepName)>;

/// Starts a motion on a node, from wherever that stands. The tween keeps the steps alive, so the motion may be edited
/// or dropped while it runs. An entry of the play order that names no step is skipped.
Tween PlayMotion(const TransformTweenSequenceConfig& motion, Node& node, const MotionListener& listener = {});

}  // namespace Quondel
