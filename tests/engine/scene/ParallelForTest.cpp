#include "engine/scene/routines/ParallelFor.h"

#include "support/engine/EngineTest.h"

#include <atomic>
#include <numeric>

using namespace Engine;

TEST(ParallelForThreaded, RunsEveryIndexOnceAfterItsDependency) {
    for (int batch : {1, 7, 1000}) {
        std::vector<int> first(1000), second(1000);
        const JobHandle filled = ParallelFor(1000, batch, [&](int index) { first[index] = index; });
        const JobHandle doubled = ParallelFor(
            1000, batch, [&](int index) { second[index] = first[index] * 2; }, filled);
        doubled.Complete();
        EXPECT_TRUE(filled.IsCompleted());
        EXPECT_EQ(std::accumulate(second.begin(), second.end(), 0), 999 * 1000) << batch;
    }
    EXPECT_TRUE(JobHandle().IsCompleted());
    ParallelFor(0, 1, [](int) { FAIL(); }).Complete();
}

TEST(ParallelForThreaded, PassesOnTheFirstFailureAndSkipsWhatDependsOnIt) {
    std::atomic<int> ran = 0;
    const JobHandle failing = ParallelFor(100, 10, [&](int index) {
        ++ran;
        if (index == 42)
            throw StateError("forty-two");
    });
    const JobHandle after = ParallelFor(
        10, 1, [&](int) { ++ran; }, failing);
    EXPECT_THROW(after.Complete(), StateError);
    EXPECT_THROW(failing.Complete(), StateError);
    // The failing batch of ten ends at its failure, and nothing after the loop runs.
    EXPECT_EQ(ran, 93);
    EXPECT_THROW(ParallelFor(1, 0, [](int) {}), ArgumentError);
}
