/*
 * Registers the component by name and ties the life of one AnimationPlayer to it: built on
 * creation, ticked with the frame's delta, disposed on destruction.
 */
#include "game/gameplay/animation/AnimationPlayerAgentMono.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<AnimationPlayerAgentMono, Behaviour> registered("AnimationPlayerAgentMono");

} // namespace

void AnimationPlayerAgentMono::OnCreate() {
    animator = Owner().GetOrAddComponent<Animator>();
    animator->SetController(nullptr);
    animPlayer = std::make_shared<AnimationPlayer>(animator, Name() + "_Graph");
}

void AnimationPlayerAgentMono::OnUpdate() {
    // A copy, since the player's callbacks may destroy this component.
    if (const auto player = animPlayer)
        player->Tick(Time::Delta());
}

// The member is emptied before Dispose runs, so code reached from Dispose finds no player here.
void AnimationPlayerAgentMono::OnDestroy() {
    if (const auto player = std::exchange(animPlayer, nullptr))
        player->Dispose();
}

} // namespace Game
