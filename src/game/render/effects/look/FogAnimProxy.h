#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Copies the fog that the scene's animations write into the active scene's settings after every update, and
/// puts the reset values there when disabled.
class FogAnimProxy final : public Behaviour {
public:
    static void Describe(TypeBuilder<FogAnimProxy>& type);

    Color ResetFogColor = Color::White();
    float ResetStartDistance = 10;
    float ResetEndDistance = 100;
    Color AnimFogColor = Color::White();
    float AnimStartDistance = 10;
    float AnimEndDistance = 100;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
};

} // namespace Game
