/*
 * Builds transforms and projections and does the heavier matrix algebra by passing the values to
 * GLM and back. Both sides store 16 floats column after column, so the crossing is a plain copy of
 * bits with no transposing.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace Engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    return std::bit_cast<glm::mat4>(matrix.values);
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4x4>(matrix);
}

} // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 matrix;
    // Each of the first three columns is where a unit axis lands after scaling and rotating. Their
    // w of 0 keeps the bottom row at 0, 0, 0, 1.
    matrix.SetColumn(0, {rotation * Vector3::Right() * scale.x, 0});
    matrix.SetColumn(1, {rotation * Vector3::Up() * scale.y, 0});
    matrix.SetColumn(2, {rotation * Vector3::Forward() * scale.z, 0});
    matrix.SetColumn(3, {position, 1});
    return matrix;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float near, float far) {
    // Half the height of the near plane: 90 degrees with near 0.5 gives 0.5. The aspect then
    // widens it to half the width.
    const float top = std::tan(fieldOfView * Math::kDegToRad / 2) * near;
    return FromGlm(glm::frustum(-top * aspect, top * aspect, -top, top, near, far));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::ortho(left, right, bottom, top, near, far));
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    // Neighbours in a row lie four floats apart.
    values[row] = v.x;
    values[4 + row] = v.y;
    values[8 + row] = v.z;
    values[12 + row] = v.w;
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
    std::ranges::copy(std::array{v.x, v.y, v.z, v.w}, values.begin() + column * 4);
}

// In double precision, because a projection with a distant far plane loses too much in single.
Matrix4x4 Matrix4x4::Inverse() const {
    const glm::dmat4 matrix = ToGlm(*this);
    // Only a determinant of exactly 0 counts as singular; a nearly singular matrix still gets its
    // very large inverse.
    return FromGlm(glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::mat4(glm::inverse(matrix)));
}

Matrix4x4 Matrix4x4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Matrix4x4::ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    return projected.XYZ() / projected.w;
}

} // namespace Engine
