#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine {
class Camera;
namespace UI {
class Image;
}
} // namespace Engine

namespace Game::Tools {

/// The tension bot: plays the reeling of a fishing battle through the battle screen. Every frame it presses
/// the reel button while the tension bar is filled up to TellisGlobalVariables::tension, and releases it
/// above. It waits for the bar to show, and destroys itself when the battle panel closes. Main thread only.
class AutoFish final : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoFish>& type);

    static constexpr char kCamera[] = "UICamera_Front";
    static constexpr char kPanel[] = "UICanvas/Default/BattlePanel";
    static constexpr char kReelButton[] = "UICanvas/Default/BattlePanel/btn_cast";
    static constexpr char kBar[] = "UICanvas/Default/BattlePanel/FishHUD/hud_tension/bar";

    Handle<Camera> uiCamer;
    Handle<SceneObject> BattlePanel;
    Handle<SceneObject> reelIn;
    /// The reel button's screen point in pixels, taken at creation.
    Vector2 ScreenVec;
    Handle<UI::Image> bar;
    bool barFirstShowFlag = true;

    /// One press or release, by the bar's fill.
    void Reel();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Release();
};

} // namespace Game::Tools
