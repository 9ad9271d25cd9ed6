/*
 * Advances a time each frame and delivers the cues that it passes. OnUpdate computes the new time
 * and calls RunTo, which walks the sorted cues from m_next and hands each to Deliver. Receivers
 * may call back into the director, so RunTo checks m_next and m_playing after every delivery;
 * SetCurrentTime clears m_next to make a jump visible there.
 */
#include "engine/animation/timeline/TimelineDirector.h"

#include "base/Log.h"
#include "engine/animation/timeline/Marker.h"

namespace Engine {
namespace {

const RegisterType<TimelineDirector, Behaviour> registered("TimelineDirector");

} // namespace

void TimelineDirector::Binding::Describe(TypeBuilder<Binding>& type) {
    type.Field<&Binding::track>("track").Field<&Binding::object>("object");
}

void TimelineDirector::Describe(TypeBuilder<TimelineDirector>& type) {
    type.Field<&TimelineDirector::m_timeline>("timeline")
        .Field<&TimelineDirector::m_bindings>("bindings")
        .Field<&TimelineDirector::playOnEnable>("playOnEnable")
        .Field<&TimelineDirector::loop>("loop");
}

void TimelineDirector::SetBinding(std::string track, Handle<SceneObject> object) {
    std::erase_if(m_bindings, [&](const Binding& binding) { return binding.track == track; });
    m_bindings.push_back({std::move(track), std::move(object)});
}

void TimelineDirector::SetTimeline(Handle<Timeline> timeline) {
    m_timeline = std::move(timeline);
    SetCurrentTime(0);
}

void TimelineDirector::Stop() {
    SetCurrentTime(0);
    // The flag is cleared before the event, so a listener that calls Stop again raises nothing.
    if (std::exchange(m_playing, false))
        RaiseGuarded(stopped, Handle<TimelineDirector>(this));
}

void TimelineDirector::SetCurrentTime(double seconds) {
    m_time = seconds > 0 ? seconds : 0;
    m_next.reset();
}

void TimelineDirector::OnEnable() {
    if (playOnEnable)
        Play();
}

void TimelineDirector::OnUpdate() {
    if (!m_playing || !m_timeline)
        return;
    const double duration = m_timeline->Duration(), time = m_time + Time::Delta();
    if (!RunTo(time) || time < duration)
        return;
    // A loop of no length would divide by zero in fmod below, so it stops like a timeline that
    // does not loop.
    if (!loop || duration <= 0)
        return Stop();
    SetCurrentTime(0);
    // With a duration of 4 and a time of 4.5, the cues up to the end are already out, and this
    // delivers those from 0 to 0.5.
    RunTo(std::fmod(time, duration));
}

bool TimelineDirector::RunTo(double time) {
    if (!m_timeline)
        return false;
    const std::vector<Timeline::Cue>& cues = m_timeline->Cues();
    // A cue exactly at the present time still counts as ahead: for cues at 0, 1 and 2 and a time
    // of 1, the index is 1.
    if (!m_next)
        m_next = std::ranges::count_if(cues, [&](const auto& cue) { return cue.marker->time < m_time; });
    while (*m_next < cues.size() && cues[*m_next].marker->time <= time) {
        // Index and time move on before the delivery, so a receiver reads the marker's time, and
        // playing on after a pause does not repeat the cue.
        const Timeline::Cue& cue = cues[(*m_next)++];
        m_time = cue.marker->time;
        Deliver(cue);
        if (!m_next || !m_playing)
            return false;
    }
    m_time = time;
    return true;
}

void TimelineDirector::Deliver(const Timeline::Cue& cue) {
    const auto binding = std::ranges::find(m_bindings, cue.track, &Binding::track);
    const Handle<SceneObject> object =
        binding == m_bindings.end() ? Handle<SceneObject>(Owner()) : binding->object;
    if (!object)
        return;
    for (const Handle<Component>& component : object->GetComponents<Component>()) {
        if (auto* receiver = dynamic_cast<IMarkerReceiver*>(component.Get()))
            Guarded([&] { receiver->OnNotify(*cue.marker); });
    }
}

} // namespace Engine
