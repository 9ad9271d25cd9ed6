#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// What vectors of any size can do, given their `Zip` and `Dot`. Equality has a tolerance of 1e-5.
template <class V>
struct VectorOperations {
    friend constexpr V operator+(V a, V b) {
        return V::Zip(a, b, [](float p, float q) { return p + q; });
    }
    friend constexpr V operator-(V a, V b) {
        return V::Zip(a, b, [](float p, float q) { return p - q; });
    }
    friend constexpr V operator*(V a, float s) {
        return V::Zip(a, a, [s](float p, float) { return p * s; });
    }
    friend constexpr V operator/(V a, float s) {
        return V::Zip(a, a, [s](float p, float) { return p / s; });
    }
    friend constexpr V operator*(float s, V a) { return a * s; }
    friend constexpr V operator-(V a) { return a * -1.0f; }
    friend constexpr V& operator+=(V& a, V b) { return a = a + b; }
    friend constexpr V& operator-=(V& a, V b) { return a = a - b; }
    friend constexpr V& operator*=(V& a, float s) { return a = a * s; }
    friend constexpr V& operator/=(V& a, float s) { return a = a / s; }
    friend constexpr bool operator==(V a, V b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

    /// Component by component.
    static constexpr V Scale(V a, V b) {
        return V::Zip(a, b, [](float p, float q) { return p * q; });
    }
    static constexpr V Min(V a, V b) {
        return V::Zip(a, b, [](float p, float q) { return p < q ? p : q; });
    }
    static constexpr V Max(V a, V b) {
        return V::Zip(a, b, [](float p, float q) { return p > q ? p : q; });
    }

    static float Distance(V a, V b) { return (a - b).Magnitude(); }

    constexpr float SqrMagnitude() const { return V::Dot(Self(), Self()); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// The zero vector for one no longer than 1e-5.
    V Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? Self() / length : V();
    }

private:
    constexpr const V& Self() const { return static_cast<const V&>(*this); }
};

struct Vector2 : VectorOperations<Vector2> {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Zip(Vector2 a, Vector2 b, auto f) { return {f(a.x, b.x), f(a.y, b.y)}; }

    /// Axis 0 is x; any other is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
};

/// Space is left-handed: +x right, +y up, +z forward.
struct Vector3 : VectorOperations<Vector3> {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Zip(Vector3 a, Vector3 b, auto f) {
        return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)};
    }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    /// Degrees in [0, 180]; 0 when either has no length.
    static float Angle(Vector3 a, Vector3 b);
    /// Turns the direction and blends the length; t is clamped to [0, 1].
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    /// The part of v along the normal, and the rest of it.
    static Vector3 Project(Vector3 v, Vector3 normal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
    /// Makes both unit vectors and the tangent orthogonal to the normal, choosing a direction where one has
    /// none.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

struct Vector4 : VectorOperations<Vector4> {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Zip(Vector4 a, Vector4 b, auto f) {
        return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)};
    }

    constexpr Vector3 XYZ() const { return {x, y, z}; }
};

} // namespace Engine
