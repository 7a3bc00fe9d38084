/*
 * Computes the easing curves as pure functions of progress; back and elastic results can leave
 * 0..1 on the way.
 */
#include "engine/actions/easing.h"

#include <cmath>

namespace lk::actions::easing {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

float backIn(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

// backIn turned about the centre: equals 1 - backIn(1 - t).
float backOut(float t, float overshoot) {
    float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

// Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625. The later ones
// dip less each time, to 0.75, 0.9375 and 0.984375.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    // The exponential never reaches 0, so without this a small remainder would stay at t = 0.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter-period shift puts the sine at its extreme at t = 1, where the result is 1.
    float s = period / 4.0f;
    float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float elasticInOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    float s = period / 4.0f;
    // u runs from -1 to 1; both halves meet at 0.5 when u = 0.
    float u = t * 2.0f - 1.0f;
    if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / period);
    return std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / period) * 0.5f + 1.0f;
}

}  // namespace lk::actions::easing
