#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace {

using Engine::Time;
using TimeTest = Testing::EngineTest;

TEST_F(TimeTest, TheSmoothedFrameLengthFollowsEachChangeByAFifth) {
    Step(60, 0.02);
    EXPECT_NEAR(Time::SmoothDelta(), 0.02f, 1e-5f);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_NEAR(Time::SmoothDelta(), 0.02f + 0.08f / 5, 1e-5f);
    Time::SetScale(0.5f);
    Step(1, 0.1);
    EXPECT_NEAR(Time::SmoothDelta(), 0.036f + (0.05f - 0.036f) / 5, 1e-5f)
        << "scaled, as the frame's length is";
    Time::SetScale(1);
}

} // namespace
