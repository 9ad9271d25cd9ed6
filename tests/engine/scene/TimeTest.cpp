#include "engine/scene/Time.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace {

using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::Scenes;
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

TEST_F(TimeTest, TheSceneClockStartsAgainWhenASceneReplacesTheOthers) {
    const auto load = [](std::string name, LoadSceneMode mode) {
        Scenes::Add(std::make_unique<Scene>(std::move(name), Scene::Mode::Dormant), mode);
    };
    Step(5, 0.02);
    load("Bay", LoadSceneMode::Single);
    EXPECT_EQ(Time::SinceSceneLoad(), 0) << "for the rest of the loading frame";
    Step(3, 0.1);
    EXPECT_NEAR(Time::SinceSceneLoad(), 0.3, 1e-9);
    load("Pier", LoadSceneMode::Additive);
    Time::SetScale(0.5f);
    Step(2, 0.1);
    EXPECT_NEAR(Time::SinceSceneLoad(), 0.4, 1e-9) << "scaled, and kept through an additive load";
    Time::SetScale(1);
    load("Cove", LoadSceneMode::Single);
    Step(1, 0.02);
    EXPECT_NEAR(Time::SinceSceneLoad(), 0.02, 1e-9);
    EXPECT_GT(Time::Now(), Time::SinceSceneLoad());
}

} // namespace
