/*
 * Pins down the geometry helpers with small inputs whose results can be worked out by hand: curve
 * smoothing, angles within a rotated space, soft clamps, mirrored and matched rotations, circle
 * and plane intersections, and transforms. Two matchers compare points and rotations within a
 * tolerance, and the cases are independent of each other.
 */
#include "game/gameplay/geometry/CVector2Tools.h"
#include "game/gameplay/geometry/CVector3Tools.h"
#include "game/gameplay/geometry/LineSmooth.h"
#include "game/gameplay/geometry/QuatTools.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

MATCHER_P(IsAt, point, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Vector3::Distance(arg, point) < 1e-4f;
}

// Compares the angle between the rotations, in degrees, because equal rotations can have
// components of opposite sign.
MATCHER_P(IsTurnedBy, euler, "") {
    return Quaternion::Angle(arg, Quaternion::Euler(euler)) < 0.2f;
}

Quaternion Yaw(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Up());
}

// The middle sample is the curve's value half way, 0.25 * 0 + 0.5 * 2 + 0.25 * 0 = 1 in y, so the
// curve passes below the middle point.
TEST(LineSmooth, SamplesTheCurveFromEndToEnd) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    EXPECT_THAT(LineSmooth::MakeSmoothCurve(points, 0),
                testing::ElementsAre(IsAt(points[0]), IsAt(Vector3(1, 1, 0)), IsAt(points[2])));
    // The smoothness is rounded to the nearest whole number, halves going to the even one, and
    // multiplied by the number of points: 2.5 gives 2 * 3 = 6 and 3.5 gives 4 * 3 = 12. The
    // smoothness of 0 above counts as 1.
    EXPECT_EQ(LineSmooth::MakeSmoothCurve(points, 2.5f).size(), 6u);
    EXPECT_EQ(LineSmooth::MakeSmoothCurve(points, 3.5f).size(), 12u);
    EXPECT_THAT(LineSmooth::MakeSmoothCurve({&points[1], 1}, 1), testing::ElementsAre(IsAt(points[1])));
    EXPECT_THROW(LineSmooth::MakeSmoothCurve({}, 1), ArgumentError);
}

TEST(Geometry, ReadsYawPitchAndBankWithinASpace) {
    // The outer 40 degrees belong to the space, so within it 30 of yaw and 20 of pitch remain.
    const Quaternion turned = Yaw(40) * Quaternion::Euler({20, 30, 0});
    EXPECT_NEAR(QuatTools::GetYaw(Yaw(40), turned), 30, 1e-3);
    EXPECT_NEAR(QuatTools::GetPitch(Yaw(40), turned), 20, 1e-3);
    EXPECT_NEAR(QuatTools::GetBank(Yaw(40), Quaternion::Euler({0, 40, 25})), 25, 1e-3);
    // The first vector is the forward of the space. World forward lies a quarter turn to the left
    // of world right, which counts as negative.
    EXPECT_NEAR(CVector3Tools::GetYaw(Vector3::Right(), Vector3::Up(), Vector3::Forward()), -90, 1e-3);
    EXPECT_NEAR(CVector3Tools::GetPitch(Vector3::Right(), Vector3::Up(), Vector3::Up()), -90, 0.1);
    EXPECT_EQ(CVector3Tools::GetPitch({}), 0);
    EXPECT_NEAR(CVector2Tools::DeltaAngle({0, 1}, {1, 0}), 90, 1e-3);
    EXPECT_NEAR(CVector2Tools::DeltaAngleXZ({1, 0, -1}, {-1, 0, -1}), 90, 1e-3);
    // Whole turns are added or taken away: 540 - 720 = -180, -180 + 360 = 180 and -190 + 360 =
    // 170. A half turn may thus come out with either sign.
    EXPECT_EQ(QuatTools::ToBiPolar({540, -180, -190}), Vector3(-180, 180, 170));
}

// At a weight of 0.5 the limit is 90 degrees, which passes unchanged. Beyond it the angle is not
// held there but falls back, so 120 gives 60; with one round of smoothing it gives 77.942.
TEST(Geometry, ClampsFadeOutBeyondTheirLimit) {
    EXPECT_FLOAT_EQ(QuatTools::ClampAngle(0, 0.5f, 0), 0);
    EXPECT_FLOAT_EQ(QuatTools::ClampAngle(90, 0.5f, 0), 90);
    EXPECT_NEAR(QuatTools::ClampAngle(-120, 0.5f, 0), -60, 1e-3);
    EXPECT_NEAR(QuatTools::ClampAngle(120, 0.5f, 1), 77.942, 1e-2);
    EXPECT_THAT(QuatTools::ClampRotation(Yaw(120), 0.5f, 0), IsTurnedBy(Vector3(0, 60, 0)));

    const Vector3 ahead = Vector3::Forward();
    // Starts as true, so that the check shows that the call cleared it.
    bool changed = true;
    float share = 0;
    EXPECT_EQ(CVector3Tools::ClampDirection(Yaw(60) * ahead, ahead, 0.5f, 0, changed), Yaw(60) * ahead);
    EXPECT_FALSE(changed);
    EXPECT_THAT(CVector3Tools::ClampDirection(Yaw(120) * ahead, ahead, 0.5f, 0, share),
                IsAt(Yaw(60) * ahead));
    EXPECT_NEAR(share, 0.5, 1e-4);
}

TEST(QuatTools, RelatesRotationsToEachOther) {
    using namespace QuatTools;
    const Quaternion from = Quaternion::Euler({10, 20, 30});
    EXPECT_THAT(FromToRotation(from, Yaw(70)) * from, IsTurnedBy(Vector3(0, 70, 0)));
    EXPECT_THAT(FromToAroundAxis(Vector3::Right(), Vector3::Forward(), Vector3::Up()),
                IsTurnedBy(Vector3(0, -90, 0)));
    EXPECT_THAT(MirrorYZ(from), IsTurnedBy(Vector3(10, -20, -30)));
    // Within the space turned by 90 the rotation is 10 to the right; mirrored it is 10 to the
    // left, which leaves 80.
    EXPECT_THAT(MirrorYZ(Yaw(100), Yaw(90)), IsTurnedBy(Vector3(0, 80, 0)));
    EXPECT_THAT(MatchRotation(from, Vector3::Forward(), Vector3::Up(), Vector3::Right(), Vector3::Up()) *
                    Vector3::Right(),
                IsAt(from * Vector3::Forward()));
    // On a tie the x axis wins, and the sign of the chosen component is kept.
    EXPECT_EQ(GetAxis({-2, 2, 2}), -Vector3::Right());
    EXPECT_EQ(GetAxis({1, 2, -3}), -Vector3::Forward());
}

TEST(CVector2Tools, ASegmentMustCrossTheCircleButALineOnlyPassIt) {
    using namespace CVector2Tools;
    EXPECT_TRUE(LineCircleIntersect({0, 0}, {5, 0}, {5, 0}, 1));
    EXPECT_FALSE(LineCircleIntersect({0, 0}, {3, 0}, {5, 0}, 1));
    // A segment wholly inside the circle doesn't cross its edge and so doesn't count.
    EXPECT_FALSE(LineCircleIntersect({4.5f, 0}, {5.5f, 0}, {5, 0}, 1));
    // The ray points away from the circle and still hits, since it is taken as a line without
    // ends.
    EXPECT_TRUE(RayCircleIntersect({0, 0}, {-1, 0}, {5, 0}, 1));
    EXPECT_FALSE(RayCircleIntersect({0, 2}, {1, 0}, {5, 0}, 1));
}

TEST(CVector3Tools, PointsLandOnThePlaneWhateverTheVectorsLengths) {
    using namespace CVector3Tools;
    // The line falls 4 to the plane at y = 1 and moves 4 along x on the way. Neither the direction
    // nor the normal has unit length.
    EXPECT_THAT(LineToPlane({0, 5, 0}, {3, -3, 0}, {0, 2, 0}, {9, 1, 9}), IsAt(Vector3(4, 1, 0)));
    // A line parallel to the plane never meets it, which is reported as the zero vector.
    EXPECT_EQ(LineToPlane({0, 5, 0}, {1, 0, 0}, {0, 2, 0}, {9, 1, 9}), Vector3());
    EXPECT_THAT(PointToPlane({1, 2, 3}, {7, 0, 0}, {4, 0, 0}), IsAt(Vector3(7, 2, 3)));

    const Vector3 v(1, 2, 3);
    for (const Vector3 axis : {Vector3::Up(), Vector3(1, 1, 0)}) {
        // Both parts are scaled by 2, so together they must give twice the vector, also for an
        // axis that isn't of unit length.
        EXPECT_THAT(ExtractVertical(v, axis, 2) + ExtractHorizontal(v, axis, 2), IsAt(v * 2));
        EXPECT_THAT(Flatten(v, axis), IsAt(ExtractHorizontal(v, axis, 1)));
    }
}

TEST(CVector3Tools, TransformPointUndoesItsInverseUnderAnUnevenScale) {
    // The scale differs by axis, so mixing up the order of scaling and rotating would show in the
    // result.
    const Vector3 position(1, 2, 3), scale(2, 3, 4), point(5, -6, 7);
    const Quaternion rotation = Quaternion::Euler({10, 50, 80});
    const Vector3 local = CVector3Tools::InverseTransformPoint(position, rotation, scale, point);
    EXPECT_THAT(CVector3Tools::TransformPoint(position, rotation, scale, local), IsAt(point));
}

} // namespace
} // namespace Game
