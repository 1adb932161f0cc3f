/*
 * Computes easing curves, most of them from an "in" formula: `out` turns it round, and `inOut`
 * joins a half-size copy of each.
 */
#include "platform/time/easing.h"

#include <cmath>
#include <numbers>

namespace varnholt::easing {

namespace {

// `outQuad(0.25)` is 1 - 0.75² = 0.4375.
double out(Easing in, double t) {
    return 1 - in(1 - t);
}
// `inOutQuad(0.75)` is 1 - 0.5² / 2 = 0.875.
double inOut(Easing in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double linear(double t) {
    return t;
}
double inSine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}
double outSine(double t) {
    return std::sin(t * std::numbers::pi / 2);
}
double inOutSine(double t) {
    return inOut(inSine, t);
}
double inQuad(double t) {
    return t * t;
}
double outQuad(double t) {
    return out(inQuad, t);
}
double inOutQuad(double t) {
    return inOut(inQuad, t);
}
double inCubic(double t) {
    return t * t * t;
}
double outCubic(double t) {
    return out(inCubic, t);
}
double inOutCubic(double t) {
    return inOut(inCubic, t);
}
double inQuart(double t) {
    return t * t * t * t;
}
double outQuart(double t) {
    return out(inQuart, t);
}
// The formula alone gives 2^-10 at 0, so the start is set to 0; that also lets `outExpo` end at
// exactly 1.
double inExpo(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
double outExpo(double t) {
    return out(inExpo, t);
}
// Beyond 1 the root would be of a negative number, giving NaN.
double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}
double outCirc(double t) {
    return out(inCirc, t);
}

// Negative until `t` passes 1.70158 / 2.70158, about 0.63.
double inBack(double t) {
    constexpr double overshoot = 1.70158;  // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}
double outBack(double t) {
    return out(inBack, t);
}
double inOutBack(double t) {
    return inOut(inBack, t);
}
double continuousLoop(double t) {
    return 1 - std::abs(2 * t - 1);
}

}  // namespace varnholt::easing
