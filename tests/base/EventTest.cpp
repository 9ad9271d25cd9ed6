/*
 * Checks delegates, the events that hold lists of them, and the log, whose listeners are such an
 * event. An entry can be removed by an equal delegate or through the connection that adding it
 * returned. The tests dwell on changes made while a call is running: handlers that remove, add or
 * destroy, and listeners that log or throw.
 */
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

void Nothing() {}

// Holds only if both ways of removing by value compile for the type.
template <class Callable>
concept RemovableByValue = requires(Event<void()>& event, const Callable& callable) {
    event -= callable;
    event.Remove(callable);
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
    // The event lives on the heap so that a handler can destroy it in the middle of its own
    // delivery.
    auto event = std::make_unique<Event<void()>>();
    std::string calls;
    // It has a name so that the same delegate can be both added and removed.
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
    // A removed entry is skipped at once, an added one is not called in the delivery under way,
    // and the rest are still called after the event is gone.
    EXPECT_EQ(calls, "first last");
}

TEST(Event, AConnectionRemovesExactlyTheEntryThatWasAdded) {
    Event<void(int)> event;
    Counter counter;
    std::string calls;
    Connection first = event.Add({&counter, &Counter::Add});
    event += [&](int) { calls += "lambda "; };
    const Connection lambda = event.Add([&](int) { calls += "removed "; });
    // This entry equals the first. Once first and lambda are disconnected, it and the "lambda "
    // handler remain, so event(2) adds 2 once and the size is 2.
    event += {&counter, &Counter::Add};
    EXPECT_TRUE(first.Disconnect()) << "an equal entry that was added later stays";
    EXPECT_FALSE(first.Disconnect());
    EXPECT_FALSE(first.Connected());
    Connection(lambda).Disconnect();
    EXPECT_FALSE(lambda.Connected()) << "copies name one entry";
    event(2);
    EXPECT_EQ(calls, "lambda ");
    EXPECT_EQ(counter.total, 2);
    EXPECT_EQ(event.Size(), 2u);
}

TEST(Event, AScopedConnectionEndsWithItsScopeAndOutlivesItsEvent) {
    auto event = std::make_unique<Event<void()>>();
    int calls = 0;
    {
        const ScopedConnection scoped = event->Add([&] { ++calls; });
        (*event)();
        // The list moves out and back while the connection holds. The two calls inside the scope
        // count, and the one after it does not.
        Event<void()> moved = std::move(*event);
        EXPECT_TRUE(scoped.Connected()) << "the entry moves with its list";
        *event = std::move(moved);
        (*event)();
    }
    (*event)();
    EXPECT_EQ(calls, 2);

    // The connection now outlives the event, so it must answer without touching the destroyed
    // list.
    ScopedConnection survivor = event->Add([&] { ++calls; });
    event.reset();
    EXPECT_FALSE(survivor.Connected());
    EXPECT_FALSE(survivor.Disconnect());
}

TEST(Event, RemovingWhatWasNeverAddedIsAnErrorInADebugBuild) {
    // A capturing lambda converts to a delegate that equals no entry, so removing one by value does not
    // compile.
    int calls = 0;
    const auto lambda = [&calls] { ++calls; };
    static_assert(!RemovableByValue<decltype(lambda)>);
    static_assert(RemovableByValue<decltype(&Nothing)>);

    Event<void(int)> event;
    Counter counter;
    event += {&counter, &Counter::Add};
    EXPECT_FALSE(event.Remove({&counter, &Counter::Subtract})) << "Remove only answers";
    // This takes out the only entry, so the same removal below finds nothing.
    event -= {&counter, &Counter::Add};
    event -= nullptr;
    if (kChecksEventMisuse)
        EXPECT_THROW((event -= {&counter, &Counter::Add}), ArgumentError);
    else
        EXPECT_NO_THROW((event -= {&counter, &Counter::Add})) << "a build with NDEBUG lets it pass";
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
    // The listener hears neither its own line nor the report of its error, or there would be a
    // "heard heard a". The error is logged and does not reach the caller of Warning.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("a", "heard a", "listener failed"));
}

TEST(Log, AGuardedCallTakesErrorsOfAnyType) {
    Testing::LogCapture log;
    EXPECT_FALSE(Guarded([] { throw Error("an exception"); }));
    EXPECT_FALSE(Guarded([] { throw 42; }));
    EXPECT_TRUE(Guarded([] {}));
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("an exception", "a call failed with an error of unknown type"));
}

TEST(Log, WhatRunsAfterTheListenersIsHeardBeforeTheLineReturns) {
    Testing::LogCapture log;
    std::vector<std::string> heard;
    const Delegate<void(LogLevel, std::string_view)> listener = [&](LogLevel, std::string_view text) {
        heard.emplace_back(text);
        // Without this condition "after a", which the listener also hears, would ask for another
        // line each time.
        if (text == "a")
            Log::AfterListeners([] { Log::Info("after a"); });
    };
    Log::Listeners() += listener;
    Log::Info("a");
    heard.emplace_back("returned");
    // No line is being delivered here, so the call runs straight away.
    Log::AfterListeners([] { Log::Info("at once"); });
    Log::Listeners() -= listener;
    EXPECT_THAT(heard, testing::ElementsAre("a", "after a", "returned", "at once"));
}

} // namespace
