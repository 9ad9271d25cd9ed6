/*
 * Repeats a callback on its own thread, waiting after each run for a wake or the time limit. An
 * exception is logged and the run still counts, so one failure does not end the loop.
 */
#include "game/gameplay/school/ThreadProcess.h"

#include "base/Log.h"

namespace Game {

ThreadProcess::ThreadProcess(std::function<void()> callback, std::chrono::milliseconds longestWait)
    : m_callback(std::move(callback)), m_longestWait(longestWait),
      m_thread([this](std::stop_token stop) { Loop(stop); }) {}

ThreadProcess::~ThreadProcess() {
    // The flag is cleared before the wake, so a waiting loop ends at once rather than at its time
    // limit; the thread member then joins.
    Stop();
    Wake();
}

void ThreadProcess::Loop(std::stop_token stop) {
    while (running && !stop.stop_requested()) {
        try {
            m_callback();
        } catch (const std::exception& error) {
            Base::Log::Error(error.what());
        }
        ++m_passes;
        AutoEvt.WaitFor(m_longestWait);
    }
}

} // namespace Game
