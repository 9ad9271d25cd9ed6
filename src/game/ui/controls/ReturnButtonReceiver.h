#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"
#include "game/core/events/GameEventManager.h"

namespace Engine::UI {
class Button;
}

namespace Game {

/// Presses the button of its object, as a submit does, whenever the game event of the return button comes.
/// Every receiver alive presses its own; the screens that stack panels rely on that.
class ReturnButtonReceiver : public Behaviour {
public:
    static constexpr char kReturnEvent[] = "C_UI_RETURN_BUTTON_CLICK_MSG";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnReturn(const Value::List&);

    Handle<UI::Button> m_button;
    GameEventHandler m_registration;
};

} // namespace Game
