#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <span>
#include <unordered_map>

namespace Engine {

/// A tree of groups, with snapshots of their levels and levels exposed as parameters, from a ".mixer" file
/// (docs/content.md). Levels are decibels. It starts in its first snapshot.
class AudioMixer final : public Asset {
public:
    /// Throws for a malformed document.
    explicit AudioMixer(const Value& document);

    /// Parents first.
    const std::vector<Handle<AudioMixerGroup>>& Groups() const { return m_groups; }
    /// The first of that name.
    Handle<AudioMixerGroup> FindGroup(std::string_view name) const;

    bool HasSnapshot(const std::string& name) const { return m_snapshots.contains(name); }
    /// Moves to the snapshots' weighted mean over unscaled seconds. Throws ArgumentError for an unknown
    /// snapshot, or weights that do not pair up with them or add up to nothing.
    void TransitionTo(std::span<const std::string> snapshots, std::span<const float> weights, float seconds);

    /// Empty, or false, for an unknown parameter.
    std::optional<float> GetFloat(const std::string& parameter) const;
    bool SetFloat(const std::string& parameter, float decibels);

private:
    using Levels = std::unordered_map<Handle<AudioMixerGroup>, float>;

    void AddGroup(const Value& record, const Handle<AudioMixerGroup>& parent);
    Handle<AudioMixerGroup> RequireGroup(std::string_view name) const;

    std::vector<Handle<AudioMixerGroup>> m_groups;
    std::map<std::string, Handle<AudioMixerGroup>> m_parameters;
    std::map<std::string, Levels> m_snapshots;
};

} // namespace Engine
