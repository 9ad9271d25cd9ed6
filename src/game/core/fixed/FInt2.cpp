#include "game/core/fixed/FInt2.h"

#include "base/text/Format.h"
#include "engine/math/Vector.h"
#include "game/core/fixed/FInt3.h"
#include "game/core/fixed/ParseRawValues.h"

#include <algorithm>

namespace Game {

constinit FInt2 FInt2::zero{0, 0};
constinit FInt2 FInt2::UVinvaild{-1, -1};

FInt2::FInt2(const Vector2& vector) : x(FInt(vector.x).i), y(FInt(vector.y).i) {}

Vector2 FInt2::vec2() const {
    return {FInt(x).scalar(), FInt(y).scalar()};
}

FInt2::operator Vector2() const {
    return vec2();
}

FInt2 FInt2::FromInt3XZ(FInt3 w) {
    return w.xz();
}

FInt3 FInt2::ToInt3XZ(FInt2 p) {
    return {p.x, 0, p.y};
}

FInt2 FInt2::Min(FInt2 a, FInt2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

FInt2 FInt2::Max(FInt2 a, FInt2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::int64_t FInt2::magnitude() const {
    return FixedMath::Sqrt(sqrMagnitude());
}

std::int64_t FInt2::Distance(FInt2 a, FInt2 b) {
    return FixedMath::SqrtLong((a - b).sqrMagnitude());
}

void FInt2::Normalize() {
    // Two more digits keep the root of a short vector precise.
    const FInt2 enlarged = *this * 100;
    *this = enlarged * FFactor(Precision, enlarged.magnitude());
}

FInt2 FInt2::normalized() const {
    FInt2 copy = *this;
    copy.Normalize();
    return copy;
}

FInt2 FInt2::ClampMagnitude(FInt2 v, std::int32_t maxLength) {
    if (v.sqrMagnitude() <= std::int64_t{maxLength} * maxLength)
        return v;
    return v * FFactor(maxLength, v.magnitude());
}

FInt2 FInt2::RotatePoint(FInt2 p, FInt2 axis, std::int32_t degrees) {
    return RotatePoint(p, axis, FFactor(std::int64_t{degrees} * 31416, 1800000));
}

FInt2 FInt2::RotatePoint(FInt2 p, FInt2 axis, FFactor radians) {
    FFactor sine;
    FFactor cosine;
    FixedMath::sincos(sine, cosine, radians);
    const FInt2 offset = p - axis;
    return axis + FInt2((cosine * offset.x - sine * offset.y).roundInt(),
                        (sine * offset.x + cosine * offset.y).roundInt());
}

std::int32_t FInt2::GetHashCode() const {
    return static_cast<std::int32_t>(Dot(*this, {49157, 98317}));
}

std::string FInt2::ToString() const {
    return Format("({0}, {1})", FInt(x).scalar(), FInt(y).scalar());
}

std::string FInt2::Serialize(std::string_view emptyStr) const {
    return *this == FInt2() ? std::string(emptyStr) : Format("{0}|{1}", x, y);
}

void FInt2::Deserialize(std::string_view text) {
    const auto raw = ParseRawValues(text.empty() ? "0|0" : text, '|', 2);
    *this = {raw[0], raw[1]};
}

FInt2 FInt2::Parse(std::string_view text) {
    FInt2 parsed = zero;
    if (!text.empty() && text != "empty")
        parsed.Deserialize(text);
    return parsed;
}

} // namespace Game
