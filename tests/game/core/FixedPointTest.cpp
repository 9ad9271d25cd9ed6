#include "engine/math/Vector.h"
#include "game/core/fixed/FFloat.h"
#include "game/core/fixed/FInt3.h"
#include "game/core/fixed/FRandom.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <numbers>

namespace Game {
namespace {

using Terms = std::pair<std::int64_t, std::int64_t>;

Terms TermsOf(FFactor factor) {
    return {factor.nom, factor.den};
}

TEST(FInt, RoundsFloatsInSinglePrecisionWithHalvesToEven) {
    const std::pair<float, int> cases[] = {
        {1.2345f, 1234}, {0.0015f, 2}, {0.0025f, 2}, {-0.0025f, -2}, {NAN, 0}};
    for (const auto& [value, raw] : cases)
        EXPECT_EQ(FInt(value).i, raw) << value;
    EXPECT_EQ(FInt(5).scalar(), 5 * 0.001f);
    EXPECT_NE(FInt(5).scalar(), 5 / 1000.0f);
}

TEST(FFactor, StripEndsWhateverTheSigns) {
    const std::pair<Terms, Terms> cases[] = {
        {{100'000'000, 50'000'000}, {25'000'000, 12'500'000}},
        {{5, 100'000'000}, {5, 100'000'000}},
        {{-3, 100'000'000}, {-1, 12'500'000}},
        {{-100'000'000, -50'000'000}, {-25'000'000, -12'500'000}},
        {{-1, -2}, {-1, -2}},
    };
    for (const auto& [before, after] : cases) {
        FFactor factor(before.first, before.second);
        factor.strip();
        EXPECT_EQ(TermsOf(factor), after);
    }
}

template <class Number>
std::string Reread(std::string_view text) {
    Number number;
    number.Deserialize(text);
    return number.Serialize("none");
}

TEST(FixedPointText, IsReadAndWrittenBack) {
    EXPECT_EQ(Reread<FInt>(" -1500 "), "-1500");
    EXPECT_EQ(Reread<FInt>(""), "none");
    EXPECT_EQ(Reread<FFactor>(" -2 : 4 :9"), "-2:4");
    EXPECT_EQ(Reread<FFactor>("7"), "7:1");
    EXPECT_EQ(Reread<FFactor>("0:7"), "none");
    EXPECT_EQ(Reread<FInt2>("1| -2|x"), "1|-2");
    EXPECT_EQ(Reread<FInt3>("1|-2|3"), "1|-2|3");
    EXPECT_EQ(Reread<FInt3>(""), "none");
    EXPECT_EQ(Reread<FFloat>("-2147483648^-3"), "-2147483648^-3");
    EXPECT_EQ(Reread<FFloat>(""), "0^0");
    EXPECT_EQ(FInt3::Parse("empty"), FInt3::zero);
    EXPECT_EQ(FInt2(500, -2000).ToString(), "(0.5, -2)");

    FInt2::zero = {7, 7};
    EXPECT_EQ(FInt2::Parse(""), FInt2(7, 7));
    EXPECT_EQ(Reread<FInt2>(""), "none");
}

TEST(FixedPointText, IsRefusedWhenMalformed) {
    EXPECT_THROW(Reread<FInt>("9223372036854775808"), FormatError);
    EXPECT_THROW(Reread<FFactor>("1.5"), RangeError);
    EXPECT_THROW(Reread<FFactor>("1:x"), FormatError);
    EXPECT_THROW(Reread<FInt3>("1|2"), RangeError);
    for (const char* text : {"15", "^3", "1^", "1.5^2"})
        EXPECT_THROW(Reread<FFloat>(text), FormatError) << text;

    Testing::LogCapture log;
    FFactor::Parse("5:0");
    EXPECT_EQ(Reread<FFactor>("5:0"), "5:0");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Assert failed! FFactor: denominator is zero !"));
}

TEST(FInt3, MeasuresAndTurnsAsTheBattleExpects) {
    EXPECT_EQ(FInt3(0, 3, 4).NormalizeTo(1000), FInt3(0, 600, 800));
    EXPECT_EQ(FInt3::MoveTowards({}, {0, 0, 5000}, 1000), FInt3::forward);
    EXPECT_EQ(FInt3::Cross(FInt3::right, FInt3::up), FInt3::forward);
    EXPECT_EQ(FInt3::forward.RotateY(90), FInt3::right);
    EXPECT_EQ(FInt2::RotatePoint({1000, 0}, {}, 90), FInt2(0, 1000));
    EXPECT_EQ(FInt3::RotationAngleXZ2D(FInt3::forward, FInt3::right), 270);
    EXPECT_EQ(TermsOf(FInt3::RotationAngleXZ2DRadians(FInt3::right, FInt3::forward)), Terms(15708, 10000));
}

TEST(FInt3, MixesWithFloats) {
    EXPECT_EQ(FInt3(Vector3(1.2345f, -2, 0)), FInt3(1234, -2000, 0));
    EXPECT_EQ(FInt3(1, 3, -5) * 0.5f, FInt3(0, 2, -2));
    EXPECT_EQ(FInt3(16'777'217, 0, 0) / 1.0f, FInt3(16'777'216, 0, 0));
    EXPECT_EQ(FInt3(16'777'217, 0, 0) / 1.0, FInt3(16'777'217, 0, 0));
    EXPECT_EQ(FInt3(10, 10, 10) * Vector3(1, 2, 0.25f), FInt3(10, 20, 2));
    const FInt3 far(4'000'000'000, 0, 0);
    EXPECT_EQ(FInt3::Lerp(far, far, 0.5f).x, -294'967'296);
    EXPECT_FLOAT_EQ(FInt3(3000, 0, 4000).worldMagnitude(), 5);
    EXPECT_FLOAT_EQ(FInt3::Angle(FInt3::up, FInt3::right), std::numbers::pi / 2);
    EXPECT_FLOAT_EQ(FInt3::Angle(FInt3::up, FInt3::zero), std::numbers::pi);
}

TEST(FRandom, IsTheStandardTwisterSeededOrNot) {
    FRandom random;
    EXPECT_EQ(random.GenRandInt32(), 3'499'211'612u);
    random.Seed(77);
    std::mt19937 reference(77);
    for (int draw = 0; draw < 2000; ++draw)
        ASSERT_EQ(random.GenRandInt32(), reference());
}

TEST(FRandom, RangeTakesOneOutputWhateverItsBounds) {
    FRandom random;
    EXPECT_EQ(random.Range(1, 6), 3);
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_EQ(random.Range(INT32_MIN, INT32_MAX), std::int64_t{INT32_MIN} + 3'890'346'734);
}

} // namespace
} // namespace Game
