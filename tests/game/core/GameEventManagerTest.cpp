/*
 * Exercises an event bus that calls handlers at once or queues events until a tick. The fixture's
 * handlers append a letter to one shared string, so the order of calls can be read off as text.
 * The last test uses the shared instance instead, sending from four threads while the main thread
 * ticks.
 */
#include "game/core/events/GameEventManager.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace Game {
namespace {

class GameEventManagerTest : public testing::Test {
protected:
    /// Registers a handler of "E" that notes its letter, then acts.
    GameEventHandler Register(
        char letter, Action then = [] {}) {
        return bus.RegisterEvent("E", [this, letter, then](const Value::List&) {
            calls += letter;
            then();
        });
    }

    std::string Deliver() {
        bus.SendEventImmediately("E");
        // Empties the record as it is read, so each delivery is judged alone.
        return std::exchange(calls, "");
    }

    GameEventManager bus;
    std::string calls;
};

TEST_F(GameEventManagerTest, CallsTheLatestFirstAndRemovesTheEarliestOfEqualHandlers) {
    const auto a = Register('a');
    Register('b');
    bus.RegisterEvent("E", a);
    // The order of registration is a, b, a and the latest runs first. Removing a drops the first
    // of the two, which leaves b, a and so "ab".
    EXPECT_EQ(Deliver(), "aba");
    bus.RemoveEvent("E", a);
    EXPECT_EQ(Deliver(), "ab");
}

TEST_F(GameEventManagerTest, ChangesDuringADeliveryNeitherRepeatNorSkipAHandler) {
    Register('a', [&] { bus.RemoveEventAll("E"); });
    const auto b = Register('b');
    Register('c', [&] {
        bus.RemoveEvent("E", b);
        Register('d');
    });
    // The handler c runs first, takes b out before its turn and adds d, which has to wait for the
    // next delivery. Then a empties the list, d included, so the second delivery is silent.
    EXPECT_EQ(Deliver(), "ca");
    EXPECT_EQ(Deliver(), "");

    Register('e');
    Register('f', [&] { bus.Clear(); });
    // Unlike a single removal, Clear lets the running delivery go on to e.
    EXPECT_EQ(Deliver(), "fe");
    EXPECT_EQ(Deliver(), "");
}

TEST_F(GameEventManagerTest, WhatAHandlerSendsOrItsFailureLeavesWaitsForALaterTick) {
    bus.RegisterEvent("E", [&](const Value::List& args) {
        calls += args[0].AsString();
        if (calls == "1")
            bus.SendEvent("E", {"4"});
        if (calls == "12")
            throw Error("failed");
    });
    for (const char* number : {"1", "2", "3"})
        bus.SendEvent("E", {number});
    EXPECT_THROW(bus.Tick(), Error);
    bus.Tick();
    // The first tick stops at the throw on 2, with 4 queued by handler 1 and 3 still undelivered.
    // The next tick brings 4 and the one after it 3.
    EXPECT_EQ(calls, "124");
    bus.Tick();
    EXPECT_EQ(calls, "1243");
}

TEST_F(GameEventManagerTest, AScriptHandlerGetsItsSenderFirst) {
    std::vector<Value::List> seen;
    const GameEventHandler func = [&](const Value::List& args) { seen.push_back(args); };
    bus.RegisterLuaEvent("E", func);
    bus.RegisterLuaEvent("E", func, "self");
    bus.RemoveEvent("E", func);
    bus.SendEventImmediately("E", {7});
    EXPECT_EQ(seen, (std::vector<Value::List>{{"self", 7}, {7}}));
}

TEST_F(GameEventManagerTest, RefusesAMissingHandlerOrName) {
    Testing::LogCapture log;
    EXPECT_FALSE(bus.RegisterEvent("E", nullptr));
    EXPECT_FALSE(bus.RegisterLuaEvent("E", nullptr));
    bus.SendEvent(std::nullopt);
    bus.SendEventImmediately(std::nullopt);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 4u);
}

TEST(GameEventManagerThreaded, EventsSentDuringTicksAllArriveInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 5000;
    // Holds the number expected next from each sender. It needs no lock, because handlers run
    // inside Tick on this thread.
    std::vector<int> next(kThreads);
    int received = 0;
    GameEventManager::Instance()->RegisterEvent("E", [&](const Value::List& args) {
        EXPECT_EQ(args[1].AsInt(), next[args[0].AsInt()]++);
        ++received;
    });

    std::atomic<int> finished = 0;
    std::vector<std::jthread> senders;
    for (int thread = 0; thread < kThreads; ++thread) {
        senders.emplace_back([&, thread] {
            for (int number = 0; number < kEach; ++number)
                GameEventManager::Instance()->SendEvent("E", {thread, number});
            ++finished;
        });
    }
    while (finished < kThreads)
        GameEventManager::Instance()->Tick();
    // The last events may arrive after the loop's final tick has taken its share. A sender counts
    // itself finished after its last send, so one more tick gets the rest.
    GameEventManager::Instance()->Tick();
    EXPECT_EQ(received, kThreads * kEach);
}

} // namespace
} // namespace Game
