#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rectangle given by its bottom left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The top and right edges are outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Empty, at the nearer corner, where the two do not meet.
    static constexpr Rect Intersection(Rect a, Rect b) {
        const Vector2 min = Vector2::Max(a.Min(), b.Min());
        return FromCorners(min, Vector2::Max(min, Vector2::Min(a.Max(), b.Max())));
    }

    /// Whether the two share any area.
    constexpr bool Overlaps(Rect other) const {
        return x < other.Max().x && other.x < Max().x && y < other.Max().y && other.y < Max().y;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
