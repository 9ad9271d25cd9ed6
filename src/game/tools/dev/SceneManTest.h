#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// Switches test scenes from the keyboard: E loads "A02_0desert", R "A01_0ship" and T "A01_1ship", in that
/// order when several go down at once, through the scene manager's loading from the bundles. Its object
/// outlives scene loads. Main thread only.
class SceneManTest final : public Behaviour {
private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Game::Tools
