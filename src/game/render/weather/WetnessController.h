#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// How wet the scene's surfaces look: published once a frame as the global shader value "_CorvidWetness",
/// which falls back to 0, dry, while the controller is disabled. Main thread only.
class WetnessController final : public Behaviour {
public:
    static void Describe(TypeBuilder<WetnessController>& type);

    /// From 0, dry, to 1, soaked, as the shaders read it.
    float wetness = 0;

private:
    void OnUpdate() override;
    void OnDisable() override;
};

} // namespace Game
