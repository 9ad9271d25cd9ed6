#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Publishes the wind that vegetation shaders sway with, once a frame, as global shader values: the object's
/// forward axis as "GW_WindDirection", and the fields below under their "GW_" names. Main thread only.
class GlobalWind final : public Behaviour {
public:
    static void Describe(TypeBuilder<GlobalWind>& type);

    /// Drives `WindToggle`, which is 1 while it holds and 0 otherwise.
    bool EnableGlobalWind = true;
    float WindToggle = 0;
    float WindTreeAmplitude = 0.2f;
    float WindTreeSpeed = 4;
    float WindTreeScale = 0.5f;
    float WindTreeStiffness = 0.5f;
    float WindGrassAmplitude = 0.5f;
    float WindGrassSpeed = 4;
    float WindGrassScale = 0.5f;
    float WindGrassStiffness = 0.5f;

private:
    void OnUpdate() override;
};

} // namespace Game
