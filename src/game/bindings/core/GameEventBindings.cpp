#include "game/bindings/Bindings.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

using EventKey = std::optional<std::string_view>;

GameEventHandler RegisterLuaEvent(GameEventManager& bus, std::string_view eventKey, const LuaFunction& func,
                                  const LuaTable& sender) {
    GameEventHandler call;
    if (func)
        call = Tether::ScriptCallback<void(const Value::List&)>{{func}};
    return bus.RegisterLuaEvent(eventKey, call, sender ? Value::Boxed(sender) : Value());
}

void SendEvent(GameEventManager& bus, EventKey eventKey, Rest args) {
    bus.SendEvent(eventKey, std::move(args.values));
}

void SendEventImmediately(GameEventManager& bus, EventKey eventKey, const Rest& args) {
    bus.SendEventImmediately(eventKey, args.values);
}

void Bind(Module& module) {
    Class<GameEventManager>(module, "GameEventManager")
        .Function<&GameEventManager::RegisterEvent>("RegisterEvent")
        .Function("RegisterLuaEvent", RegisterLuaEvent, Defaults(nullptr))
        .Function<&GameEventManager::RemoveEvent>("RemoveEvent")
        .Function<&GameEventManager::RemoveEventAll>("RemoveEventAll")
        .Function<&GameEventManager::Clear>("Clear")
        .Function("SendEvent", SendEvent)
        .Function("SendEventImmediately", SendEventImmediately)
        .Function<&GameEventManager::Tick>("Tick")
        .Variable<&GameEventManager::Instance>("Instance");
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
