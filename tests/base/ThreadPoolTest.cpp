#include "base/threads/ThreadPool.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

/// Jobs that hold their threads until they are let go.
struct Held {
    void Post(Base::ThreadPool& pool) {
        pool.Post([this](std::stop_token) {
            const int now = ++running;
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            while (!go)
                std::this_thread::yield();
            --running;
            ++done;
        });
    }

    std::atomic<int> running = 0, most = 0, done = 0;
    std::atomic<bool> go = false;
};

TEST(ThreadPool, ThreadedJobsRunOnNoMoreThreadsThanItsMostAndItsLeastStayReady) {
    Base::ThreadPool pool(8);
    pool.SetMinThreads(3);
    EXPECT_EQ(pool.Threads(), 3u);
    pool.SetMaxThreads(4);
    Held held;
    for (int job = 0; job < 6; ++job)
        held.Post(pool);
    EXPECT_EQ(pool.Threads(), 4u);
    ASSERT_TRUE(Testing::WaitUntil([&] { return held.running == 4; }));
    held.go = true;
    ASSERT_TRUE(Testing::WaitUntil([&] { return held.done == 6; }));
    EXPECT_EQ(held.most, 4);

    // The least stays below the most.
    pool.SetMinThreads(6);
    EXPECT_EQ(pool.Threads(), 4u);
    pool.Stop();
    EXPECT_EQ(pool.Threads(), 0u);
    EXPECT_EQ(pool.MinThreads(), 6u);
    EXPECT_EQ(pool.MaxThreads(), 4u);
}

TEST(ThreadPool, ThreadedJobsEndTheThreadsAboveALoweredMostOnceTheyAreDone) {
    Base::ThreadPool pool(8);
    Held held;
    for (int job = 0; job < 5; ++job)
        held.Post(pool);
    ASSERT_TRUE(Testing::WaitUntil([&] { return held.running == 5; }));
    pool.SetMaxThreads(2);
    EXPECT_EQ(pool.Threads(), 5u) << "busy threads finish their jobs";
    pool.SetMaxThreads(0);
    EXPECT_EQ(pool.MaxThreads(), 1u);
    held.go = true;
    ASSERT_TRUE(Testing::WaitUntil([&] { return pool.Threads() == 1; }));

    Held next;
    next.go = true;
    for (int job = 0; job < 4; ++job)
        next.Post(pool);
    ASSERT_TRUE(Testing::WaitUntil([&] { return next.done == 4; }));
    EXPECT_EQ(next.most, 1);
    EXPECT_EQ(pool.Threads(), 1u);
}

} // namespace
