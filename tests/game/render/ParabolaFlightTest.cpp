/*
 * Flies an object along a Bezier curve in small fixed time steps and checks its position, its
 * callbacks and the pool of path arrays. The fixture creates the flying object, and Fly starts a
 * flight that may count its completions. A flight follows its curve first; with a target it then
 * snaps to it or homes in on it, and reports completion once. The pool is static, so the fixture
 * clears it before and after each test.
 */
#include "game/render/effects/flight/SfxBezier.h"
#include "game/render/effects/flight/SfxPlayParabolaAnimation.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

using namespace Testing;

class ParabolaFlight : public EngineTest {
protected:
    ParabolaFlight() {
        SfxPlayParabolaAnimation::resultListQueue().clear();
        m_flight = SceneObject::Create("Icon")->AddComponent<SfxPlayParabolaAnimation>();
    }
    ~ParabolaFlight() override { SfxPlayParabolaAnimation::resultListQueue().clear(); }

    // The completion callback keeps the bare pointer, so the counter has to outlive the flight.
    // Without a counter the callback does nothing.
    void Fly(Vector3 begin, Vector3 end, Handle<Transform> target = {}, int* completions = nullptr) {
        m_flight->SetActiveChindObj(begin);
        m_flight->BeginPlay(begin, end, std::move(target), 1, true,
                            [completions] {
                                if (completions)
                                    ++*completions;
                            },
                            {});
    }

    static Handle<SceneObject> TargetAt(float x) {
        const auto target = SceneObject::Create("Score");
        target->GetTransform().SetPosition({x, 0, 0});
        return target;
    }

    Vector3 Position() const { return m_flight->Owner().GetTransform().Position(); }

    Handle<SfxPlayParabolaAnimation> m_flight;
};

TEST_F(ParabolaFlight, FollowsTheBentCurveToTheEndPoint) {
    SfxBezier curve({0, 0, 0}, {5, 5, 0}, {}, {10, 0, 0});
    for (int step = 0; step <= 100; ++step) {
        const float t = step / 100.0f, u = 1 - t;
        // The curve starts at the origin, so the term of the start point drops out. The third
        // argument is an offset from the end, and zero puts that control point on (10, 0, 0),
        // which therefore carries both of the last two terms.
        const Vector3 bernstein =
            Vector3(5, 5, 0) * (3 * u * u * t) + Vector3(10, 0, 0) * (3 * u * t * t + t * t * t);
        EXPECT_LT(Vector3::Distance(curve.GetPointAtTime(t), bernstein), 1e-5f) << t;
    }

    m_flight->SetOffset({0, 5, 0});
    int completions = 0;
    Fly({0, 0, 0}, {10, 0, 0}, {}, &completions);
    // 0.2 seconds into the flight; the next 100 steps bring it to 1.2, past its end.
    Step(20, 0.01);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(Position().y, 1);
    Step(100, 0.01);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Position(), Vector3(10, 0, 0));

    ASSERT_EQ(SfxPlayParabolaAnimation::resultListQueue().size(), 1u);
    const std::vector<Vector3>& path = SfxPlayParabolaAnimation::resultListQueue().front();
    ASSERT_EQ(path.size(), 20u);
    // The path holds 20 points for t = 1/20 to 1, without the start, so index 9 is t = 0.5. There
    // the bend (5, 5, 0) weighs 0.375 and the end 0.5, which gives x = 1.875 + 5 and y = 1.875.
    EXPECT_EQ(path[9], Vector3(6.875f, 1.875f, 0));
    EXPECT_EQ(path[19], Vector3(10, 0, 0));
}

TEST_F(ParabolaFlight, MirrorsTheBendWithTheDirectionUnlessRandom) {
    // The unrandomised bend is the one that the object was created with.
    const auto flight = SceneObject::Create("Coin");
    // The object stays inactive until OffsetX is set, so that 2 is the bend it starts out with.
    flight->SetActive(false);
    m_flight = flight->AddComponent<SfxPlayParabolaAnimation>();
    m_flight->OffsetX = 2;
    flight->SetActive(true);
    m_flight->BeginPlay({}, {-1, 0, 0}, {}, 0, false, {}, {});
    EXPECT_EQ(m_flight->OffsetX, 2);
    // Flying along -x kept the bend at 2; flying straight up mirrors it to -2.
    m_flight->BeginPlay({}, {0, 1, 0}, {}, 0, false, {}, {});
    EXPECT_EQ(m_flight->OffsetX, -2);
    // A random offset is drawn between the two limits and keeps its sign.
    m_flight->IsYRandom = true;
    m_flight->MinOffsetY = 3;
    m_flight->MaxOffsetY = 4;
    m_flight->BeginPlay({}, {1, 0, 0}, {}, 0, false, {}, {});
    EXPECT_GT(m_flight->OffsetY, 3);
    EXPECT_LT(m_flight->OffsetY, 4);
}

TEST_F(ParabolaFlight, HomesInOnAFarTargetAndSnapsToANearOne) {
    const auto target = TargetAt(13);
    int completions = 0;
    Fly({0, 0, 0}, {10, 0, 0}, target->GetTransform(), &completions);
    // After 1.02 seconds the curve is flown, but the target lies 3 beyond its end, so the flight
    // goes on. In the next 0.2 seconds it covers about 1 of these 3.
    Step(51, 0.02);
    EXPECT_EQ(completions, 0);
    Step(10, 0.02);
    EXPECT_NEAR(Position().x, 11, 0.15f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
    EXPECT_LE(Vector3::Distance(Position(), {13, 0, 0}), 0.001f);
    Step(10);
    EXPECT_EQ(completions, 1);

    // Now the target is only 0.5 from the end of the curve: the object is placed on it as the
    // curve ends, without a homing phase.
    target->GetTransform().SetPosition({10.5f, 0, 0});
    Fly({0, 0, 0}, {10, 0, 0}, target->GetTransform(), &completions);
    Step(51, 0.02);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Position(), Vector3(10.5f, 0, 0));
}

TEST_F(ParabolaFlight, ATargetDestroyedOnTheWayEndsTheFlightAtOnce) {
    const auto target = TargetAt(40);
    int completions = 0;
    Fly({0, 0, 0}, {10, 0, 0}, target->GetTransform(), &completions);
    // After 1.2 seconds the object is past its curve and homing in on a target that was 30 away
    // from the curve's end, so completion can only come from the loss of the target.
    Step(60, 0.02);
    ASSERT_EQ(completions, 0);
    Destroy(target);
    Step(2);
    EXPECT_EQ(completions, 1);
    Step(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(ParabolaFlight, ASecondFlightReplacesTheFirstAndItsCallback) {
    int first = 0, second = 0;
    Fly({0, 0, 0}, {10, 0, 0}, {}, &first);
    Step(20, 0.02);
    Fly({0, 0, 0}, {0, 10, 0}, {}, &second);
    Step(100, 0.02);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Position(), Vector3(0, 10, 0));
    // Each array went back to the pool once.
    EXPECT_EQ(SfxPlayParabolaAnimation::resultListQueue().size(), 1u);
}

TEST_F(ParabolaFlight, WaitsItsDelayAndScalesByCurvesEvenWithoutDuration) {
    m_flight->delayed = 0.5f;
    // Duration and the number passed to BeginPlay are both 0, yet the flight must start, reach its
    // end and apply the scale curve's last value, 2.
    m_flight->Duration = 0;
    m_flight->scaleCurve = Curve::Linear(0, 1, 1, 2);
    int starts = 0, completions = 0;
    m_flight->BeginPlay(
        {}, {1, 0, 0}, {}, 0, true, [&] { ++completions; },
        [&](Handle<SceneObject> object) {
            EXPECT_EQ(object, m_flight->Owner());
            ++starts;
        });
    // 24 steps make 0.48 seconds, just short of the delay of 0.5; three more make 0.54.
    Step(24, 0.02);
    EXPECT_EQ(starts, 0);
    Step(3, 0.02);
    EXPECT_EQ(starts, 1);
    Step(2, 0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_flight->Owner().GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(ParabolaFlight, TurnsAlongAHorizontalPathByItsInitialAngleAlone) {
    m_flight->IsRotateWithPath = true;
    m_flight->InitRotate = 30;
    // A level path has the angle 0, so only InitRotate remains.
    Fly({0, 0, 0}, {10, 0, 0});
    Step(10, 0.02);
    EXPECT_NEAR(m_flight->Owner().GetTransform().EulerAngles().z, 30, 1e-3f);
}

TEST_F(ParabolaFlight, AMessageFliesItToAnObjectOrRefusesAnythingElse) {
    const auto target = TargetAt(4);
    EXPECT_TRUE(m_flight->Owner().SendMessage("FlyTo", Value(target)));
    ASSERT_TRUE(StepUntil([&] { return Vector3::Distance(Position(), {4, 0, 0}) <= 0.001f; }));
    EXPECT_THROW(m_flight->FlyTo(Value("Score")), ArgumentError);
}

TEST(ParabolaAngle, IsTheDirectionFromEndToBeginAndZeroWhenLevel) {
    struct Row {
        Vector3 end;
        float angle;
    } rows[] = {{{5, 0, 0}, 0},    {{-5, 0, 0}, 0},   {{0, -1, 0}, 90},  {{0, 1, 0}, -90},
                {{1, 1, 0}, -135}, {{1, -1, 0}, 135}, {{-1, 1, 0}, -45}, {{-1, -1, 0}, 45}};
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(SfxPlayParabolaAnimation::GetRotateAngleOfZ({}, row.end), row.angle) << row.end.x;
}

} // namespace
} // namespace Game
