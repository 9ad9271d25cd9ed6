#include "base/Log.h"

#include "base/LogThreshold.h"
#include "base/NeverDestroyed.h"
#include "base/ScopeExit.h"

#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace Base::Log {
namespace {

struct State {
    std::mutex mutex;
    std::function<void(LogLevel, std::string_view)> sink;
    Event<void(LogLevel, std::string_view)> listeners;
    bool notifying = false;
};

void Output(State& state, LogLevel level, std::string_view text) {
    const std::lock_guard lock(state.mutex);
    if (state.sink)
        return state.sink(level, text);
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool OnMainThread() {
    return gettid() == getpid();
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    if (level < threshold)
        return;
    State& state = NeverDestroyed<State>();
    Output(state, level, text);
    if (!OnMainThread() || std::exchange(state.notifying, true))
        return;
    const ScopeExit done([&] { state.notifying = false; });
    RaiseGuarded(state.listeners, level, text);
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

Event<void(LogLevel, std::string_view)>& Listeners() {
    return NeverDestroyed<State>().listeners;
}

void Redirect(std::function<void(LogLevel, std::string_view)> sink) {
    State& state = NeverDestroyed<State>();
    const std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

} // namespace Base::Log
