#include "engine/host/Host.h"

#include "engine/host/Frame.h"
#include "engine/host/StopSignal.h"
#include "engine/host/Window.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;

void TakeStopSignal() {
    if (!StopSignal::Requested() || Application::QuitStatus())
        return;
    StopSignal::Take();
    Application::Quit(0);
}

Clock::duration FrameInterval() {
    const int rate = Application::TargetFrameRate();
    return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : kDefaultFrameRate);
}

} // namespace

Host::Host(const Application::Options& options) {
    StopSignal::Catch();
    Application::Start(options);
    if (!options.headless)
        m_window = std::make_unique<Window>();
}

// The window closes after this, since the assets need its context to free what they have on the device.
Host::~Host() {
    Application::Shutdown();
}

int Host::Run(std::optional<int> frameLimit) {
    Clock::time_point due = Clock::now();
    Clock::time_point previous = due - FrameInterval();
    for (std::int64_t frame = 0; !frameLimit || frame < *frameLimit; ++frame) {
        TakeStopSignal();
        if (Application::QuitStatus())
            break;
        std::this_thread::sleep_until(due);
        // Most signals come while the loop sleeps; taken here, they interrupt no script.
        TakeStopSignal();
        if (Application::QuitStatus())
            break;
        if (m_window)
            m_window->PollEvents();
        const Clock::time_point now = Clock::now();
        Frame::Run(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FrameInterval(), Clock::now());
    }
    return Application::QuitStatus().value_or(0);
}

} // namespace Engine
