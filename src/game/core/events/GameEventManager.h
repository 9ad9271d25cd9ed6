#pragma once

#include "base/Event.h"
#include "base/Value.h"
#include "game/core/Prelude.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace Game {

using GameEventHandler = Delegate<void(const Value::List&)>;

/// The bus that carries named events, each with a list of values, between components and scripts.
///
/// A delivery calls the handlers that the name has at its start, from the last registered to the first,
/// leaving out any that is removed meanwhile. A handler's exception ends it and reaches the caller. Instance
/// and SendEvent may be called from any thread, everything else from the main thread only.
class GameEventManager {
public:
    static const std::shared_ptr<GameEventManager>& Instance();

    /// Returns the handler, for RemoveEvent. One that is registered twice runs twice; an empty one is
    /// refused.
    GameEventHandler RegisterEvent(std::string_view eventKey, GameEventHandler handler);

    /// Registers a new handler, equal only to itself, that calls a script's function with the event's values.
    /// A sender other than Null goes before them.
    GameEventHandler RegisterLuaEvent(std::string_view eventKey, GameEventHandler func, Value sender = {});

    /// Removes the earliest equal registration, if there is one.
    void RemoveEvent(std::string_view eventKey, const GameEventHandler& handler);
    void RemoveEventAll(std::string_view eventKey);

    /// Forgets every handler. Queued events stay queued, and a delivery under way runs to its end.
    void Clear();
    /// Forgets every handler and every queued event. The engine's shutdown calls it, since both belong to
    /// objects of that run, and a later start, as in tests, begins with none.
    void Reset();

    /// Queues the event for the next Tick. A script may leave the name out, which only logs a warning.
    void SendEvent(std::optional<std::string_view> eventKey, Value::List args = {});
    void SendEventImmediately(std::optional<std::string_view> eventKey, const Value::List& args = {});

    /// Delivers what was queued before this call. Events that an exception leaves over wait for the tick
    /// after next.
    void Tick();

private:
    struct EventParams {
        std::string msg;
        Value::List arg;
    };
    using Handlers = Event<void(const Value::List&)>;

    Handlers* Find(std::string_view eventKey);

    std::map<std::string, Handlers, std::less<>> mEventHandle;
    std::deque<EventParams> qlist;
    std::mutex m_sendingMutex;
    std::deque<EventParams> qlist0;
};

} // namespace Game
