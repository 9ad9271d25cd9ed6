#include "support/engine/EngineTest.h"

#include "engine/host/Screen.h"
#include "engine/scene/Time.h"

namespace Testing {

EngineTest::EngineTest() {
    Engine::Time::SetClock([this] { return m_clock; });
    Engine::Application::Start({m_package.Path(), m_data.Path()});
}

EngineTest::~EngineTest() {
    Engine::Application::Shutdown();
    Engine::Time::SetClock(Base::SteadySeconds);
    // The screen outlives a start, so the next test would find the sizes that this one set.
    using namespace Engine::Screen;
    SimulateNotch(0);
    SetSafeArea(std::nullopt);
    SetOrientation(Orientation::Portrait);
    SetResolution(540, 960, false);
    SetSleepTimeout(kSystemSleepTimeout);
}

void EngineTest::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) {
        m_clock += secondsEach;
        Engine::Frame::Run(secondsEach);
    }
}

} // namespace Testing
