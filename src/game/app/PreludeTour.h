#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine::UI {
class Button;
}

namespace Game {

/// Plays a screen before the game in the player's place when the launcher asks for a tour, as the sample's
/// launcher does without a display (its "launch.json" in the data folder names an "autoplay"): once
/// `shown` is active and `seconds` of real time have passed, saves `picture` in the data folder and then
/// presses `press`. Does nothing otherwise. Main thread.
class PreludeTour : public Behaviour {
public:
    static void Describe(TypeBuilder<PreludeTour>& type);

    /// Whether the data folder's launch.json names an "autoplay".
    static bool Touring();

    Handle<SceneObject> shown;
    float seconds = 0;
    std::string picture;
    Handle<UI::Button> press;

private:
    void OnStart() override;

    Routine Play();
};

} // namespace Game
