// Interpolation of 8-bit colour channels and opacity shared by the fade and
// tint actions: rounded to nearest and clamped, since eased progress overshoots.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lk::actions {

inline uint8_t lerpByte(float from, float to, float t) {
    float v = std::round(from + (to - from) * t);
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace lk::actions
