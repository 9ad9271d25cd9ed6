/*
 * Hooks script functions to the text events of the input field on the same object, and unhooks
 * them in Release.
 */
#include "game/script/components/UILuaEvent.h"

#include "base/Log.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<UILuaEvent, Behaviour> registered("UILuaEvent");

} // namespace

void UILuaEvent::InputOnValueChange(const Tether::LuaFunction& func) {
    Attach(&UI::InputField::onValueChanged, func);
}

void UILuaEvent::InputOnSubmit(const Tether::LuaFunction& func) {
    Attach(&UI::InputField::onEndEdit, func);
}

// The member pointer picks the event, so one body serves both kinds and Release can find the same
// event again.
void UILuaEvent::Attach(TextEvent UI::InputField::*event, const Tether::LuaFunction& func) {
    const auto field = Owner().GetComponent<UI::InputField>();
    if (!field)
        return Log::Error("Can not find \"input\" script ... ");
    const TextEvent::Handler listener = [func](const std::string& text) { func.Call(text); };
    (*field).*event += listener;
    functions.push_back({field, event, listener});
}

void UILuaEvent::Release() {
    // The list is emptied first, which makes a second Release harmless; fields that are gone are
    // skipped.
    for (const auto& [field, event, listener] : std::exchange(functions, {})) {
        if (field)
            (*field).*event -= listener;
    }
}

} // namespace Game
