/*
 * Stores handlers by event name and delivers events either at once or through a queue. Any thread
 * may append to qlist0 under the mutex; Tick swaps it with qlist, which belongs to the main
 * thread, and sends each event through the same path as an immediate one. The mutex guards only
 * qlist0, not the handler map.
 */
#include "game/core/events/GameEventManager.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "engine/host/Frame.h"

namespace Game {
namespace {

constexpr std::string_view kNoEventKey = "GameEventManager SendEvent : find no eventKey ...";

struct Bus {
    std::shared_ptr<GameEventManager> instance = std::make_shared<GameEventManager>();
};

const FrameHook resetAtShutdown(FrameStage::Shutdown, [] { GameEventManager::Instance()->Reset(); });

} // namespace

const std::shared_ptr<GameEventManager>& GameEventManager::Instance() {
    return NeverDestroyed<Bus>().instance;
}

GameEventHandler GameEventManager::RegisterEvent(std::string_view eventKey, GameEventHandler handler) {
    if (handler)
        mEventHandle[std::string(eventKey)].Add(handler);
    else
        Log::Error("GameEventManager RegisterEvent : handler is null ... ");
    return handler;
}

GameEventHandler GameEventManager::RegisterLuaEvent(std::string_view eventKey, GameEventHandler func,
                                                    Value sender) {
    if (!func) {
        Log::Error(Format("GameEventManager RegisterLuaEvent : {0}   luafunction is null ...", eventKey));
        return nullptr;
    }
    // The wrapper is what gets registered, so the caller must keep the returned handler: passing
    // func to RemoveEvent would not match it.
    return RegisterEvent(eventKey, [func, sender](const Value::List& args) {
        if (sender.IsNull())
            return func(args);
        // The handlers of a delivery share args, so the sender goes into a copy: (1, 2) becomes
        // (sender, 1, 2).
        Value::List withSender = args;
        withSender.insert(withSender.begin(), sender);
        func(withSender);
    });
}

void GameEventManager::RemoveEvent(std::string_view eventKey, const GameEventHandler& handler) {
    if (Handlers* handlers = Find(eventKey))
        handlers->RemoveFirst(handler);
}

void GameEventManager::RemoveEventAll(std::string_view eventKey) {
    // The entry stays in the map without handlers, so a delivery running on it keeps a valid
    // object.
    if (Handlers* handlers = Find(eventKey))
        handlers->Clear();
}

void GameEventManager::Clear() {
    // The map is empty before the first handler dies, since what a handler holds may unregister others.
    const auto dropped = std::exchange(mEventHandle, {});
}

void GameEventManager::Reset() {
    {
        const std::lock_guard lock(m_sendingMutex);
        qlist0.clear();
    }
    qlist.clear();
    Clear();
}

void GameEventManager::SendEvent(std::optional<std::string_view> eventKey, Value::List args) {
    if (!eventKey)
        return Log::Warning(kNoEventKey);
    const std::lock_guard lock(m_sendingMutex);
    qlist0.push_back({std::string(*eventKey), std::move(args)});
}

void GameEventManager::SendEventImmediately(std::optional<std::string_view> eventKey,
                                            const Value::List& args) {
    if (!eventKey)
        return Log::Warning(kNoEventKey);
    if (const Handlers* handlers = Find(*eventKey))
        handlers->ForEachReversed([&](const GameEventHandler& handler) { handler(args); });
}

void GameEventManager::Tick() {
    {
        // The lock covers only the swap, so handlers may call SendEvent, which takes the same
        // mutex; what they queue waits for a later tick.
        const std::lock_guard lock(m_sendingMutex);
        // An event that an exception left in qlist moves to qlist0 here, and the following tick
        // delivers it.
        qlist.swap(qlist0);
    }
    while (!qlist.empty()) {
        // Taken off the queue before delivery, so an event whose handler throws is not sent again.
        const EventParams event = std::move(qlist.front());
        qlist.pop_front();
        SendEventImmediately(event.msg, event.arg);
    }
}

GameEventManager::Handlers* GameEventManager::Find(std::string_view eventKey) {
    const auto found = mEventHandle.find(eventKey);
    return found == mEventHandle.end() ? nullptr : &found->second;
}

} // namespace Game
