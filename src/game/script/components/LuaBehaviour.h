#pragma once

#include "engine/canvas/events/EventTrigger.h"
#include "game/core/Prelude.h"
#include "runtime/tether/LuaFunction.h"

#include <unordered_map>

namespace Engine::UI {
class Button;
}

namespace Game {

/// Ties its object to the global script table of the same name. It fills in the table's "gameObject",
/// "transform" (for a rectangle transform only) and "script", and calls its "Awake", "Start", "OnEnable",
/// "OnDisable", "OnClick" and "OnDestroy", without a self; one that is missing is logged.
///
/// It also attaches script functions to buttons and pointer events, until ClearClick or its own destruction.
class LuaBehaviour final : public Behaviour {
public:
    static void Describe(TypeBuilder<LuaBehaviour>& type);

    /// Messages for a scene's buttons.
    void OnClick();
    void OnClickEvent(const Value& clicked);

    /// The function gets the object. Nothing without the object, its button or the function; throws
    /// ArgumentError for an object that has one already.
    void AddClick(const Handle<SceneObject>& go, const Tether::LuaFunction& luafunc);
    void RemoveClick(const Handle<SceneObject>& go);

    /// The function gets the event's data. Of texts, only "click" and "drag" name an event.
    void AddEventListener(const Handle<SceneObject>& go, const Tether::LuaFunction& luafunc,
                          std::string_view eventType);
    void AddEventListener(const Handle<SceneObject>& go, const Tether::LuaFunction& luafunc,
                          UI::EventTriggerType eventType);
    /// Empties the object's event trigger, of the entries of others too.
    void RemoveEventListener(const Handle<SceneObject>& go);

    /// Detaches and releases every function.
    void ClearClick();

private:
    struct Click {
        Handle<UI::Button> button;
        Action listener;

        void Detach() const;
    };

    struct Entry {
        Handle<UI::EventTrigger> trigger;
        UI::EventTriggerType type;
        UI::EventTrigger::Callback callback;
    };

    void OnCreate() override;
    void OnStart() override { Call("Start"); }
    void OnEnable() override { Call("OnEnable"); }
    void OnDisable() override { Call("OnDisable"); }
    void OnDestroy() override;

    void Call(std::string_view function, const Value::List& args = {}) const;
    void Listen(const Handle<SceneObject>& go, const Tether::LuaFunction& luafunc,
                std::optional<UI::EventTriggerType> type);

    /// By the object's instance id.
    std::unordered_map<int, Click> buttons;
    std::vector<Entry> luaFunctions;
};

} // namespace Game
