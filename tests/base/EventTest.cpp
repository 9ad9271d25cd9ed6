#include "base/Event.h"
#include "base/Log.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace Base;

namespace {

struct Counter {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Delegate, ComparesByReceiverAndFunction) {
    using Handler = Delegate<void(int)>;
    Counter a, b;
    EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Subtract));
    EXPECT_THROW(Handler()(1), NullError);
}

TEST(Event, MayBeChangedAndDestroyedDuringDelivery) {
    auto event = std::make_unique<Event<void()>>();
    std::string calls;
    const Action removed = [&] { calls += "removed "; };
    *event += [&] {
        calls += "first ";
        *event -= removed;
        *event += [&] { calls += "added "; };
        event.reset();
    };
    *event += removed;
    *event += [&] { calls += "last"; };
    (*event)();
    EXPECT_EQ(calls, "first last");
}

TEST(Log, AListenerMayLogAndFail) {
    Testing::LogCapture log;
    const Delegate<void(LogLevel, std::string_view)> listener = [](LogLevel, std::string_view text) {
        Log::Info("heard " + std::string(text));
        throw Error("listener failed");
    };
    Log::Listeners() += listener;
    Log::Warning("a");
    Log::Listeners() -= listener;
    EXPECT_THAT(log.Lines(), testing::ElementsAre("a", "heard a", "listener failed"));
}

TEST(Log, WhatRunsAfterTheListenersIsHeardBeforeTheLineReturns) {
    Testing::LogCapture log;
    std::vector<std::string> heard;
    const Delegate<void(LogLevel, std::string_view)> listener = [&](LogLevel, std::string_view text) {
        heard.emplace_back(text);
        if (text == "a")
            Log::AfterListeners([] { Log::Info("after a"); });
    };
    Log::Listeners() += listener;
    Log::Info("a");
    heard.emplace_back("returned");
    Log::AfterListeners([] { Log::Info("at once"); });
    Log::Listeners() -= listener;
    EXPECT_THAT(heard, testing::ElementsAre("a", "after a", "returned", "at once"));
}

} // namespace
