#pragma once

#include "engine/animation/clips/Track.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// A message that a clip sends to the animated object's components as it passes a time.
struct AnimationEvent {
    float time = 0;
    std::string function;
    Value argument;
};

struct ClipData {
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
    bool loop = false;
    /// In seconds. The clip lasts at least until its last key and its last event.
    float length = 0;

    /// Takes "loop", "length" and "events" from a file's record, where it has them.
    void ReadSettings(const Value& record);
};

/// Movement of a tree of objects over time, from a model or an ".anim" file; see docs/animation.md.
class AnimationClip final : public Asset {
public:
    /// Throws FormatError for a faulty track.
    explicit AnimationClip(ClipData data);

    Handle<AnimationClip> Copy() const;

    const ClipData& Data() const { return m_data; }
    float Length() const { return m_data.length; }
    bool IsLooping() const { return m_data.loop; }

    /// Where in the clip a playing time lies: wrapped if it loops, and otherwise held at the ends.
    float LocalTime(double time) const;

    /// Appends, in the order of passing, the events between two playing times; once each, however many laps
    /// lie between. An event at `from` itself has been passed already, unless it is at the clip's start.
    void CollectEvents(double from, double to, std::vector<AnimationEvent>& passed) const;

private:
    ClipData m_data;
};

} // namespace Engine
