#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Passes its pointer downs, ups and clicks on to the first element of the name TargetName under the pointer,
/// which would otherwise lie hidden behind this one.
class EventPenetrate : public Behaviour,
                       public UI::PointerDownHandler,
                       public UI::PointerUpHandler,
                       public UI::PointerClickHandler {
public:
    static void Describe(TypeBuilder<EventPenetrate>& type);

    void OnPointerDown(UI::PointerEvent& event) override {
        Pass(event, &UI::PointerDownHandler::OnPointerDown);
    }
    void OnPointerUp(UI::PointerEvent& event) override { Pass(event, &UI::PointerUpHandler::OnPointerUp); }
    void OnPointerClick(UI::PointerEvent& event) override {
        Pass(event, &UI::PointerClickHandler::OnPointerClick);
    }

    std::string TargetName;

private:
    template <class Handler>
    void Pass(UI::PointerEvent& event, void (Handler::*method)(UI::PointerEvent&));
};

} // namespace Game
