#pragma once

#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace Testing {

/// A started, headless engine with an empty package, an empty data folder, and a clock that only frames move.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1, double secondsEach = 0.02);

    /// Runs frames until the condition holds, leaving workers and peers real time in between.
    template <class Condition>
    [[nodiscard]] bool StepUntil(Condition condition, double secondsEach = 0.02) {
        return WaitUntil([&] { return condition() || (Step(1, secondsEach), condition()); });
    }

    LogCapture m_log;
    TempFolder m_package;
    TempFolder m_data;
    /// What Time::Real reads.
    double m_clock = 0;
};

} // namespace Testing
