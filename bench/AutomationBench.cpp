#include "base/Log.h"
#include "engine/host/Frame.h"
#include "engine/scene/Behaviour.h"
#include "game/tools/automation/TellisUtil.h"
#include "support/AutomationRounds.h"
#include "support/Report.h"

#include <chrono>
#include <thread>
#include <vector>

using namespace Engine;
using namespace Game::Tools;

struct Counter : Behaviour {
    void OnUpdate() override { ++count; }
    int count = 0;
};

namespace {

constexpr int kRounds = 3000;
/// 1,000 lines a second at 60 frames a second.
constexpr int kLinesPerFrame = 17;

void RunFrame() {
    Frame::Run(1.0 / 60);
}

void LogLines() {
    for (int line = 0; line < kLinesPerFrame; ++line)
        Log::Info("the angler casts again");
    RunFrame();
}

} // namespace

int main() {
    // A frame of a scene of 10,000 behaviours: lean, so that what the automation server adds to it shows.
    for (int i = 0; i < 10'000; ++i)
        SceneObject::Create("counter")->AddComponent<Counter>();
    Log::Redirect([](LogLevel, std::string_view) {});
    TellisUtil::port = 0;
    TellisUtil::Init();
    // Past the first frames, which fill the caches and the allocator's pools.
    for (int frame = 0; frame < 100; ++frame)
        RunFrame();
    TellisManager& manager = *TellisUtil::tellisMgr;
    {
        // Shown, not judged: this frame costs a tenth of the sample's idle frame or less, which
        // AutomationSampleBench judges answering by.
        Bench::Automation::Driver driver(manager);
        const auto [answering, idle] = driver.AnsweringAndIdle(kRounds, RunFrame);
        Bench::Ratio("Frame of 10,000 behaviours answering a request / not", answering, idle);
    }

    const int pushes = Bench::Automation::Connect(manager.portSend);
    manager.sendLogFlag = true;
    while (!manager.AbleToSend())
        std::this_thread::yield();
    // The cases take turns, round by round, so that what else the machine does weighs on both alike; each
    // round is prepared outside the clock.
    std::vector<double> seconds[2];
    for (int round = 0; round < 2 * kRounds; ++round) {
        const bool pushing = round % 2 == 0;
        manager.sendLogFlag = pushing;
        if (pushing)
            Bench::Automation::Drain(pushes);
        const auto start = std::chrono::steady_clock::now();
        LogLines();
        seconds[round % 2].push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const auto [pushing, quiet] = Bench::Automation::FastFrames(seconds);
    Bench::AtMost(1.2, "Frame pushing 1,000 log lines a second / not pushing", pushing, quiet);

    ::close(pushes);
    TellisUtil::Release();
}
