#pragma once

#include "engine/animation/animator/Animator.h"
#include "game/gameplay/animation/AnimationPlayer.h"

namespace Game {

/// Gives its object an AnimationPlayer and ticks it every frame. The object's animator, which is added if
/// there is none, loses its controller.
class AnimationPlayerAgentMono final : public Behaviour {
public:
    std::shared_ptr<AnimationPlayer> animPlayer;
    Handle<Animator> animator;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Game
