#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Game {

/// Gives its object's renderer a shader time of its own, which an effect can slow, hurry or freeze. Shaders
/// read
/// "_CustomTime" in place of "_Time" where "_EnableCustomTime" is 1.
class MaterialCustomTimer final : public Behaviour {
public:
    static void Describe(TypeBuilder<MaterialCustomTimer>& type);

    /// Looks for the renderer. Runs by itself before the first frame; scripts may run it again.
    void Start();

    /// A negative speed counts as 0.
    void SetSpeed(float speed) { _speed = speed; }

    bool resetTimeWhenEnable = false;
    /// A marker for scripts; the speed applies regardless.
    bool associatedWithSpeed = true;

private:
    void OnEnable() override;
    void OnStart() override { Start(); }
    void OnUpdate() override;

    Handle<Renderer> _renderer;
    float _timer = 0;
    float _speed = 1;
};

} // namespace Game
