/*
 * Exposes the animation system to scripts: clips, controllers, the animator, humanoid bones,
 * look-at constraints, timelines and skinned meshes. The static object at the bottom hands Bind to
 * the "Engine" module, and Bind runs three helpers by subject before adding the skinned mesh
 * renderer itself. A script call then reaches an engine member through its registered name, or
 * passes first through a small free function where one script name has both a number and a text
 * form. The strings are what scripts see, so changing one breaks the scripts that use it, while a
 * renamed C++ member can keep its old script name.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/AvatarMask.h"
#include "engine/animation/constraints/LookAtConstraint.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

// Scripts name states and parameters either way; a number is the hash of the name.
void CrossFadeByName(Animator& self, std::string_view state, float duration, float startTime) {
    // The text form carries no layer, so its third script argument is the start time. In the
    // number form the third argument is the layer, so the same value in that place means something
    // different.
    self.CrossFade(state, duration, startTime);
}

// The registration in BindAnimator supplies the last three arguments when a script leaves them
// out, so CrossFade(hash, 0.25) arrives here as (hash, 0.25, -1, 0, 0).
void CrossFadeByHash(Animator& self, int state, float normalizedDuration, int layer, float normalizedOffset,
                     float normalizedTransitionTime) {
    self.CrossFade(state, normalizedDuration, layer, normalizedOffset, normalizedTransitionTime);
}

// Fixing the name as int gives this form a signature of its own, so it and SetFloatByName can
// share the script name SetFloat and differ by the type of the first argument.
void SetFloatByHash(Animator& self, int name, float value) {
    self.SetFloat(name, value);
}

// The view does not own its characters, so the text must stay alive until the engine call returns.
void SetFloatByName(Animator& self, std::string_view name, float value) {
    self.SetFloat(name, value);
}

// Takes the animator as const, so the read can only go through a const engine member.
float GetFloatByHash(const Animator& self, int name) {
    return self.GetFloat(name);
}

float GetFloatByName(const Animator& self, std::string_view name) {
    return self.GetFloat(name);
}

bool HasStateByHash(const Animator& self, int state) {
    return self.HasState(state);
}

bool HasStateByName(const Animator& self, std::string_view state) {
    return self.HasState(state);
}

// Bind runs this ahead of BindAnimator, so the goal and bone names are in the module before the
// animator's IK and bone entries are added.
void BindInverseKinematics(Module& module) {
    Enum<AvatarIKGoal>(module, "AvatarIKGoal",
                       {{"LeftFoot", AvatarIKGoal::LeftFoot},
                        {"RightFoot", AvatarIKGoal::RightFoot},
                        {"LeftHand", AvatarIKGoal::LeftHand},
                        {"RightHand", AvatarIKGoal::RightHand}});
    // Each pair ties a script name to the enumerator itself, not to a number, so reordering the
    // C++ enum leaves the pairs right. A bone added to the enum gets no script name until it is
    // added here as well.
    Enum<HumanBodyBones>(module, "HumanBodyBones",
                         {{"Hips", HumanBodyBones::Hips},
                          {"Spine", HumanBodyBones::Spine},
                          {"Chest", HumanBodyBones::Chest},
                          {"UpperChest", HumanBodyBones::UpperChest},
                          {"Neck", HumanBodyBones::Neck},
                          {"Head", HumanBodyBones::Head},
                          {"LeftEye", HumanBodyBones::LeftEye},
                          {"RightEye", HumanBodyBones::RightEye},
                          {"LeftUpperLeg", HumanBodyBones::LeftUpperLeg},
                          {"LeftLowerLeg", HumanBodyBones::LeftLowerLeg},
                          {"LeftFoot", HumanBodyBones::LeftFoot},
                          {"RightUpperLeg", HumanBodyBones::RightUpperLeg},
                          {"RightLowerLeg", HumanBodyBones::RightLowerLeg},
                          {"RightFoot", HumanBodyBones::RightFoot},
                          {"LeftUpperArm", HumanBodyBones::LeftUpperArm},
                          {"LeftLowerArm", HumanBodyBones::LeftLowerArm},
                          {"LeftHand", HumanBodyBones::LeftHand},
                          {"RightUpperArm", HumanBodyBones::RightUpperArm},
                          {"RightLowerArm", HumanBodyBones::RightLowerArm},
                          {"RightHand", HumanBodyBones::RightHand}});
    // Registered with no members of its own: it gives scripts the type, and the rest comes from
    // its base, Asset.
    Class<HumanoidAvatar, Asset>(module, "HumanoidAvatar");

    Record<ConstraintSource>(module, "ConstraintSource")
        .Variable<&ConstraintSource::sourceTransform>("sourceTransform")
        .Variable<&ConstraintSource::weight>("weight");
    // sourceCount has a getter and no setter. Scripts change the set of sources through AddSource,
    // RemoveSource and SetSource.
    Class<LookAtConstraint, Behaviour>(module, "LookAtConstraint")
        .Function<&LookAtConstraint::AddSource>("AddSource")
        .Function<&LookAtConstraint::RemoveSource>("RemoveSource")
        .Function<&LookAtConstraint::GetSource>("GetSource")
        .Function<&LookAtConstraint::SetSource>("SetSource")
        .Variable<&LookAtConstraint::SourceCount>("sourceCount")
        .Variable<&LookAtConstraint::weight>("weight")
        .Variable<&LookAtConstraint::constraintActive>("constraintActive")
        .Variable<&LookAtConstraint::roll>("roll")
        .Variable<&LookAtConstraint::worldUpObject>("worldUpObject");
}

void BindAnimator(Module& module) {
    Class<AnimationClip, Asset>(module, "AnimationClip")
        .Lazy()
        .Variable<&AnimationClip::Length>("length")
        .Variable<&AnimationClip::IsLooping>("isLooping");

    Class<AnimatorController, Asset>(module, "AnimatorController");
    // paths is bound as read-only, so a script can look at the list but not assign a new one.
    Class<AvatarMask, Asset>(module, "AvatarMask").ReadOnly<&AvatarMask::paths>("paths");

    // Defaults fill arguments from the end. CrossFade with text needs a state and a duration and
    // gets start time 0, and SetLookAtWeight fills its last four arguments with 0, 1, 0 and 0.5.
    // The names registered twice have one entry per wrapper above, and StringToHash gives scripts
    // the number for the other form. A Variable with two members reads through the first and
    // writes through the second, so assigning controller runs SetController. Entries with a getter
    // alone, such as currentState, have nothing to write through.
    Class<Animator, Behaviour>(module, "Animator")
        .Lazy()
        .Function<&Animator::Play>("Play", Defaults(0.0f))
        .Function<&Animator::PlayInFixedTime>("PlayInFixedTime")
        .Function("CrossFade", CrossFadeByHash, Defaults(-1, 0.0f, 0.0f))
        .Function("CrossFade", CrossFadeByName, Defaults(0.0f))
        .Function<&Animator::StringToHash>("StringToHash")
        .Function<&Animator::Seek>("Seek")
        .Function("HasState", HasStateByHash)
        .Function("HasState", HasStateByName)
        .Function("SetFloat", SetFloatByHash)
        .Function("SetFloat", SetFloatByName)
        .Function<&Animator::SetInteger>("SetInteger")
        .Function<&Animator::SetBool>("SetBool")
        .Function<&Animator::SetTrigger>("SetTrigger")
        .Function<&Animator::ResetTrigger>("ResetTrigger")
        .Function("GetFloat", GetFloatByHash)
        .Function("GetFloat", GetFloatByName)
        .Function<&Animator::SetIKPosition>("SetIKPosition")
        .Function<&Animator::SetIKRotation>("SetIKRotation")
        .Function<&Animator::SetIKPositionWeight>("SetIKPositionWeight")
        .Function<&Animator::SetIKRotationWeight>("SetIKRotationWeight")
        .Function<&Animator::GetIKPosition>("GetIKPosition")
        .Function<&Animator::GetIKRotation>("GetIKRotation")
        .Function<&Animator::GetIKPositionWeight>("GetIKPositionWeight")
        .Function<&Animator::GetIKRotationWeight>("GetIKRotationWeight")
        .Function<&Animator::SetLookAtPosition>("SetLookAtPosition")
        .Function<&Animator::SetLookAtWeight>("SetLookAtWeight", Defaults(0.0f, 1.0f, 0.0f, 0.5f))
        .Function<&Animator::GetBoneTransform>("GetBoneTransform")
        .Function<&Animator::GetInteger>("GetInteger")
        .Function<&Animator::GetBool>("GetBool")
        .Function<&Animator::Update>("Update")
        .Function<&Animator::Rebind>("Rebind")
        .Variable<&Animator::Controller, &Animator::SetController>("controller")
        .Variable<&Animator::speed>("speed")
        .Variable<&Animator::GetAvatar, &Animator::SetAvatar>("avatar")
        .Variable<&Animator::IsHuman>("isHuman")
        .Variable<&Animator::CurrentState>("currentState")
        .Variable<&Animator::StateLength>("stateLength")
        .Variable<&Animator::NormalizedTime>("normalizedTime")
        .Variable<&Animator::IsInTransition>("isInTransition");
}

void BindTimeline(Module& module) {
    Class<Timeline, Asset>(module, "Timeline").Variable<&Timeline::Duration>("duration");

    // Assigning time or timeline runs the director's setter, while playOnEnable and loop are bound
    // as plain fields. isPlaying has only a getter, so a script changes playback through Play,
    // Pause and Stop.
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
    BindInverseKinematics(module);
    BindAnimator(module);
    BindTimeline(module);

    // The script name GetWorldVertices differs from the C++ name WorldVertices, so a search for
    // one will not find the other.
    Class<SkinnedMeshRenderer, Renderer>(module, "SkinnedMeshRenderer")
        .Function<&SkinnedMeshRenderer::WorldVertices>("GetWorldVertices")
        .Variable<&SkinnedMeshRenderer::sharedMesh>("sharedMesh")
        .Variable<&SkinnedMeshRenderer::bones>("bones")
        .Variable<&SkinnedMeshRenderer::rootBone>("rootBone");
}

// The unnamed namespace gives this object and Bind internal linkage, so other source files can
// reuse both names without a clash at link time.
const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
