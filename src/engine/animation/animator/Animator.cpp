#include "engine/animation/animator/Animator.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/Numeric.h"
#include "base/text/Format.h"
#include "engine/host/Frame.h"
#include "engine/scene/types/RegisterType.h"

#include <span>

namespace Engine {
namespace {

// Fades that keep interrupting each other would otherwise pile up states that nobody can see.
constexpr float kLeastVisibleWeight = 0.001f;

struct State {
    std::vector<Handle<Animator>> enabled;
};

const RegisterType<Animator, Behaviour> registered("Animator");

} // namespace

const FrameHook Animator::s_hook(FrameStage::Animation, UpdateAll);

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Property<&Animator::Controller, &Animator::SetController>("controller")
        .Field<&Animator::speed>("speed");
}

void Animator::SetController(Handle<AnimatorController> controller) {
    m_controller = std::move(controller);
    Restart();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(m_controller->Data().StateIndex(state), 0, 0);
    m_current->SetTime(normalizedTime * StateLength());
}

void Animator::PlayInFixedTime(std::string_view state, float seconds) {
    CrossFade(state, 0, seconds);
}

void Animator::CrossFade(std::string_view state, float duration, float startTime) {
    Enter(m_controller->Data().StateIndex(state), duration, startTime);
}

void Animator::Seek(float seconds) {
    if (m_controller)
        Enter(m_state, 0, seconds);
}

bool Animator::HasState(std::string_view state) const {
    return m_controller &&
           std::ranges::count(m_controller->Data().states, state, &ControllerData::State::name);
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

int Animator::GetInteger(std::string_view name) const {
    return RoundToInt<int>(m_parameters[ParameterIndex(name)]);
}

void Animator::Update(float seconds) {
    if (!m_controller)
        return;
    TakeDueTransition();
    std::vector<AnimationEvent> passed;
    m_mixer.Advance(seconds * speed, passed);
    AdvanceFade(std::abs(seconds * speed));
    Show(m_mixer, passed);
}

void Animator::Rebind() {
    m_rig.Apply(m_rig.Rest());
    m_rig = {};
}

void Animator::UpdateAll() {
    // A copy, since clip events may enable and destroy animators.
    for (const Handle<Animator>& animator : std::vector(NeverDestroyed<State>().enabled)) {
        if (animator && animator->IsActiveAndEnabled() && animator->m_frameOfGraph != Time::FrameCount())
            animator->Update(Time::Delta());
    }
}

void Animator::OnEnable() {
    NeverDestroyed<State>().enabled.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(NeverDestroyed<State>().enabled, Handle<Animator>(this));
    if (!Owner().IsActiveInHierarchy())
        Restart();
}

std::size_t Animator::ParameterIndex(std::string_view name) const {
    return m_controller->Data().ParameterIndex(name);
}

void Animator::Restart() {
    m_parameters.clear();
    m_mixer.inputs.clear();
    m_current.reset();
    if (!m_controller)
        return;
    for (const ControllerData::Parameter& parameter : m_controller->Data().parameters)
        m_parameters.push_back(parameter.initial);
    Enter(0, 0, 0);
}

void Animator::Enter(std::size_t state, float fadeDuration, double startTime) {
    const ControllerData::State& entered = m_controller->Data().states[state];
    m_state = state;
    m_current = std::make_shared<ClipNode>(entered.clip);
    m_current->speed = entered.speed;
    m_current->SetTime(startTime * entered.speed);

    std::erase_if(m_mixer.inputs, [](const auto& input) { return input.weight < kLeastVisibleWeight; });
    m_mixer.inputs.push_back({m_current});
    m_fadeDuration = fadeDuration;
    m_fadeTime = 0;
    AdvanceFade(0);
}

bool Animator::IsDue(const ControllerData::Transition& transition) const {
    const bool leavesHere = transition.from ? transition.from == m_state : transition.to != m_state;
    return leavesHere && (!transition.exitTime || std::abs(NormalizedTime()) >= *transition.exitTime) &&
           std::ranges::all_of(transition.conditions, [&](const ControllerData::Condition& condition) {
               return condition.Holds(m_parameters[condition.parameter]);
           });
}

void Animator::TakeDueTransition() {
    const ControllerData& data = m_controller->Data();
    const auto due = std::ranges::find_if(data.transitions, [&](const auto& each) { return IsDue(each); });
    if (due == data.transitions.end())
        return;
    for (const ControllerData::Condition& condition : due->conditions) {
        if (data.parameters[condition.parameter].kind == ParameterKind::Trigger)
            m_parameters[condition.parameter] = 0;
    }
    Enter(due->to, due->duration, 0);
}

void Animator::AdvanceFade(float seconds) {
    m_fadeTime += seconds;
    const auto fading = std::span(m_mixer.inputs).first(m_mixer.inputs.size() - 1);
    float fadingWeight = 0;
    for (const MixerNode::Input& input : fading)
        fadingWeight += input.weight;

    if (m_fadeTime < m_fadeDuration && fadingWeight > 0) {
        const float progress = m_fadeTime / m_fadeDuration;
        for (MixerNode::Input& input : fading)
            input.weight *= (1 - progress) / fadingWeight;
        m_mixer.inputs.back().weight = progress;
    } else {
        m_mixer.inputs = {{m_current}};
    }
}

void Animator::Show(const AnimationNode& root, const std::vector<AnimationEvent>& passed) {
    root.Bind(m_rig, GetTransform());
    m_rig.Apply(root.Sample(m_rig, AnimationNode::Moment::Now));
    for (const AnimationEvent& event : passed) {
        Guarded([&] {
            if (IsAlive() && !Owner().SendMessage(event.function, event.argument))
                Log::Warning(Format("{0} has no receiver for the clip event {1}", Name(), event.function));
        });
    }
}

} // namespace Engine
