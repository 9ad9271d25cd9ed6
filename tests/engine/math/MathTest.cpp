/*
 * Pins the conventions of rotations, matrices and curves with small cases that can be worked by
 * hand. Rotations are also converted there and back over seeded random samples, so a failure
 * repeats. The curve tests cover evaluation, key order, wrapping, tangents and the stored form
 * that the codec reads and writes.
 */
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "engine/scene/types/Codec.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Quaternion, IsLeftHandedAndAppliesZThenXThenY) {
    EXPECT_EQ(Quaternion::Euler({0, 90, 0}) * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(Quaternion::Euler({90, 0, 0}) * Vector3::Forward(), -Vector3::Up());
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right;
    // another order would end elsewhere.
    EXPECT_EQ(Quaternion::Euler({90, 90, 90}) * Vector3::Right(), Vector3::Right());
    EXPECT_LT(Vector3::Distance(Quaternion::Euler({-30, -90, 10}).EulerAngles(), {330, 270, 10}), 1e-3f);
}

TEST(Quaternion, ConversionsGiveTheSameRotationBack) {
    Random random(1);
    for (int i = 0; i < 500; ++i) {
        const float pitch = i % 10 == 0 ? 90.0f * random.Range(-1, 2) : random.Range(-180.0f, 180.0f);
        const Quaternion q =
            Quaternion::Euler({pitch, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        // Rotations are compared rather than angles, since at a pitch of 90 yaw and roll turn
        // about one axis and many triples mean the same rotation.
        EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(q.EulerAngles()), q), 0);
        EXPECT_EQ(Quaternion::Angle(Quaternion::LookRotation(q * Vector3::Forward(), q * Vector3::Up()), q),
                  0);
        const Vector3 from = random.OnUnitSphere();
        // Opposite vectors have a zero cross product, so the axis of the half turn must be found
        // another way.
        const Vector3 to = i % 7 == 0 ? -from : random.OnUnitSphere();
        EXPECT_LT(Vector3::Distance(Quaternion::FromToRotation(from, to) * from, to), 1e-3f);
    }
}

TEST(Matrix4x4, InvertsAndCarriesBounds) {
    const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler({0, 90, 0}), {1, 1, 2});
    // Scale comes first, to (0, 0, 2), then the yaw, to (2, 0, 0), then the move, to (3, 2, 3).
    EXPECT_EQ(matrix.MultiplyPoint({0, 0, 1}), Vector3(3, 2, 3));
    EXPECT_EQ(matrix.Inverse().MultiplyPoint({3, 2, 3}), Vector3(0, 0, 1));
    // The z extent of 3 doubles and turns onto x, giving 6, while the x extent of 1 lands on z.
    EXPECT_EQ(Bounds({}, {1, 2, 3}).Transformed(matrix).extents, Vector3(6, 2, 1));
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // The keys are given out of order and must be sorted. Flat tangents give 3t² - 2t³, which is
    // 0.15625 at 0.25.
    const Curve eased({{1, 1}, {0, 0}});
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(eased.Evaluate(-1), 0);
    EXPECT_EQ(eased.Evaluate(NAN), 1);
}

TEST(Curve, AddKeyKeepsTimeOrderAndRefusesATimeItHas) {
    Curve curve;
    EXPECT_EQ(curve.AddKey({2, 20}), 0);
    // Going in before the key at 2 moves that key to index 1, and the next one lands at 2.
    EXPECT_EQ(curve.AddKey({1, 10}), 0);
    EXPECT_EQ(curve.AddKey({3, 30}), 2);
    EXPECT_EQ(curve.AddKey({2, 99}), -1);
    EXPECT_THROW(curve.AddKey({INFINITY, 0}), ArgumentError);
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].value, 20);
}

TEST(Curve, WrapModesRepeatOrMirrorTheKeys) {
    Curve curve = Curve::Linear(1, 0, 3, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(4), 10);
    curve.postWrapMode = CurveWrapMode::Loop;
    curve.preWrapMode = CurveWrapMode::PingPong;
    // The keys span 2 seconds, so 4 loops back to 2, halfway up.
    EXPECT_FLOAT_EQ(curve.Evaluate(4), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(6.5f), 7.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(-2), 5);
    // This is 1.5 before the first key, mirrored to 2.5; a loop would land on 1.5 and give 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 7.5f);
}

TEST(Curve, WeightedTangentsOfAThirdFollowTheUnweightedCurve) {
    // Weights of a third put the handles where the plain cubic has them, so both curves must
    // agree.
    const Curve plain({{0, 0, 0, 2}, {1, 1, -1, 0}});
    const Curve weighted(
        {{0, 0, 0, 2, 0, 1.0f / 3, WeightedMode::Out}, {1, 1, -1, 0, 1.0f / 3, 0, WeightedMode::In}});
    const Curve pulled(
        {{0, 0, 0, 2, 0, 0.9f, WeightedMode::Both}, {1, 1, -1, 0, 0.9f, 0, WeightedMode::Both}});
    for (float time : {0.1f, 0.25f, 0.5f, 0.8f})
        EXPECT_NEAR(weighted.Evaluate(time), plain.Evaluate(time), 1e-5f) << time;
    EXPECT_GT(pulled.Evaluate(0.25f), plain.Evaluate(0.25f));
    EXPECT_FLOAT_EQ(pulled.Evaluate(1), 1);
}

TEST(Curve, StoresWeightsAndWrapModesOnlyWhenItHasThem) {
    References references;
    Curve read;
    // A key of two numbers gets zero tangents, and is written back with all four.
    Codec<Curve>::Read(Value::List{Value::List{0, 1}, Value::List{2, 3, 0.5f, 0.5f}}, read, references);
    EXPECT_EQ(Codec<Curve>::Write(read),
              (Value::List{Value::List{0.0f, 1.0f, 0.0f, 0.0f}, Value::List{2.0f, 3.0f, 0.5f, 0.5f}}));

    Curve curve({{0, 1, 0, 0, 0.25f, 0.75f, WeightedMode::Both}, {2, 3}});
    curve.postWrapMode = CurveWrapMode::PingPong;
    Codec<Curve>::Read(Codec<Curve>::Write(curve), read, references);
    EXPECT_EQ(read.Keys(), curve.Keys());
    EXPECT_EQ(read.preWrapMode, CurveWrapMode::Default);
    EXPECT_EQ(read.postWrapMode, CurveWrapMode::PingPong);
    EXPECT_THROW(Codec<Curve>::Read(Value::List{Value::List{0, 1, 0, 0, 0, 0, 5}}, read, references),
                 FormatError);
}

TEST(Curve, SmoothTangentsFollowTheNeighboursAndMeetAtEachKey) {
    Curve curve({{0, 0}, {1, 10}, {2, 30}, {3, 30}});
    for (std::size_t i = 0; i < curve.Keys().size(); ++i)
        curve.SmoothTangents(i, 0);
    // An inner key takes the mean of its two slopes, as (10 + 20) / 2 = 15 at key 1; an end key
    // has just one.
    const std::pair<std::size_t, float> slopes[] = {{0, 10}, {1, 15}, {2, 10}, {3, 0}};
    for (const auto& [index, slope] : slopes) {
        EXPECT_FLOAT_EQ(curve.Keys()[index].inTangent, slope) << index;
        EXPECT_FLOAT_EQ(curve.Keys()[index].outTangent, slope) << index;
    }
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(1 + h) - curve.Evaluate(1 - h)) / (2 * h), 15, 0.05f) << "no kink";
    curve.SmoothTangents(1, 1);
    EXPECT_EQ(curve.Keys()[1].outTangent, 0);
    EXPECT_THROW(curve.SmoothTangents(4, 0), RangeError);
}
