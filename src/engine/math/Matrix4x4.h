#pragma once

#include "engine/math/Quaternion.h"

#include <array>

namespace Engine {

/// Multiplies column vectors, so `a * b` applies b first. The identity by default.
struct Matrix4x4 {
    /// Column after column, as the graphics library takes them.
    std::array<float, 16> values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    /// Projections of a view space that looks down -z, onto depths from -1 to 1. The field of view is
    /// vertical.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float near, float far);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

    float& operator()(int row, int column) { return values[column * 4 + row]; }
    float operator()(int row, int column) const { return values[column * 4 + row]; }
    Vector4 Row(int row) const { return {values[row], values[4 + row], values[8 + row], values[12 + row]}; }
    Vector4 Column(int column) const {
        return {values[column * 4], values[column * 4 + 1], values[column * 4 + 2], values[column * 4 + 3]};
    }
    void SetRow(int row, Vector4 v);
    void SetColumn(int column, Vector4 v);

    /// All zeros for a matrix that has none.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    float Determinant() const;

    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector4 operator*(Vector4 v) const {
        return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z + Column(3) * v.w;
    }

    /// A point under a transform without perspective.
    Vector3 MultiplyPoint(Vector3 point) const { return (*this * Vector4(point, 1)).XYZ(); }
    /// A point under any transform, divided by its w.
    Vector3 ProjectPoint(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const { return (*this * Vector4(vector, 0)).XYZ(); }

    bool operator==(const Matrix4x4&) const = default;
};

} // namespace Engine
