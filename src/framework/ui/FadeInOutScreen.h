#pragma once

#include "engine/ui/Canvas.h"

namespace Quondel::PX::UI {

/// The black cover of a scene change. It lies above everything, takes all input, and exists only while it fades.
class FadeInOutScreen : public Component {
public:
    static void StartFadeIn(Canvas& canvas, float seconds, Action done = nullptr);
    static void StartFadeOut(Canvas& canvas, float seconds, Action done = nullptr);

    /// A fade under way is turned round from where it stands, in that much less time.
    void StartFade(float startAlpha, float endAlpha, float seconds, Action done);

private:
    static FadeInOutScreen& CoverOf(Canvas& canvas);
    float& Alpha() const;
    void EndFade(const Action& done);

    RoutineHandle fade_;
    bool ended_ = false;
};

}  // namespace Quondel::PX::UI
