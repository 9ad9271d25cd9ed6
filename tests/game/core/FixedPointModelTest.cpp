#include "game/core/fixed/FInt3.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <iterator>
#include <map>
#include <sstream>

namespace Game {
namespace {

using Numbers = std::vector<std::int64_t>;
using Operands = std::array<std::int64_t, 6>;

Numbers Terms(FInt value) {
    return {value.i};
}
Numbers Terms(FFactor f) {
    return {f.nom, f.den};
}
Numbers Terms(FInt2 v) {
    return {v.x, v.y};
}
Numbers Terms(FInt3 v) {
    return {v.x, v.y, v.z};
}

Numbers Row(auto... results) {
    Numbers row;
    for (const Numbers& terms : {Terms(results)...})
        row.insert(row.end(), terms.begin(), terms.end());
    return row;
}

std::int32_t Low(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

Numbers Scalars(const Operands& operands) {
    using namespace FixedMath;
    const auto [a, b, c, d, e, f] = operands;
    return Row(FInt(a) / FInt(b), Divide(Low(a), Low(b)), FInt(a) + b, FInt(a) - b, FInt(a) * b,
               FInt(a) * FFactor(c, d), FInt(a) / FFactor(c, d), FInt(a).GetHashCode(), SqrtLong(a), Sqrt(a),
               Sqrt64(a), Lerp(a, b, c, d), Lerp(Low(a), Low(b), Low(c), Low(d)), sin(a, b).nom,
               cos(a, b).nom, acos(a, b).nom);
}

Numbers Factors(const Operands& operands) {
    const FFactor a(operands[0], operands[1]);
    const FFactor b(operands[2], operands[3]);
    const std::int64_t k = operands[4];
    return Row(a + b, a - b, a * b, a / b, a + k, a - k, k - a, a * k, a / k, k / a, k * a, FInt(a),
               a.integer(), a.CompareTo(b), a < k);
}

Numbers Plane(const Operands& operands) {
    const FInt2 p(operands[0], operands[1]);
    const FInt2 axis(operands[2], operands[3]);
    const std::int32_t k = Low(operands[4]);
    return Row(p.magnitude(), FInt2::Distance(p, axis), FInt2::Det(p, axis), p.GetHashCode(), p.normalized(),
               FInt2::ClampMagnitude(p, k), FInt2::RotatePoint(p, axis, k));
}

Numbers Space(const Operands& operands) {
    const FInt3 a(operands[0], operands[1], operands[2]);
    const FInt3 b(operands[3], operands[4], operands[5]);
    const std::int32_t k = Low(b.y);
    return Row(a.magnitude(), FInt3::Dot(a, b), FInt3::Cross(a, b), a.NormalizeToNoModify(k),
               FInt3::MoveTowards(a, b, k), a.RotateY(k), FInt3::Lerp(a, b, FFactor(b.x, b.z)), a.abs(),
               FInt3(a).DivBy2(), FInt3::AngleInt(a, b).nom, FInt3::RotationAngleXZ2D(a, b), a.GetHashCode());
}

TEST(FixedPoint, EqualsABigIntegerModelOverRandomAndExtremeOperands) {
    const std::map<std::string, Numbers (*)(const Operands&)> operations{
        {"scalars", Scalars}, {"factors", Factors}, {"plane", Plane}, {"space", Space}};
    const auto model =
        Testing::RunProgram({Testing::Python(), Testing::SourcePath("tests/game/core/fixed_point_model.py")});
    ASSERT_EQ(model.status, 0) << model.output;
    ASSERT_FALSE(model.output.empty());

    std::istringstream lines(model.output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        Operands operands{};
        fields >> name;
        for (std::int64_t& operand : operands)
            fields >> operand;
        const Numbers expected(std::istream_iterator<std::int64_t>(fields), {});
        ASSERT_EQ(operations.at(name)(operands), expected) << line;
    }
}

} // namespace
} // namespace Game
