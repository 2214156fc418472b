/*
 * Does plane arithmetic on small float values that share no state and can be evaluated at compile
 * time, apart from the length of a vector. A rectangle is kept as its lower left corner and its
 * size, so its right and top edges are sums. A transform is two axes and an origin: products chain
 * maps from the inside out, and the inverse leads back, so a point can be carried between two
 * coordinate systems in either direction.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float radians(float angle) {
    return angle * std::numbers::pi_v<float> / 180;
}

/// A point or a step, in points, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    // Compares exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline constexpr Vec2 kCentre{0.5f, 0.5f};

// Shares outside 0 to 1 extrapolate: mix(10, 20, 1.5) is -5 + 30 = 25.
constexpr float mix(float from, float to, float share) {
    return from * (1 - share) + to * share;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at the given shares of the width and the height.
    constexpr Vec2 at(float shareX, float shareY) const { return {width * shareX, height * shareY}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // A rectangle without width is empty, yet contains() still accepts the points on its line.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    // Rectangles that do not meet give a width or height of 0, not a negative one. From x 0, width
    // 10 and x 15, width 5 come left 15 and min(10, 20) - 15 = -5, raised to 0.
    constexpr Rect intersected(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }

    // An empty rectangle still stretches the result to its corner. Transform::apply() relies on
    // this.
    constexpr Rect united(const Rect& other) const {
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: a point (x, y) goes to `xAxis * x + yAxis * y + origin`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// The upright box around a mapped rectangle.
    constexpr Rect apply(const Rect& rect) const {
        // Each mapped corner becomes a rectangle without size, from which united() grows the box.
        // All four are needed, as a turn can make any of them the outermost. A unit square at the
        // origin, turned anticlockwise by 90 degrees, has its corners at (0, 0), (0, 1), (-1, 0)
        // and (-1, 1), so the box starts at (-1, 0).
        const auto corner = [this](float x, float y) {
            const Vec2 point = apply(Vec2{x, y});
            return Rect{point.x, point.y, 0, 0};
        };
        return corner(rect.x, rect.y)
            .united(corner(rect.right(), rect.y))
            .united(corner(rect.x, rect.top()))
            .united(corner(rect.right(), rect.top()));
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions and pass through the outer axes alone; the inner origin is
        // a point and takes the outer origin too. Doubling after a step of (3, 0) gives the origin
        // (6, 0), while the other order leaves it at (3, 0).
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    /// A map that flattens the plane has no inverse; it answers with one that sends every point far away.
    constexpr Transform inverted() const {
        // Negative for a mirroring map, and 0 when the axes are parallel or one of them is zero.
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {{}, {}, {-1e9f, -1e9f}};
        const Vec2 newX = Vec2{yAxis.y, -xAxis.y} / determinant;
        const Vec2 newY = Vec2{-yAxis.x, xAxis.x} / determinant;
        // The old origin must land on (0, 0). With a scale of 2 and the origin (6, 0), newX is
        // (0.5, 0) and the new origin (-3, 0), so (6, 0) goes to 3 - 3 = 0.
        return {newX, newY, -(newX * origin.x + newY * origin.y)};
    }
};

} // namespace engine
