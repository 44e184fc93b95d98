#pragma once

#include "base/EnumTable.h"

namespace Quondel {

/// A curve that leads from 0 to 1. Elastic and back overshoot; the flashing ones go there, back and there again.
// clang-format off
enum class Ease {
    /// Whatever suits the thing being eased: out-quad for a tween of a value, linear for a sequence or a jump.
    Default, Linear,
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
};
// clang-format on

void Describe(EnumTable<Ease>& table);

/// Exactly 0 at or before the start, and exactly 1 at or after the end.
float Eased(Ease ease, float fraction);

}  // namespace Quondel
