/*
 * Exposes UI input to scripts under "Engine.UI": event data, the event system and triggers, and
 * the controls built on Selectable. BindEvents covers what an event carries and who handles it,
 * and BindControls covers buttons, toggles and input fields, which report back to scripts through
 * bound events. Base types are registered ahead of the types that name them, as EventData is
 * before MoveEvent and PointerEvent, and Selectable before the controls.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/text/Text.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

using namespace UI;

void BindEvents(Module& module) {
    // used is the one event member scripts can write. The members that MoveEvent and PointerEvent
    // add are read-only, so a handler can mark an event as used but cannot assign new values to
    // the rest.
    Class<EventData>(module, "EventData").Variable<&EventData::used>("used");

    Enum<MoveDirection>(module, "MoveDirection",
                        {{"Left", MoveDirection::Left},
                         {"Up", MoveDirection::Up},
                         {"Right", MoveDirection::Right},
                         {"Down", MoveDirection::Down},
                         {"None", MoveDirection::None}});
    Class<MoveEvent, EventData>(module, "MoveEvent")
        .ReadOnly<&MoveEvent::vector>("vector")
        .ReadOnly<&MoveEvent::direction>("direction");

    Record<UIHit>(module, "UIHit").Variable<&UIHit::object>("object").Variable<&UIHit::canvas>("canvas");
    Enum<PointerButton>(
        module, "PointerButton",
        {{"Left", PointerButton::Left}, {"Right", PointerButton::Right}, {"Middle", PointerButton::Middle}});
    // The current state and the state at press time are separate entries: position and hit beside
    // pressPosition and pressHit. A script can compare them to see how far the pointer has moved
    // since the press.
    Class<PointerEvent, EventData>(module, "PointerEvent")
        .ReadOnly<&PointerEvent::pointerId>("pointerId")
        .ReadOnly<&PointerEvent::button>("button")
        .ReadOnly<&PointerEvent::position>("position")
        .ReadOnly<&PointerEvent::delta>("delta")
        .ReadOnly<&PointerEvent::pressPosition>("pressPosition")
        .ReadOnly<&PointerEvent::scrollDelta>("scrollDelta")
        .ReadOnly<&PointerEvent::hit>("hit")
        .ReadOnly<&PointerEvent::pressHit>("pressHit")
        .ReadOnly<&PointerEvent::pressTarget>("pressTarget")
        .ReadOnly<&PointerEvent::dragTarget>("dragTarget")
        .ReadOnly<&PointerEvent::dragging>("dragging")
        .ReadOnly<&PointerEvent::clickCount>("clickCount");

    // The strings are the script's spelling of each trigger type. A new enumerator stays
    // unreachable by name from scripts until it gets a pair here.
    Enum<EventTriggerType>(module, "EventTriggerType",
                           {{"PointerEnter", EventTriggerType::PointerEnter},
                            {"PointerExit", EventTriggerType::PointerExit},
                            {"PointerDown", EventTriggerType::PointerDown},
                            {"PointerUp", EventTriggerType::PointerUp},
                            {"PointerClick", EventTriggerType::PointerClick},
                            {"PotentialDrag", EventTriggerType::PotentialDrag},
                            {"BeginDrag", EventTriggerType::BeginDrag},
                            {"Drag", EventTriggerType::Drag},
                            {"EndDrag", EventTriggerType::EndDrag},
                            {"Drop", EventTriggerType::Drop},
                            {"Scroll", EventTriggerType::Scroll},
                            {"UpdateSelected", EventTriggerType::UpdateSelected},
                            {"Select", EventTriggerType::Select},
                            {"Deselect", EventTriggerType::Deselect},
                            {"Move", EventTriggerType::Move},
                            {"Submit", EventTriggerType::Submit},
                            {"Cancel", EventTriggerType::Cancel}});
    Class<EventTrigger, Behaviour>(module, "EventTrigger")
        .Function<&EventTrigger::AddEntry>("AddEntry")
        .Function<&EventTrigger::ClearEntries>("ClearEntries");

    // The default for IsPointerOverObject is computed once, when BindEvents runs, so a call with
    // no argument asks about the pointer id of the left button. A touch or another button needs
    // its id passed in. Assigning selected runs SetSelected, while firstSelected is a plain field.
    Class<EventSystem, Behaviour>(module, "EventSystem")
        .Function<&EventSystem::RaycastAll>("RaycastAll")
        .Function<&EventSystem::IsPointerOverObject>("IsPointerOverObject",
                                                     Defaults(PointerEvent::IdOf(PointerButton::Left)))
        .Variable<&EventSystem::Current>("current")
        .Variable<&EventSystem::Selected, &EventSystem::SetSelected>("selected")
        .Variable<&EventSystem::firstSelected>("firstSelected")
        .Variable<&EventSystem::sendNavigationEvents>("sendNavigationEvents")
        .Variable<&EventSystem::dragThreshold>("dragThreshold");
}

void BindControls(Module& module) {
    // Button, Toggle and InputField name this class as their base, so the colours, interactable
    // and Select are bound once here and not repeated on each control. isUsable is a getter, so
    // scripts write interactable and read isUsable.
    Class<Selectable, Behaviour>(module, "Selectable")
        .Function<&Selectable::Select>("Select")
        .Variable<&Selectable::IsUsable>("isUsable")
        .Variable<&Selectable::interactable>("interactable")
        .Variable<&Selectable::targetGraphic>("targetGraphic")
        .Variable<&Selectable::normalColor>("normalColor")
        .Variable<&Selectable::highlightedColor>("highlightedColor")
        .Variable<&Selectable::pressedColor>("pressedColor")
        .Variable<&Selectable::disabledColor>("disabledColor");

    // Scripts can call Press on the button as well as listen to onClick.
    Class<Button, Selectable>(module, "Button")
        .Function<&Button::Press>("Press")
        .Event<&Button::onClick>("onClick");

    // There are two ways to change the state. Assigning isOn runs SetOn, and SetOnWithoutNotify is
    // a separate call, so choose between them with the listeners of onValueChanged in mind.
    Class<Toggle, Selectable>(module, "Toggle")
        .Function<&Toggle::SetOnWithoutNotify>("SetOnWithoutNotify")
        .Variable<&Toggle::IsOn, &Toggle::SetOn>("isOn")
        .Variable<&Toggle::graphic>("graphic")
        .Event<&Toggle::onValueChanged>("onValueChanged");

    // Registered before InputField, whose contentType is a plain writable field.
    Enum<ContentType>(module, "ContentType",
                      {{"Standard", ContentType::Standard},
                       {"Digits", ContentType::Digits},
                       {"Password", ContentType::Password}});
    // Assigning text runs SetText. isEditing cannot be assigned, and the calls offered for
    // starting and ending an edit are BeginEdit and EndEdit. The two events are separate, so a
    // script can follow changes to the value or wait for the edit to end.
    Class<InputField, Selectable>(module, "InputField")
        .Function<&InputField::BeginEdit>("BeginEdit")
        .Function<&InputField::EndEdit>("EndEdit")
        .Variable<&InputField::GetText, &InputField::SetText>("text")
        .Variable<&InputField::IsEditing>("isEditing")
        .Variable<&InputField::textComponent>("textComponent")
        .Variable<&InputField::placeholder>("placeholder")
        .Variable<&InputField::characterLimit>("characterLimit")
        .Variable<&InputField::contentType>("contentType")
        .Event<&InputField::onValueChanged>("onValueChanged")
        .Event<&InputField::onEndEdit>("onEndEdit");
}

// Events are handed over before controls, since objects in one file are constructed in the order
// they are written.
const Bindings eventBindings("Engine.UI", BindEvents);
const Bindings controlBindings("Engine.UI", BindControls);

} // namespace
} // namespace Game
