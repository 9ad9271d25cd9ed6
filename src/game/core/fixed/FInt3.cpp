#include "game/core/fixed/FInt3.h"

#include "base/text/Format.h"
#include "engine/math/Vector.h"
#include "game/core/fixed/ParseRawValues.h"

#include <algorithm>

namespace Game {
namespace {

template <std::floating_point Real>
std::int64_t Times(std::int64_t raw, Real factor) {
    return RoundToInt<std::int64_t>(static_cast<Real>(raw) * factor);
}

template <std::floating_point Real>
std::int64_t Over(std::int64_t raw, Real divisor) {
    return RoundToInt<std::int64_t>(static_cast<Real>(raw) / divisor);
}

std::int32_t LengthProduct(FInt3 a, FInt3 b) {
    return WrapMul(a.magnitude(), b.magnitude());
}

FInt3 Levelled(FInt3 v) {
    return v.y == 0 ? v : FInt3(v.x, 0, v.z).NormalizeTo(FInt3::Precision);
}

/// The smaller angle between two horizontal directions, and whether the way from one to the other is the
/// larger.
struct HorizontalTurn {
    FFactor radians;
    bool isReflex;
};

HorizontalTurn TurnBetween(FInt3 from, FInt3 to) {
    const FInt3 a = Levelled(from);
    const FInt3 b = Levelled(to);
    return {FixedMath::acos(FInt3::Dot(a, b), FInt3::Precision * FInt3::Precision),
            FInt3::Cross(a, b).NormalizeTo(FInt3::Precision).y > 0};
}

} // namespace

FInt3::FInt3(const Vector3& vector) : x(FInt(vector.x).i), y(FInt(vector.y).i), z(FInt(vector.z).i) {}

Vector3 FInt3::vec3() const {
    return {FInt(x).scalar(), FInt(y).scalar(), FInt(z).scalar()};
}

FInt3::operator Vector3() const {
    return vec3();
}

FInt3 operator*(FInt3 a, float s) {
    return {Times(a.x, s), Times(a.y, s), Times(a.z, s)};
}

FInt3 operator*(FInt3 a, double s) {
    return {Times(a.x, s), Times(a.y, s), Times(a.z, s)};
}

FInt3 operator*(FInt3 a, const Vector3& w) {
    return {Times(a.x, w.x), Times(a.y, w.y), Times(a.z, w.z)};
}

FInt3 operator/(FInt3 a, float s) {
    return {Over(a.x, s), Over(a.y, s), Over(a.z, s)};
}

FInt3 operator/(FInt3 a, double s) {
    return {Over(a.x, s), Over(a.y, s), Over(a.z, s)};
}

FInt3 FInt3::Cross(FInt3 a, FInt3 b) {
    return FInt3(FInt2::Det({a.y, a.z}, {b.y, b.z}), FInt2::Det({a.z, a.x}, {b.z, b.x}),
                 FInt2::Det({a.x, a.y}, {b.x, b.y})) /
           Precision;
}

double FInt3::sqrMagnitude() const {
    const auto square = [](std::int64_t raw) { return static_cast<double>(raw) * static_cast<double>(raw); };
    return square(x) + square(y) + square(z);
}

float FInt3::safeMagnitude() const {
    return static_cast<float>(std::sqrt(sqrMagnitude()));
}

float FInt3::worldMagnitude() const {
    return safeMagnitude() * PrecisionFactor;
}

float FInt3::safeSqrMagnitude() const {
    const Vector3 v = vec3();
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

FInt3 FInt3::abs() const {
    const auto size = [](std::int64_t raw) { return raw < 0 ? WrapNegate(raw) : raw; };
    return {size(x), size(y), size(z)};
}

FInt3 FInt3::NormalizeToNoModify(std::int32_t length) const {
    // Two more digits keep the root of a short vector precise.
    const FInt3 enlarged = *this * 100;
    if (enlarged.sqrMagnitudeLong() == 0)
        return *this;
    return enlarged * FFactor(length, enlarged.magnitude());
}

FInt3 FInt3::MoveTowards(FInt3 from, FInt3 to, std::int32_t step) {
    const FInt3 way = to - from;
    return way.sqrMagnitudeLong() > WrapMul(step, step) ? from + way.NormalizeToNoModify(step) : to;
}

FInt3 FInt3::Lerp(FInt3 a, FInt3 b, float t) {
    const FInt3 sum = a * (1 - t) + b * t;
    return {static_cast<std::int32_t>(sum.x), static_cast<std::int32_t>(sum.y),
            static_cast<std::int32_t>(sum.z)};
}

FInt3 FInt3::RotateY(FFactor radians) const {
    FFactor sine;
    FFactor cosine;
    FixedMath::sincos(sine, cosine, radians);
    const FFactor turnedX = cosine * x + sine * z;
    const FFactor turnedZ = cosine * z - sine * x;
    return (FInt3(turnedX.nom, 0, turnedZ.nom) / turnedX.den).NormalizeTo(Precision);
}

FInt3 FInt3::RotateY(std::int32_t degrees) const {
    return RotateY(FFactor(WrapMul(degrees, 31416), 1800000));
}

float FInt3::Angle(FInt3 a, FInt3 b) {
    const double cosine = FFactor(Dot(a, b), LengthProduct(a, b)).d();
    return static_cast<float>(std::acos(std::isnan(cosine) ? -1.0 : std::clamp(cosine, -1.0, 1.0)));
}

FFactor FInt3::AngleInt(FInt3 a, FInt3 b) {
    return FixedMath::acos(Dot(a, b), LengthProduct(a, b));
}

std::int32_t FInt3::RotationAngleXZ2D(FInt3 a, FInt3 b) {
    const auto [radians, isReflex] = TurnBetween(a, b);
    const std::int32_t degrees = (radians * 180 / FFactor::pi).roundInt();
    return isReflex ? WrapSub(360, degrees) : degrees;
}

FFactor FInt3::RotationAngleXZ2DRadians(FInt3 a, FInt3 b) {
    const auto [radians, isReflex] = TurnBetween(a, b);
    return isReflex ? FFactor::twoPi - radians : radians;
}

std::int32_t FInt3::GetHashCode() const {
    const FInt3 spread = *this * FInt3(73856093, 19349663, 83492791);
    return static_cast<std::int32_t>(spread.x ^ spread.y ^ spread.z);
}

std::string FInt3::ToString() const {
    const Vector3 v = vec3();
    return Format("{0},{1},{2}", v.x, v.y, v.z);
}

std::string FInt3::Serialize(std::string_view emptyStr) const {
    return *this == zero ? std::string(emptyStr) : Format("{0}|{1}|{2}", x, y, z);
}

void FInt3::Deserialize(std::string_view text) {
    const auto raw = ParseRawValues(text.empty() ? "0|0|0" : text, '|', 3);
    *this = {raw[0], raw[1], raw[2]};
}

FInt3 FInt3::Parse(std::string_view text) {
    FInt3 parsed;
    if (text != "empty")
        parsed.Deserialize(text);
    return parsed;
}

} // namespace Game
