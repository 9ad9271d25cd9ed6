#pragma once

#include "engine/assets/Asset.h"

#include <optional>

namespace Engine {

/// A channel of a mixer that sources play into. Files name it as "Game.mixer#Music".
class AudioMixerGroup final : public Asset {
public:
    AudioMixerGroup(std::string name, Handle<AudioMixerGroup> parent, float decibels);

    /// The factor on a source's volume: this group's level and those of all above it.
    float Gain() const;

private:
    friend class AudioMixer;

    float Decibels() const { return m_fixed.value_or(SnapshotDecibels()); }
    float SnapshotDecibels() const;
    void MoveTo(float decibels, float seconds);

    Handle<AudioMixerGroup> m_parent;
    /// The level of a snapshot that does not name the group.
    const float m_usual;
    /// Set through an exposed parameter; snapshots no longer move the group then.
    std::optional<float> m_fixed;

    float m_from;
    float m_to;
    double m_moveStart = 0;
    float m_moveSeconds = 0;
};

} // namespace Engine
