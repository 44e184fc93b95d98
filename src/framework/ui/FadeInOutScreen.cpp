/*
 * Fades a black image over a canvas by running its alpha between 0 and 1. Both static starters
 * first look for a live cover on that canvas and build one only if there is none, so a new fade
 * can take over from a running one. At the end the cover destroys its node and runs the caller's
 * action.
 */
#include "framework/ui/FadeInOutScreen.h"

#include "engine/ui/Image.h"
#include "framework/ui/UIUtil.h"

namespace Quondel::PX::UI {
namespace {

constexpr float ShortestFade = 0.001f;
constexpr int AboveEveryCanvas = 30'000;

}  // namespace

void FadeInOutScreen::StartFadeIn(Canvas& canvas, float seconds, Action done) {
    CoverOf(canvas).StartFade(1, 0, seconds, done);
}

void FadeInOutScreen::StartFadeOut(Canvas& canvas, float seconds, Action done) {
    CoverOf(canvas).StartFade(0, 1, seconds, done);
}

FadeInOutScreen& FadeInOutScreen::CoverOf(Canvas& canvas) {
    for (Node& child : canvas.GetNode().Children()) {
        // One that has ended is about to be destroyed.
        if (const Ref<FadeInOutScreen> cover = child.Get<FadeInOutScreen>(); cover && !cover->ended_) return *cover;
    }
    Node& node = UIUtil::AddFullScreenImage(canvas.GetNode(), "FadeInOut", Color::Black())->GetNode();
    node.SetLocalPosition(Vec3(0, 0, -3));
    Canvas& order = *node.Add<Canvas>();
    order.OverrideSorting = true;
    order.SortingOrder = AboveEveryCanvas;
    return *node.Add<FadeInOutScreen>();
}

void FadeInOutScreen::StartFade(float startAlpha, float endAlpha, float seconds, Action done) {
    if (fade_.IsRunning()) {
        fade_.Stop();
        // If a fade to 1 is asked for while alpha stands at 0.25, (1 - 0.25) / (1 - 0) leaves 0.75
        // of the time. Equal ends would divide by zero, so they take no time.
        seconds *= startAlpha == endAlpha ? 0 : Clamp01((endAlpha - Alpha()) / (endAlpha - startAlpha));
        startAlpha = Alpha();
    }
    // Set at once, so the cover does not show another alpha before the routine's first step.
    Alpha() = startAlpha;
    fade_ = StartRoutine(UIUtil::FadeToRt(startAlpha, endAlpha, std::max(seconds, ShortestFade),
                                          {this, [this](float alpha) { Alpha() = alpha; }},
                                          {this, [this, done] { EndFade(done); }}));
}

float& FadeInOutScreen::Alpha() const {
    return GetNode().At<Image>("").Color.A;
}

void FadeInOutScreen::EndFade(const Action& done) {
    // Marked before the action runs, since that may start another fade on the same canvas, and
    // CoverOf must then build a new cover instead of returning this one.
    ended_ = true;
    GetNode().Destroy();
    done();
}

}  // namespace Quondel::PX::UI
