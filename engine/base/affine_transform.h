// 2D affine transform:  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
// Concatenation follows the usual "child then parent" order:
// world = local.concat(parentWorld) maps a child point to world space.
#pragma once

#include <cmath>

#include "engine/base/rect.h"
#include "engine/base/vec2.h"

namespace lk {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive degrees turn clockwise on screen (y up), as the game's rotations expect.
    static AffineTransform rotationDegrees(float degrees) {
        float r = -degrees * 3.14159265358979323846f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for directions and sizes).
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // This transform followed by `then`.
    constexpr AffineTransform concat(const AffineTransform& then) const {
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                tx * then.a + ty * then.c + then.tx,
                tx * then.b + ty * then.d + then.ty};
    }

    AffineTransform inverted() const {
        float det = a * d - b * c;
        if (det == 0.0f) return {};
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // Bounding box of a transformed rectangle.
    Rect applyRect(const Rect& r) const {
        Vec2 p0 = apply({r.minX(), r.minY()}), p1 = apply({r.maxX(), r.minY()});
        Vec2 p2 = apply({r.minX(), r.maxY()}), p3 = apply({r.maxX(), r.maxY()});
        float x0 = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
        float x1 = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
        float y0 = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
        float y1 = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace lk
