#pragma once

#include "engine/scene/Component.h"

namespace Quondel::AniUtil {

using Progress = Delegate<void(float)>;

/// Reports 0 at once, then the eased fraction at the end of each frame, exactly 1 last, and then calls `end`.
/// Stopping the handle ends it without another call.
RoutineHandle StartSmoothLerp(Component& runner, float seconds, Progress update, Action end = nullptr);
/// The same up to 1, a pause, and back down to 0.
RoutineHandle StartSmoothShowHide(Component& runner, float show, float hold, float hide, Progress update,
                                  Action end = nullptr);

/// Reports the eased fraction at the end of each frame, and exactly 1 last.
Routine SmoothLerp(float seconds, Progress update, Action end = nullptr);
/// Reports the plain fraction once a frame, from 0 to 1.
Routine RunTime(float seconds, Progress update);
/// Reports the height of a damped bounce once a frame, from 1 to 0.
Routine DropAnimation(float seconds, Progress update);

}  // namespace Quondel::AniUtil
