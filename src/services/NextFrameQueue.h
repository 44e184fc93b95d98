#pragma once

#include "base/Delegate.h"

namespace Quondel {

/// Runs an action as the next frame begins, after those posted before it; what it throws is logged. This is how the
/// embedded services answer: never inside the call, and after the same number of frames on every machine.
void PostToNextFrame(Action action);

}  // namespace Quondel
