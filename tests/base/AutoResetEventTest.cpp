/*
 * Checks that a signal lets one wait through and is then used up, on one thread and with a waiter
 * on another.
 */
#include "base/threads/AutoResetEvent.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(AutoResetEvent, LetsOneWaitThroughForEachSignalThatCameAlsoThreaded) {
    Base::AutoResetEvent event(true);
    EXPECT_TRUE(event.WaitFor(0ms));
    EXPECT_FALSE(event.WaitFor(0ms));
    event.Set();
    event.Set();
    EXPECT_TRUE(event.WaitFor(0ms));
    EXPECT_FALSE(event.WaitFor(0ms)) << "signals are not counted";

    bool woken = false;
    std::jthread waiter([&] { woken = event.WaitFor(std::chrono::hours(1)); });
    // Set comes only once the waiter is blocked, so this covers waking a thread, not finding a
    // signal already there.
    ASSERT_TRUE(Testing::WaitUntil([&] { return event.IsWaitedOn(); }));
    event.Set();
    waiter.join();
    EXPECT_TRUE(woken);
    EXPECT_FALSE(event.IsWaitedOn());
}

} // namespace
