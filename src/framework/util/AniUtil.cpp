#include "framework/util/AniUtil.h"

#include "engine/EngineTime.h"

namespace Quondel::AniUtil {
namespace {

Routine SmoothShowHide(float show, float hold, float hide, Progress update, Action end) {
    const Progress backwards = [update](float fraction) { update(1 - fraction); };
    co_await SmoothLerp(show, update);
    co_await WaitSeconds(hold);
    co_await SmoothLerp(hide, backwards, end);
}

}  // namespace

RoutineHandle StartSmoothLerp(Component& runner, float seconds, Progress update, Action end) {
    update(0);
    return runner.StartRoutine(SmoothLerp(seconds, update, end));
}

RoutineHandle StartSmoothShowHide(Component& runner, float show, float hold, float hide, Progress update, Action end) {
    update(0);
    return runner.StartRoutine(SmoothShowHide(show, hold, hide, update, end));
}

Routine SmoothLerp(float seconds, Progress update, Action end) {
    for (float time = 0;;) {
        co_await EndOfFrame();
        time += EngineTime::Delta();
        if (time >= seconds) break;
        update(SmoothStep(time / seconds));
    }
    update(1);
    end();
}

Routine RunTime(float seconds, Progress update) {
    update(0);
    for (float time = 0;;) {
        co_await NextFrame();
        time += EngineTime::Delta();
        if (time >= seconds) break;
        update(time / seconds);
    }
    update(1);
}

Routine DropAnimation(float seconds, Progress update) {
    return RunTime(seconds, [update](float x) { update(std::abs((1 - x) * (1 - x) * std::cos(2 * Pi * x * x))); });
}

}  // namespace Quondel::AniUtil
