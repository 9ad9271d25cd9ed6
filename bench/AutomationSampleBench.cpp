#include "base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "game/tools/automation/TellisUtil.h"
#include "support/AutomationRounds.h"
#include "support/Report.h"
#include "support/game/SampleGame.h"

#include <chrono>

using namespace Engine;
using namespace Game::Tools;

namespace {

constexpr int kRounds = 1000;
/// Longer than the sea's waves take a worker, so that every frame takes them up, as at 60 frames a second.
constexpr std::chrono::microseconds kPause{3000};

void RunFrame() {
    Frame::Run(1.0 / 60);
}

} // namespace

int main() {
    static bool idle = false;
    Log::Listeners() += [](LogLevel, std::string_view line) { idle = idle || line == "Player: idle"; };
    // The player leaves the game idling on its HUD, as a driver finds it.
    Testing::SampleGame game("Debugger.Log('Player: idle') while true do coroutine.wait(1) end");
    const auto host = game.Open();
    TellisUtil::port = 0;
    TellisUtil::Init();
    while (!idle) {
        if (Application::QuitStatus())
            throw Error("the sample stopped before its player started");
        RunFrame();
    }
    // Past the first frames of the HUD, which load and fill the caches.
    for (int frame = 0; frame < 600; ++frame)
        RunFrame();

    {
        Bench::Automation::Driver driver(*TellisUtil::tellisMgr);
        const auto [answering, idling] = driver.AnsweringAndIdle(kRounds, RunFrame, kPause);
        Bench::AtMost(1.05, "Sample: frame answering a request / idle frame", answering, idling);
    }
    TellisUtil::Release();
}
