#include "support/engine/EngineTest.h"

#include "engine/scene/Time.h"

namespace Testing {

EngineTest::EngineTest() {
    Engine::Time::SetClock([this] { return m_clock; });
    Engine::Application::Start({m_package.Path(), m_data.Path()});
}

EngineTest::~EngineTest() {
    Engine::Application::Shutdown();
    Engine::Time::SetClock(Base::SteadySeconds);
}

void EngineTest::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) {
        m_clock += secondsEach;
        Engine::Frame::Run(secondsEach);
    }
}

} // namespace Testing
