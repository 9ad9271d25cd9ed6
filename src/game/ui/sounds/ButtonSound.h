#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Plays a UI sound when its object is clicked. An object without a button of its own passes the click on
/// up to its parents, so that a sound on a picture inside a button leaves the button working.
class ButtonSound : public Behaviour, public UI::PointerClickHandler {
public:
    static void Describe(TypeBuilder<ButtonSound>& type);

    void Play();
    void OnPointerClick(UI::PointerEvent& event) override;

    std::string audioName;
    /// "{0}" stands for audioName; the component fills it in when it starts.
    std::string path = "Assets/InBundle/UI/Sound/{0}.wav";

private:
    void OnStart() override;
};

} // namespace Game
