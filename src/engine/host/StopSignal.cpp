#include "engine/host/StopSignal.h"

#include <atomic>
#include <csignal>
#include <cstdint>

#include <time.h>

namespace Engine {
namespace {

// Lock-free atomics only: the handler may run on any thread, between any two instructions.
std::atomic<bool> requested = false;
std::atomic<bool> breakingIn = false;
std::atomic<std::int64_t> requestedAt = 0;
std::atomic<StopSignal::BreakIn> breakInCall = nullptr;

std::int64_t Nanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void OnSignal(int) {
    if (requested.exchange(true))
        return;
    requestedAt = Nanoseconds();
    breakingIn = true;
    if (const StopSignal::BreakIn call = breakInCall)
        call();
}

} // namespace

void StopSignal::Catch() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // The handler is taken back once it has run, so that a second signal ends a program that hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignal::Requested() {
    return requested;
}

double StopSignal::SecondsPending() {
    return requested ? double(Nanoseconds() - requestedAt) / 1e9 : 0;
}

void StopSignal::SetBreakIn(BreakIn breakIn) {
    breakInCall = breakIn;
}

bool StopSignal::BreakingIn() {
    return breakingIn;
}

void StopSignal::Take() {
    breakingIn = false;
}

void StopSignal::Reset() {
    breakingIn = false;
    requested = false;
    requestedAt = 0;
}

} // namespace Engine
