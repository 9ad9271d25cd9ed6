/*
 * Turns a game event into a submit on its own object. OnStart registers the handler and keeps what
 * RegisterEvent returns, which OnDestroy needs for the removal.
 */
#include "game/ui/controls/ReturnButtonReceiver.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/Send.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<ReturnButtonReceiver, Behaviour> registered("ReturnButtonReceiver");
}

void ReturnButtonReceiver::OnCreate() {
    m_button = Owner().GetComponent<UI::Button>();
}

void ReturnButtonReceiver::OnStart() {
    m_registration = GameEventManager::Instance()->RegisterEvent(
        kReturnEvent, GameEventHandler(Handle<ReturnButtonReceiver>(*this), &ReturnButtonReceiver::OnReturn));
}

void ReturnButtonReceiver::OnDestroy() {
    // Empty when OnStart has not run, and then there is nothing to remove.
    if (m_registration)
        GameEventManager::Instance()->RemoveEvent(kReturnEvent, m_registration);
}

void ReturnButtonReceiver::OnReturn(const Value::List&) {
    if (!m_button)
        return;
    // No pointer is involved, so the submit carries a default event.
    UI::PointerEvent event;
    UI::Send(Handle<SceneObject>(Owner()), &UI::SubmitHandler::OnSubmit, event);
}

} // namespace Game
