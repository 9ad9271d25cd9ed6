#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Operation.h"
#include "engine/scene/routines/Task.h"
#include "support/engine/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Routines : public Testing::EngineTest {
protected:
    void Mark() { m_frames.push_back(Time::FrameCount() - m_firstFrame); }

    Routine Nested(bool fail) {
        Mark();
        co_await NextFrame();
        if (fail)
            throw Error("nested failed");
    }

    Routine WaitForEverything() {
        co_await Nested(false);
        co_await EndOfFrame();
        Mark();
        co_await Seconds(0.025);
        Mark();
        co_await RealSeconds(0.025);
        Mark();
        co_await m_host->StartRoutine(Nested(true));
        co_await Operation::Start({}, [] { return nullptr; });
        co_await Nested(true);
        Mark();
    }

    Routine Hold(std::shared_ptr<int> local, bool destroyOwner) {
        co_await NextFrame();
        if (destroyOwner)
            DestroyImmediate(m_host->Owner());
        ++*local;
        co_await NextFrame();
        ++*local;
    }

    Routine Compute() {
        auto text = RunTask([prefix = std::string(40, 'a')] { return prefix + "b"; });
        const std::string result = co_await text;
        Log::Info(result.substr(39));
        auto failing = RunTask([] { throw IoError("worker failed"); });
        co_await failing;
    }

    Handle<Behaviour> m_host = SceneObject::Create("host")->AddComponent<Behaviour>();
    int m_firstFrame = Time::FrameCount();
    std::vector<int> m_frames;
};
using RoutinesThreaded = Routines;

TEST_F(Routines, ResumeWhenTheirWaitIsOver) {
    Time::SetScale(0.5f);
    const RoutineHandle routine = m_host->StartRoutine(WaitForEverything());
    Step(12);
    EXPECT_THAT(m_frames, ElementsAre(0, 1, 4, 6, 6, 9));
    EXPECT_THAT(m_log.Errors(), ElementsAre("nested failed", "nested failed"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, StopByHandleWithTheirOwnerAndFromInside) {
    const auto steps = std::make_shared<int>();
    m_host->StartRoutine(Hold(steps, false)).Stop();
    m_host->StartRoutine(Hold(steps, false));
    m_host->Owner().SetActive(false);
    EXPECT_EQ(steps.use_count(), 1);

    m_host->Owner().SetActive(true);
    m_host->StartRoutine(Hold(steps, true));
    Step(3);
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(RoutinesThreaded, TakeAWorkersResultOrItsError) {
    const RoutineHandle routine = m_host->StartRoutine(Compute());
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
    EXPECT_THAT(m_log.Lines(), ElementsAre("ab", "worker failed"));
}

} // namespace
