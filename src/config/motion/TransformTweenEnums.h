#pragma once

#include <string>
#include <vector>

#include "base/EnumTable.h"

namespace Quondel::inline Datastructure {

enum class TransformTweenType { None, MovePos, Jump, Scale };

/// None plays once, whatever the loop count.
enum class TransformTweenLoopType { Restart, Yoyo, None };

/// The reports of a motion's step.
enum class TweenMotionActionType { OnBegin, OnStep, OnEnd, None };

// clang-format off
enum class TransformTweenCurveEase {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    NumValues,
};
// clang-format on

void Describe(EnumTable<TransformTweenType>& table);
void Describe(EnumTable<TransformTweenLoopType>& table);
void Describe(EnumTable<TweenMotionActionType>& table);
void Describe(EnumTable<TransformTweenCurveEase>& table);

/// Member names for the editor's choice lists; a position is that member's value.
namespace TransformTweenExtensions {

std::vector<std::string> TweenCurveEaseString();
std::vector<std::string> TweenLoopTypeString();

}  // namespace TransformTweenExtensions
}  // namespace Quondel::inline Datastructure
