#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/AvatarMask.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void BindAnimator(Module& module) {
    Class<AnimationClip, Asset>(module, "AnimationClip")
        .Lazy()
        .Variable<&AnimationClip::Length>("length")
        .Variable<&AnimationClip::IsLooping>("isLooping");

    Class<AnimatorController, Asset>(module, "AnimatorController");
    Class<AvatarMask, Asset>(module, "AvatarMask").ReadOnly<&AvatarMask::paths>("paths");

    Class<Animator, Behaviour>(module, "Animator")
        .Lazy()
        .Function<&Animator::Play>("Play", Defaults(0.0f))
        .Function<&Animator::PlayInFixedTime>("PlayInFixedTime")
        .Function<&Animator::CrossFade>("CrossFade", Defaults(0.0f))
        .Function<&Animator::Seek>("Seek")
        .Function<&Animator::HasState>("HasState")
        .Function<&Animator::SetFloat>("SetFloat")
        .Function<&Animator::SetInteger>("SetInteger")
        .Function<&Animator::SetBool>("SetBool")
        .Function<&Animator::SetTrigger>("SetTrigger")
        .Function<&Animator::ResetTrigger>("ResetTrigger")
        .Function<&Animator::GetFloat>("GetFloat")
        .Function<&Animator::GetInteger>("GetInteger")
        .Function<&Animator::GetBool>("GetBool")
        .Function<&Animator::Update>("Update")
        .Function<&Animator::Rebind>("Rebind")
        .Variable<&Animator::Controller, &Animator::SetController>("controller")
        .Variable<&Animator::speed>("speed")
        .Variable<&Animator::CurrentState>("currentState")
        .Variable<&Animator::StateLength>("stateLength")
        .Variable<&Animator::NormalizedTime>("normalizedTime")
        .Variable<&Animator::IsInTransition>("isInTransition");
}

void BindTimeline(Module& module) {
    Class<Timeline, Asset>(module, "Timeline").Variable<&Timeline::Duration>("duration");

    Class<TimelineDirector, Behaviour>(module, "TimelineDirector")
        .Function<&TimelineDirector::Play>("Play")
        .Function<&TimelineDirector::Pause>("Pause")
        .Function<&TimelineDirector::Stop>("Stop")
        .Function<&TimelineDirector::SetBinding>("SetBinding")
        .Variable<&TimelineDirector::GetTimeline, &TimelineDirector::SetTimeline>("timeline")
        .Variable<&TimelineDirector::CurrentTime, &TimelineDirector::SetCurrentTime>("time")
        .Variable<&TimelineDirector::IsPlaying>("isPlaying")
        .Variable<&TimelineDirector::playOnEnable>("playOnEnable")
        .Variable<&TimelineDirector::loop>("loop")
        .Event<&TimelineDirector::stopped>("stopped");
}

void Bind(Module& module) {
    BindAnimator(module);
    BindTimeline(module);

    Class<SkinnedMeshRenderer, Renderer>(module, "SkinnedMeshRenderer")
        .Function<&SkinnedMeshRenderer::WorldVertices>("GetWorldVertices")
        .Variable<&SkinnedMeshRenderer::sharedMesh>("sharedMesh")
        .Variable<&SkinnedMeshRenderer::bones>("bones");
}

const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
