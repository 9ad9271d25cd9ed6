/*
 * Plays a controller's states as clips and writes the blended pose onto the object's tree. Once a
 * frame UpdateAll steps the enabled animators: a due transition is taken, the clips and the fade
 * advance, and Show applies the pose, runs the inverse kinematics and sends the clip events. Every
 * change of state goes through Enter, which puts the new state's node last in the mixer, where
 * AdvanceFade expects it. Listeners and event receivers may destroy the animator, so the steps
 * after them check that it is still alive.
 */
#include "engine/animation/animator/Animator.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/Numeric.h"
#include "base/text/Format.h"
#include "engine/animation/animator/AnimatorListener.h"
#include "engine/host/Frame.h"
#include "engine/scene/types/RegisterType.h"

#include <span>

namespace Engine {
namespace {

// Fades that keep interrupting each other would otherwise pile up states that nobody can see.
constexpr float kLeastVisibleWeight = 0.001f;

// The animators UpdateAll visits, added by OnEnable and removed by OnDisable.
struct State {
    std::vector<Handle<Animator>> enabled;
};

const RegisterType<Animator, Behaviour> registered("Animator");

} // namespace

const FrameHook Animator::s_hook(FrameStage::Animation, UpdateAll);

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Property<&Animator::Controller, &Animator::SetController>("controller")
        .Property<&Animator::GetAvatar, &Animator::SetAvatar>("avatar")
        .Field<&Animator::speed>("speed");
}

void Animator::SetController(Handle<AnimatorController> controller) {
    m_controller = std::move(controller);
    // Parameter values and the state are kept by index into the controller's data, so they mean
    // nothing under another controller.
    Restart();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Entered at 0 first, because StateLength reads m_current and the time must be scaled by the
    // new clip's length. Unlike a start time given to Enter, this one is not multiplied by the
    // state's speed.
    Enter(m_controller->Data().StateIndex(state), 0, 0);
    m_current->SetTime(normalizedTime * StateLength());
}

void Animator::PlayInFixedTime(std::string_view state, float seconds) {
    CrossFade(state, 0, seconds);
}

void Animator::CrossFade(std::string_view state, float duration, float startTime) {
    Enter(m_controller->Data().StateIndex(state), duration, startTime);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
    if (layer != 0 && layer != -1)
        throw ArgumentError(Format("an animator has only layer 0, not {0}", layer));
    const std::size_t state = m_controller->Data().StateIndex(stateNameHash);
    // A state without a length counts in seconds, as NormalizedTime does.
    const auto inSeconds = [](float length) { return length > 0 ? length : 1.0f; };
    // StateLength still belongs to the state being left, so this must come before Enter. With a
    // clip of 2 seconds, 0.25 makes a fade of 0.5 seconds.
    const float fade = normalizedTransitionDuration * inSeconds(StateLength());
    const Handle<AnimationClip>& next = m_controller->Data().states[state].clip;
    const float offset = normalizedTimeOffset * inSeconds(next ? next->Length() : 0);
    Enter(state, fade, offset);
    // Moves the weights alone, not the clips: 0.5 of a fade of 0.5 seconds adds 0.25 seconds and
    // so gives the new state half the weight. At 1 the fade is over at once.
    if (fade > 0 && normalizedTransitionTime > 0)
        AdvanceFade(Math::Clamp01(normalizedTransitionTime) * fade);
}

void Animator::Seek(float seconds) {
    // Entering the present state without a fade also ends a fade that is running.
    if (m_controller)
        Enter(m_state, 0, seconds);
}

bool Animator::HasState(std::string_view state) const {
    return m_controller &&
           std::ranges::count(m_controller->Data().states, state, &ControllerData::State::name);
}

bool Animator::HasState(int stateNameHash) const {
    return m_controller && std::ranges::any_of(m_controller->Data().states, [&](const auto& state) {
               return StringToHash(state.name) == stateNameHash;
           });
}

std::string Animator::CurrentState() const {
    return m_controller ? m_controller->Data().states[m_state].name : "";
}

float Animator::NormalizedTime() const {
    if (!m_current)
        return 0;
    // A state without a length counts in seconds, so that an exit time can leave it.
    return static_cast<float>(m_current->Time() / (StateLength() > 0 ? StateLength() : 1));
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(m_parameters[ParameterIndex(name)]);
}

float Animator::GetFloat(int nameHash) const {
    return static_cast<float>(m_parameters[ParameterIndex(nameHash)]);
}

int Animator::GetInteger(std::string_view name) const {
    return RoundToInt<int>(m_parameters[ParameterIndex(name)]);
}

void Animator::SetAvatar(Handle<HumanoidAvatar> avatar) {
    // Once unbound, the skeleton is bound again by whichever comes first, GetBoneTransform or
    // FinishPose, and then with the new avatar.
    m_ik.Restore();
    m_ik.Unbind();
    m_avatar = std::move(avatar);
}

Handle<Transform> Animator::GetBoneTransform(HumanBodyBones bone) {
    if (!m_avatar)
        return nullptr;
    if (!m_ik.IsBound())
        m_ik.Bind(GetTransform(), m_avatar.Get());
    return m_ik.Bone(bone);
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    m_ik.lookAt.weight = weight;
    m_ik.lookAt.bodyWeight = bodyWeight;
    m_ik.lookAt.headWeight = headWeight;
    m_ik.lookAt.eyesWeight = eyesWeight;
    m_ik.lookAt.clampWeight = clampWeight;
}

void Animator::Update(float seconds) {
    // Show is not reached on this path, so the Restore that precedes a pose is done here.
    if (!m_controller) {
        m_ik.Restore();
        return FinishPose();
    }
    // Comes first, so that a state entered in this step also advances and shows in it.
    TakeDueTransition();
    // Enter gave such a state a speed of 0, so the parameter alone places it: 0.25 in a clip of 4
    // seconds shows second 1.
    if (const auto& time = m_controller->Data().states[m_state].timeParameter)
        m_current->SetTime(Math::Clamp01(static_cast<float>(m_parameters[*time])) * StateLength());
    std::vector<AnimationEvent> passed;
    m_mixer.Advance(seconds * speed, passed);
    // A negative speed plays the clips backwards, but the fade must still move on to its end. At
    // speed 0 both stand still.
    AdvanceFade(std::abs(seconds * speed));
    Show(m_mixer, passed);
}

void Animator::Rebind() {
    m_ik.Restore();
    m_ik.Unbind();
    // The rest pose must be applied while the old rig still knows its objects. Clearing it
    // afterwards makes the next Show bind from the start.
    m_rig.Apply(m_rig.Rest());
    m_rig = {};
}

void Animator::UpdateAll() {
    // A copy, since clip events may enable and destroy animators.
    for (const Handle<Animator>& animator : std::vector(NeverDestroyed<State>().enabled)) {
        // An earlier animator's events may have destroyed or disabled this one since the copy was
        // made. One marked by a graph for the present frame is passed over, so that the controller
        // does not pose it as well.
        if (animator && animator->IsActiveAndEnabled() && animator->m_frameOfGraph != Time::FrameCount())
            animator->Update(Time::Delta());
    }
}

void Animator::OnEnable() {
    NeverDestroyed<State>().enabled.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(NeverDestroyed<State>().enabled, Handle<Animator>(this));
    // Disabling only the component keeps the state and the parameters, and enabling it again
    // carries on from there.
    if (!Owner().IsActiveInHierarchy())
        Restart();
}

// Callers index m_parameters with the result. The controller is dereferenced first, so without one
// the call fails before the empty vector is touched.
std::size_t Animator::ParameterIndex(std::string_view name) const {
    return m_controller->Data().ParameterIndex(name);
}

std::size_t Animator::ParameterIndex(int nameHash) const {
    return m_controller->Data().ParameterIndex(nameHash);
}

void Animator::Restart() {
    m_parameters.clear();
    // Emptied before Enter, so that the first state has nothing to fade from. Without a controller
    // m_current stays null, which StateLength and NormalizedTime test for.
    m_mixer.inputs.clear();
    m_current.reset();
    if (!m_controller)
        return;
    for (const ControllerData::Parameter& parameter : m_controller->Data().parameters)
        m_parameters.push_back(parameter.initial);
    Enter(0, 0, 0);
}

// The start time is in seconds of play and becomes clip time through the state's speed: 2 seconds
// into a state of speed 0.5 is second 1 of its clip.
void Animator::Enter(std::size_t state, float fadeDuration, double startTime) {
    const ControllerData::State& entered = m_controller->Data().states[state];
    m_state = state;
    // A new node on each entry lets a state fade from its own earlier run.
    m_current = std::make_shared<ClipNode>(entered.clip);
    m_current->speed = entered.timeParameter ? 0 : entered.speed;
    m_current->SetTime(startTime * entered.speed);

    // Done before the new node is added, which must stay whatever its weight. The weights left
    // over need not add up to 1, as AdvanceFade divides by their sum.
    std::erase_if(m_mixer.inputs, [](const auto& input) { return input.weight < kLeastVisibleWeight; });
    m_mixer.inputs.push_back({m_current});
    m_fadeDuration = fadeDuration;
    m_fadeTime = 0;
    // Sets the weights before anything is shown: the new state starts a fade at 0, and a duration
    // of 0 drops the older inputs.
    AdvanceFade(0);
}

bool Animator::IsDue(const ControllerData::Transition& transition) const {
    // A transition without a source may start anywhere except in its own target, or it would
    // restart that state for as long as its conditions held. One with a source may lead back to
    // itself.
    const bool leavesHere = transition.from ? transition.from == m_state : transition.to != m_state;
    // The absolute value lets a state that plays backwards reach its exit time too.
    return leavesHere && (!transition.exitTime || std::abs(NormalizedTime()) >= *transition.exitTime) &&
           std::ranges::all_of(transition.conditions, [&](const ControllerData::Condition& condition) {
               return condition.Holds(m_parameters[condition.parameter]);
           });
}

void Animator::TakeDueTransition() {
    const ControllerData& data = m_controller->Data();
    // The controller's order is the priority: the first due transition wins, and one step takes no
    // second.
    const auto due = std::ranges::find_if(data.transitions, [&](const auto& each) { return IsDue(each); });
    if (due == data.transitions.end())
        return;
    for (const ControllerData::Condition& condition : due->conditions) {
        // Other kinds keep their values. A trigger left set could set off further transitions from
        // a single request.
        if (data.parameters[condition.parameter].kind == ParameterKind::Trigger)
            m_parameters[condition.parameter] = 0;
    }
    Enter(due->to, due->duration, 0);
}

// Needs at least one input, the last being the current state's. The older ones share what the new
// one leaves, in their present proportions: weights 0.6 and 0.4 at progress 0.25 become 0.45 and
// 0.3, beside 0.25 for the new one.
void Animator::AdvanceFade(float seconds) {
    m_fadeTime += seconds;
    const auto fading = std::span(m_mixer.inputs).first(m_mixer.inputs.size() - 1);
    float fadingWeight = 0;
    for (const MixerNode::Input& input : fading)
        fadingWeight += input.weight;

    // Also guards both divisions below, since a duration or a sum of 0 goes to the other branch.
    if (m_fadeTime < m_fadeDuration && fadingWeight > 0) {
        const float progress = m_fadeTime / m_fadeDuration;
        for (MixerNode::Input& input : fading)
            input.weight *= (1 - progress) / fadingWeight;
        m_mixer.inputs.back().weight = progress;
    } else {
        // The fade is over or had nothing to start from, so only the current node stays and
        // IsInTransition turns false.
        m_mixer.inputs = {{m_current}};
    }
}

void Animator::Show(const AnimationNode& root, const std::vector<AnimationEvent>& passed) {
    m_ik.Restore();
    root.Bind(m_rig, GetTransform());
    m_rig.Apply(root.Sample(m_rig, AnimationNode::Moment::Now));
    FinishPose();
    // Sent last, when the pose is complete. Each event is guarded by itself, so that one failing
    // receiver does not keep the next event from being sent.
    for (const AnimationEvent& event : passed) {
        Guarded([&] {
            if (IsAlive() && !Owner().SendMessage(event.function, event.argument))
                Log::Warning(Format("{0} has no receiver for the clip event {1}", Name(), event.function));
        });
    }
}

void Animator::FinishPose() {
    if (m_avatar) {
        if (!m_ik.IsBound())
            m_ik.Bind(GetTransform(), m_avatar.Get());
        // Must come before Solve, since this is where listeners set the goals that it works
        // towards.
        TellListeners([](AnimatorListener& listener) { listener.OnAnimatorIK(0); });
        if (IsAlive())
            m_ik.Solve(GetTransform());
    }
    TellListeners([](AnimatorListener& listener) { listener.OnAnimatorMove(); });
}

template <class Call>
void Animator::TellListeners(Call call) {
    // By index: a listener may add components or destroy the object.
    for (std::size_t index = 0; IsAlive() && index < Owner().Components().size(); ++index) {
        Component* component = Owner().Components()[index].get();
        auto* listener = dynamic_cast<AnimatorListener*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // The listener must also be a Behaviour, as only that tells whether it is active.
        if (listener && behaviour && behaviour->IsActiveAndEnabled())
            Guarded([&] { call(*listener); });
    }
}

} // namespace Engine
