/*
 * Puts the game's event bus into the global module for scripts. Functions that register or remove
 * handlers pass the key through Required and throw on nil, while the two that send hand the
 * optional key to the bus as it came.
 */
#include "game/bindings/Bindings.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

using EventKey = std::optional<std::string_view>;

/// Nil is mostly a misspelt constant, and all of those would share the empty name.
std::string_view Required(EventKey eventKey) {
    // Nil alone is refused; an empty string is a key like others and passes.
    if (!eventKey)
        throw ArgumentError("eventKey is null");
    return *eventKey;
}

GameEventHandler RegisterEvent(GameEventManager& bus, EventKey eventKey, GameEventHandler handler) {
    return bus.RegisterEvent(Required(eventKey), std::move(handler));
}

GameEventHandler RegisterLuaEvent(GameEventManager& bus, EventKey eventKey, const LuaFunction& func,
                                  const LuaTable& sender) {
    GameEventHandler call;
    // Without a function the handler stays empty, and the bus is still called with it. A sender
    // left out becomes an empty Value and not a boxed table.
    if (func)
        call = Tether::ScriptCallback<void(const Value::List&)>{{func}};
    return bus.RegisterLuaEvent(Required(eventKey), call, sender ? Value::Boxed(sender) : Value());
}

void RemoveEvent(GameEventManager& bus, EventKey eventKey, const GameEventHandler& handler) {
    bus.RemoveEvent(Required(eventKey), handler);
}

void RemoveEventAll(GameEventManager& bus, EventKey eventKey) {
    bus.RemoveEventAll(Required(eventKey));
}

void SendEvent(GameEventManager& bus, EventKey eventKey, Rest args) {
    // Rest is taken by value so that its list can be moved into the bus; the immediate variant
    // just lends its own.
    bus.SendEvent(eventKey, std::move(args.values));
}

void SendEventImmediately(GameEventManager& bus, EventKey eventKey, const Rest& args) {
    bus.SendEventImmediately(eventKey, args.values);
}

void Bind(Module& module) {
    Class<GameEventManager>(module, "GameEventManager")
        .Function("RegisterEvent", RegisterEvent)
        .Function("RegisterLuaEvent", RegisterLuaEvent, Defaults(nullptr))
        .Function("RemoveEvent", RemoveEvent)
        .Function("RemoveEventAll", RemoveEventAll)
        .Function<&GameEventManager::Clear>("Clear")
        .Function("SendEvent", SendEvent)
        .Function("SendEventImmediately", SendEventImmediately)
        .Function<&GameEventManager::Tick>("Tick")
        .Variable<&GameEventManager::Instance>("Instance");
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
