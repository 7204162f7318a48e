/*
 * Small value types with the arithmetic that goes with them. Rect is an origin and a size, and its
 * tests expect width and height not to be negative; Affine::applyToRect keeps to that by building
 * its result from the smallest and largest corner coordinates. Equality is exact, with no
 * tolerance, so values reached by different float arithmetic may compare unequal.
 */
#pragma once
// Plain geometry and colour values shared by the whole engine.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fw {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    float distance(Vec2 o) const { return std::hypot(x - o.x, y - o.y); }
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0.f;
    float height = 0.f;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    // Edges count as inside, so a touch exactly on a sprite's border still hits it.
    bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching edges count as overlap.
    bool intersectsRect(const Rect& o) const {
        // They miss each other only if one ends before the other starts on some axis. Spans 0 to
        // 10 and 10 to 20 meet, as 10 < 10 is false.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults are the identity, which leaves a point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * o): apply o first, then this.
    Affine operator*(const Affine& o) const {
        // The order matters: with this scaling by 2 and o moving by (3, 0), tx becomes 6 and (1,
        // 0) goes to (8, 0); the other way round it would go to (5, 0).
        return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
                b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        // A zero determinant, as from a scale of 0 on one axis, cannot be undone; the identity
        // comes back instead of a division by zero.
        if (det == 0.f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The old translation goes through the inverted matrix and is negated: scale 2 with tx 6
        // gives scale 0.5 with tx -3, which takes 8 back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect applyToRect(const Rect& r) const {
        Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                     apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        // A rotation can make any corner the outermost, so all four are compared. The result is
        // the upright box around them: a quarter turn (a 0, b 1, c -1, d 0) takes a 4 by 2
        // rectangle at the origin to x -2, y 0, width 2, height 4.
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// Where the game parks objects it puts away instead of removing them.
inline constexpr Vec2 kParkingPoint{1.2345679e10f, 1.2345679e10f};

}  // namespace fw
