#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Copies the sky's exposure, rotation and tint, which the scene's animations write, onto the scene's sky
/// material after every update. Nothing is put back when it is disabled.
class SkyBoxAnimProxy final : public Behaviour {
public:
    static void Describe(TypeBuilder<SkyBoxAnimProxy>& type);

    float AnimExposure = 0.5f;
    float AnimRotation = 100;
    Color AnimColor = Color::White();

private:
    void OnLateUpdate() override;
};

} // namespace Game
