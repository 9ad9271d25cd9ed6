#pragma once

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"
#include "runtime/tether/LuaFunction.h"

namespace Engine::UI {
class InputField;
}

namespace Game {

/// Calls script functions with the text of its object's input field, until Release or its own destruction.
/// Without such a field it logs an error.
class UILuaEvent final : public Behaviour {
public:
    void InputOnValueChange(const Tether::LuaFunction& func);
    /// At the end of an edit.
    void InputOnSubmit(const Tether::LuaFunction& func);
    void Release();

private:
    using TextEvent = Event<void(const std::string&)>;

    struct Attached {
        Handle<UI::InputField> field;
        TextEvent UI::InputField::*event;
        TextEvent::Handler listener;
    };

    void OnDestroy() override { Release(); }
    void Attach(TextEvent UI::InputField::*event, const Tether::LuaFunction& func);

    std::vector<Attached> functions;
};

} // namespace Game
