#pragma once

namespace varnholt {

/// Turns the share of time gone by (0 to 1) into the share of the way done.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inExpo(double t);
double outExpo(double t);
double inCirc(double t);
double outCirc(double t);
/// The "back" curves overshoot a little.
double inBack(double t);
double outBack(double t);
double inOutBack(double t);
/// There and back again: at the target half way, at the start in the end.
double continuousLoop(double t);

}  // namespace easing
}  // namespace varnholt
