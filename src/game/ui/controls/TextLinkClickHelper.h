#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Opens the link of its text that a click lands on, as an address. The text needs its links switched on.
class TextLinkClickHelper : public Behaviour,
                            public UI::PointerDownHandler,
                            public UI::PointerUpHandler,
                            public UI::PointerClickHandler {
public:
    void OnPointerDown(UI::PointerEvent&) override {}
    void OnPointerUp(UI::PointerEvent&) override {}
    void OnPointerClick(UI::PointerEvent& event) override;

private:
    void OnCreate() override;

    Handle<UI::Text> m_text;
};

} // namespace Game
