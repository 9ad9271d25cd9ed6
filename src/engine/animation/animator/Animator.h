#pragma once

#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/graph/ClipNode.h"
#include "engine/animation/graph/MixerNode.h"
#include "engine/animation/ik/InverseKinematics.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

struct FrameHook;

/// Poses its object's tree, between the updates and the late updates, from the states of a controller or for
/// an AnimationGraph. Clip events go to the components of its own object. Deactivating the object sends it
/// back to the first state and the parameters' first values.
///
/// A call that names a state or a parameter throws ArgumentError if the controller has no such one, and
/// NullError without a controller. Names may also be given by their hash (StringToHash).
///
/// With an avatar, each pose ends in an inverse-kinematics pass: the AnimatorListener components on the
/// object set goals for the limbs and a point to look at, and the pass bends the skeleton towards them. It
/// runs without a controller too. The animator has one layer, 0; -1 also means it.
class Animator final : public Behaviour {
public:
    static void Describe(TypeBuilder<Animator>& type);

    static int StringToHash(std::string_view name) { return ControllerData::NameHash(name); }

    const Handle<AnimatorController>& Controller() const { return m_controller; }
    /// Starts over in its first state.
    void SetController(Handle<AnimatorController> controller);

    /// Cuts to a state, at a time given in lengths of its clip or in seconds.
    void Play(std::string_view state, float normalizedTime = 0);
    void PlayInFixedTime(std::string_view state, float seconds);
    /// Fades from whatever shows now, a running fade included. Both times are in seconds.
    void CrossFade(std::string_view state, float duration, float startTime = 0);
    /// The same with times in lengths: the fade's of the current state's clip, and the offset of the new
    /// one's. The transition time, in [0, 1], is how far into the fade to begin. Throws ArgumentError for a
    /// layer other than 0 or -1.
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0, float normalizedTransitionTime = 0);
    /// Takes the current state, if there is one, to so many seconds after its start.
    void Seek(float seconds);

    bool HasState(std::string_view state) const;
    bool HasState(int stateNameHash) const;
    /// During a fade, the state that it leads to. Empty without a controller.
    std::string CurrentState() const;
    /// Of the current state's clip, in seconds.
    float StateLength() const { return m_current ? m_current->Length() : 0; }
    /// How long the current state has played, in lengths of its clip.
    float NormalizedTime() const;
    bool IsInTransition() const { return m_mixer.inputs.size() > 1; }

    void SetFloat(std::string_view name, float value) { m_parameters[ParameterIndex(name)] = value; }
    void SetFloat(int nameHash, float value) { m_parameters[ParameterIndex(nameHash)] = value; }
    void SetInteger(std::string_view name, int value) { m_parameters[ParameterIndex(name)] = value; }
    void SetBool(std::string_view name, bool value) { m_parameters[ParameterIndex(name)] = value; }
    /// A trigger stays set until a transition that asks for it is taken.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    float GetFloat(int nameHash) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const { return m_parameters[ParameterIndex(name)] != 0; }

    /// One step of the controller, as every frame takes by itself; 0 only shows the present pose.
    void Update(float seconds);

    /// Returns the objects to rest and looks for them anew, after the tree has changed.
    void Rebind();

    /// Of the controller's states and fades.
    float speed = 1;

    const Handle<HumanoidAvatar>& GetAvatar() const { return m_avatar; }
    void SetAvatar(Handle<HumanoidAvatar> avatar);
    bool IsHuman() const { return static_cast<bool>(m_avatar); }
    /// Empty without an avatar, or for a role that it lacks.
    Handle<Transform> GetBoneTransform(HumanBodyBones bone);

    /// The goals of the next inverse-kinematics pass, in world space. Weights are clamped to [0, 1] there.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(Vector3 position) { m_ik.lookAt.position = position; }
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);

private:
    friend class AnimationGraph;

    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;

    std::size_t ParameterIndex(std::string_view name) const;
    std::size_t ParameterIndex(int nameHash) const;
    InverseKinematics::Goal& Goal(AvatarIKGoal goal) { return m_ik.goals.at(static_cast<std::size_t>(goal)); }
    const InverseKinematics::Goal& Goal(AvatarIKGoal goal) const {
        return m_ik.goals.at(static_cast<std::size_t>(goal));
    }
    void Restart();
    void Enter(std::size_t state, float fadeDuration, double startTime);
    bool IsDue(const ControllerData::Transition& transition) const;
    void TakeDueTransition();
    void AdvanceFade(float seconds);
    void Show(const AnimationNode& root, const std::vector<AnimationEvent>& passed);
    /// The inverse-kinematics pass and the listeners' calls that end every pose.
    void FinishPose();
    template <class Call>
    void TellListeners(Call call);

    Handle<AnimatorController> m_controller;
    std::vector<double> m_parameters;
    std::size_t m_state = 0;
    std::shared_ptr<ClipNode> m_current;
    /// The current state's node comes last, after those that fade out.
    MixerNode m_mixer;
    float m_fadeDuration = 0;
    float m_fadeTime = 0;

    Rig m_rig;
    int m_frameOfGraph = -1;

    Handle<HumanoidAvatar> m_avatar;
    InverseKinematics m_ik;

    static const FrameHook s_hook;
};

} // namespace Engine
