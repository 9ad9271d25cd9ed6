#pragma once

#include "engine/Prelude.h"

#include <algorithm>
#include <cmath>

/// Scalar helpers. Angles are degrees.
namespace Engine::Math {

constexpr float kPi = 3.1415927f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

/// Unlike std::clamp, this is defined when min exceeds max.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// For numbers, vectors and colours alike.
template <class T>
constexpr T LerpUnclamped(const T& a, const std::type_identity_t<T>& b, float t) {
    return a + (b - a) * t;
}

template <class T>
constexpr T Lerp(const T& a, const std::type_identity_t<T>& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where the value lies between a and b, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// The value wrapped into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The shortest signed turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

} // namespace Engine::Math
