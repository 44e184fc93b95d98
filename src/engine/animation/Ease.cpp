/*
 * Maps a fraction of time to eased progress through a table of plain functions. The Out, InOut and
 * Flashing templates derive their curves from one base form, and Eased picks an entry by the
 * enum's number. Curves must therefore keep the order of Ease; the assertion below it compares
 * only the length.
 */
#include "engine/animation/Ease.h"

#include <iterator>

#include "base/Math.h"

namespace Quondel {
namespace {

using Curve = float (*)(float);

// Each family is given by its "in" form; the other two are that form mirrored.

template <int Exponent>
float Power(float x) {
    return std::pow(x, static_cast<float>(Exponent));
}

float Sine(float x) {
    return 1 - std::cos(x * Pi / 2);
}

float Expo(float x) {
    return std::exp2(10 * (x - 1));
}

float Circ(float x) {
    return 1 - std::sqrt(1 - x * x);
}

template <int PeriodPercent>
float Elastic(float x) {
    // The phase is zero at x = 1, so the swing ends exactly on 1.
    return Expo(x) * std::cos((x - 1) * 2 * Pi * 100 / PeriodPercent);
}

template <int OvershootPerMille>
float Back(float x) {
    const float overshoot = 1.70158f * OvershootPerMille / 1000;
    // Dips below 0 before it rises: with the plain overshoot, x = 0.5 gives about -0.088.
    return x * x * ((overshoot + 1) * x - overshoot);
}

float Bounce(float x) {
    // Time runs backwards here, from t = 2.75 at x = 0 to t = 0 at x = 1, where the tallest hop
    // peaks at 1. The hops meet at height 0.
    const float t = (1 - x) * 2.75f;
    const auto hop = [t](float middle, float height) { return height - (t - middle) * (t - middle); };
    if (t < 1) return hop(0, 1);
    if (t < 2) return hop(1.5f, 0.25f);
    return t < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

template <Curve In>
float Out(float x) {
    return 1 - In(1 - x);
}

template <Curve In>
float InOut(float x) {
    // Two half-size copies: for a square, 0.25 gives 0.125 and 0.75 gives 0.875.
    return x < 0.5f ? In(2 * x) / 2 : 1 - In(2 - 2 * x) / 2;
}

template <Curve Stroke>
float Flashing(float x) {
    // The remainder folds x into three strokes: 0 to 1 by a third, back to 0 by two thirds, and up
    // to 1 again.
    return Stroke(std::abs(std::remainder(3 * x, 2.0f)));
}

// clang-format off
constexpr Curve Curves[] = {
    Out<Power<2>>, Power<1>,
    Sine, Out<Sine>, InOut<Sine>,
    Power<2>, Out<Power<2>>, InOut<Power<2>>,
    Power<3>, Out<Power<3>>, InOut<Power<3>>,
    Power<4>, Out<Power<4>>, InOut<Power<4>>,
    Power<5>, Out<Power<5>>, InOut<Power<5>>,
    Expo, Out<Expo>, InOut<Expo>,
    Circ, Out<Circ>, InOut<Circ>,
    Elastic<30>, Out<Elastic<30>>, InOut<Elastic<45>>,
    Back<1000>, Out<Back<1000>>, InOut<Back<1525>>,
    Bounce, Out<Bounce>, InOut<Bounce>,
    Flashing<Power<1>>, Flashing<Power<2>>, Flashing<Out<Power<2>>>, Flashing<InOut<Power<2>>>,
};
// clang-format on
static_assert(std::size(Curves) == ToNumber(Ease::InOutFlash) + 1);

}  // namespace

void Describe(EnumTable<Ease>& table) {
    using enum Ease;
    table.AddNamed<Default, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                   InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                   InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
                   InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash>();
}

float Eased(Ease ease, float fraction) {
    // The ends bypass the curves because some only come near them: Expo(0) is about 0.001.
    if (!(fraction > 0 && fraction < 1)) return Clamp01(fraction);
    const auto index = static_cast<std::size_t>(ease);
    return Curves[index < std::size(Curves) ? index : 0](fraction);
}

}  // namespace Quondel
