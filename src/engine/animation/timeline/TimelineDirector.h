#pragma once

#include "base/Event.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Plays a timeline in its update. Each marker that it passes goes to the IMarkerReceiver components of the
/// object bound to the marker's track, which is the director's own unless set.
class TimelineDirector final : public Behaviour {
public:
    struct Binding {
        static void Describe(TypeBuilder<Binding>& type);

        std::string track;
        Handle<SceneObject> object;
    };

    static void Describe(TypeBuilder<TimelineDirector>& type);

    void SetBinding(std::string track, Handle<SceneObject> object);

    /// Plays on from the present time.
    void Play() { m_playing = true; }
    void Pause() { m_playing = false; }
    /// Goes back to the start, as the timeline's end and disabling do, and raises `stopped` if it was
    /// playing.
    void Stop();
    bool IsPlaying() const { return m_playing; }

    /// In seconds. Setting it passes no markers.
    double CurrentTime() const { return m_time; }
    void SetCurrentTime(double seconds);

    const Handle<Timeline>& GetTimeline() const { return m_timeline; }
    /// Goes back to the start.
    void SetTimeline(Handle<Timeline> timeline);

    bool playOnEnable = true;
    bool loop = false;
    Event<void(Handle<TimelineDirector>)> stopped;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    /// Delivers the markers up to a time. False when a receiver has moved, paused or stopped the director.
    bool RunTo(double time);
    void Deliver(const Timeline::Cue& cue);

    Handle<Timeline> m_timeline;
    std::vector<Binding> m_bindings;
    bool m_playing = false;
    double m_time = 0;
    /// The first cue that has not been delivered. Absent after a jump, which lets a delivery notice it.
    std::optional<std::size_t> m_next;
};

} // namespace Engine
