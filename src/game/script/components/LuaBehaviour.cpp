/*
 * Links a scene object to the global Lua table that bears its name, and hooks script functions to
 * buttons and event triggers. OnCreate fills the table's fields and runs "Awake"; later messages
 * go through Call, which passes the object's name and the function's name on each time. AddClick
 * and Listen keep the very callback they attach, since ClearClick must hand it back to detach it.
 * OnDestroy does that before it calls the script's own "OnDestroy".
 */
#include "game/script/components/LuaBehaviour.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/types/RegisterType.h"
#include "game/script/Calls.h"
#include "game/script/LuaScriptMgr.h"

namespace Game {
namespace {

using Tether::LuaFunction;
using UI::EventTriggerType;

const RegisterType<LuaBehaviour, Behaviour> registered("LuaBehaviour");

// The match is exact, so "Click" gives nothing, and Listen then attaches no callback.
std::optional<EventTriggerType> EventNamed(std::string_view name) {
    if (name == "click")
        return EventTriggerType::PointerClick;
    if (name == "drag")
        return EventTriggerType::Drag;
    return std::nullopt;
}

} // namespace

void LuaBehaviour::Describe(TypeBuilder<LuaBehaviour>& type) {
    type.Message<&LuaBehaviour::OnClick>("OnClick").Message<&LuaBehaviour::OnClickEvent>("OnClickEvent");
}

void LuaBehaviour::OnCreate() {
    Tether::LuaState* const state = LuaScriptMgr::GetMainState();
    // Without a main state the table stays empty, so a missing state and a missing table end in
    // the same exception.
    const Tether::LuaTable table = state ? state->GetTable(Name(), false) : Tether::LuaTable();
    if (!table)
        throw Tether::LuaException(Format("Lua table {0} not exists", Name()));
    const Handle<SceneObject> owner = Owner();
    // The fields are set before "Awake" runs, so the script can already read them there.
    table.Set("gameObject", owner);
    table.Set("transform", owner->GetComponent<UI::RectTransform>());
    table.Set("script", Handle<LuaBehaviour>(this));
    Call("Awake", {owner});
}

void LuaBehaviour::OnDestroy() {
    ClearClick();
    Call("OnDestroy");
}

void LuaBehaviour::OnClick() {
    Call("OnClick");
}

void LuaBehaviour::OnClickEvent(const Value& clicked) {
    Call("OnClick", {clicked});
}

void LuaBehaviour::Call(std::string_view function, const Value::List& args) const {
    Util::CallMethod(Name(), function, args);
}

void LuaBehaviour::AddClick(const Handle<SceneObject>& go, const LuaFunction& luafunc) {
    // The test comes first, so an empty handle is never dereferenced; it ends as a null button and
    // a quiet return.
    const Handle<UI::Button> button = go && luafunc ? go->GetComponent<UI::Button>() : nullptr;
    if (!button)
        return;
    const Action listener = [luafunc, go] { luafunc.Call(go); };
    // The entry is made before the button is touched, so a second function for the same object
    // throws and leaves the button's listeners as they were.
    if (!buttons.emplace(go->InstanceId(), Click{button, listener}).second)
        throw ArgumentError(Format("{0} has a click function already", go->Name()));
    button->onClick += listener;
}

void LuaBehaviour::RemoveClick(const Handle<SceneObject>& go) {
    if (!go)
        return;
    // Taking the node out keeps its button and listener alive for Detach. For an object without an
    // entry the node is empty and nothing happens.
    if (const auto click = buttons.extract(go->InstanceId()))
        click.mapped().Detach();
}

void LuaBehaviour::Click::Detach() const {
    if (button)
        button->onClick -= listener;
}

void LuaBehaviour::AddEventListener(const Handle<SceneObject>& go, const LuaFunction& luafunc,
                                    std::string_view eventType) {
    Listen(go, luafunc, EventNamed(eventType));
}

void LuaBehaviour::AddEventListener(const Handle<SceneObject>& go, const LuaFunction& luafunc,
                                    EventTriggerType eventType) {
    Listen(go, luafunc, eventType);
}

void LuaBehaviour::Listen(const Handle<SceneObject>& go, const LuaFunction& luafunc,
                          std::optional<EventTriggerType> type) {
    if (!go)
        return Log::Error("LuaBehaviour AddEventListener : gameObject is nil ... ");
    if (!luafunc)
        return Log::Error("LuaBehaviour AddEventListener : lua function is nil ... ");
    const auto trigger = go->GetOrAddComponent<UI::EventTrigger>();
    // An unknown event name gets this far, so the object has its trigger by now, but no callback.
    if (!type)
        return;
    const UI::EventTrigger::Callback callback = [luafunc](const std::shared_ptr<UI::EventData>& data) {
        luafunc.Call(data);
    };
    trigger->AddEntry(*type, callback);
    luaFunctions.push_back({trigger, *type, callback});
}

void LuaBehaviour::RemoveEventListener(const Handle<SceneObject>& go) {
    if (const auto trigger = go ? go->GetComponent<UI::EventTrigger>() : nullptr)
        trigger->ClearEntries();
}

void LuaBehaviour::ClearClick() {
    // Both containers are emptied before the detaching starts, so a call that came back here
    // meanwhile would find nothing left to detach twice.
    for (const auto& [id, click] : std::exchange(buttons, {}))
        click.Detach();
    for (const Entry& entry : std::exchange(luaFunctions, {})) {
        if (entry.trigger)
            entry.trigger->RemoveEntry(entry.type, entry.callback);
    }
}

} // namespace Game
