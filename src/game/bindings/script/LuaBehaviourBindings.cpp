/*
 * Binds LuaBehaviour, with its click and event listener calls, for scripts.
 */
#include "game/bindings/Bindings.h"
#include "game/script/components/LuaBehaviour.h"

namespace Game {
namespace {

template <class EventType>
void AddEventListener(LuaBehaviour& self, Handle<SceneObject> go, LuaFunction luafunc, EventType eventType) {
    // Instantiated for two event types, a name and an enum value, which scripts reach under one
    // function name. The last argument's type selects the overload.
    self.AddEventListener(go, luafunc, eventType);
}

void Bind(Module& module) {
    Class<LuaBehaviour, Behaviour>(module, "LuaBehaviour")
        .Function<&LuaBehaviour::AddClick>("AddClick")
        .Function("AddEventListener", AddEventListener<std::string_view>)
        .Function("AddEventListener", AddEventListener<UI::EventTriggerType>)
        .Function<&LuaBehaviour::RemoveEventListener>("RemoveEventListener")
        .Function<&LuaBehaviour::RemoveClick>("RemoveClick")
        .Function<&LuaBehaviour::ClearClick>("ClearClick");
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
