/*
 * Builds a mixer from a ".mixer" file: a tree of groups, parameters that name groups, and
 * snapshots that hold levels for them. The constructor reads the groups first, because the other
 * two parts look them up by name. TransitionTo blends snapshots and moves the groups to the
 * result, while SetFloat fixes the level of one group through its parameter.
 */
#include "engine/audio/AudioMixer.h"

#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Importer.h"

#include <numeric>

namespace Engine {
namespace {

Handle<Asset> ImportMixer(AssetFile& file) {
    return Asset::Create<AudioMixer>(ParseJson(file.bytes));
}

Handle<Asset> ImportGroup(AssetFile& file) {
    // The same file is loaded once more as a whole mixer, and the fragment picks the group:
    // "main.mixer#Music" gives the group named Music.
    if (const auto group = file.Load<AudioMixer>(file.path)->FindGroup(file.fragment))
        return group;
    throw FormatError("the mixer has no such group");
}

const RegisterImporter<AudioMixer, Asset> mixerImporter({".mixer"}, ImportMixer);
// Asset is not listed here, so a plain request for a ".mixer" file gives the mixer and not a
// group.
const RegisterImporter<AudioMixerGroup> groupImporter({".mixer"}, ImportGroup);

} // namespace

AudioMixer::AudioMixer(const Value& document) {
    AddGroup(document.Member("master"), nullptr);
    // A local keeps the value alive for the whole loop, also when it is the empty default.
    const Value parameters = document.MemberOr("parameters", Value::Record());
    for (const auto& [name, group] : parameters.AsRecord())
        m_parameters[name] = RequireGroup(group.AsString());

    const Value snapshots = document.MemberOr("snapshots", Value::Record());
    for (const auto& [name, record] : snapshots.AsRecord()) {
        Levels& levels = m_snapshots[name];
        for (const auto& [group, decibels] : record.AsRecord())
            levels[RequireGroup(group)] = decibels.AsFloat();
        // True for the first snapshot alone, whose levels have just been filled in: the mixer
        // starts in that state, with no fade.
        if (m_snapshots.size() == 1)
            TransitionTo(std::array{name}, std::array{1.0f}, 0);
    }
}

// Searches in the order in which AddGroup stored the groups, so the first of several with the same
// name is found.
Handle<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(m_groups, name, [](const auto& group) { return group->Name(); });
    return found == m_groups.end() ? nullptr : *found;
}

void AudioMixer::TransitionTo(std::span<const std::string> snapshots, std::span<const float> weights,
                              float seconds) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Written as a negation so that a NaN total is refused too. Empty lists add up to 0 and fail
    // here as well.
    if (weights.size() != snapshots.size() || !(total > 0))
        throw ArgumentError("each snapshot needs a weight, and together they must be above 0");
    // All names are checked before any group moves, so an unknown one leaves the mixer as it was.
    for (const std::string& name : snapshots) {
        if (!HasSnapshot(name))
            throw ArgumentError(Format("the mixer {0} has no snapshot {1}", Name(), name));
    }
    for (const Handle<AudioMixerGroup>& group : m_groups) {
        float sum = 0;
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            const Levels& levels = m_snapshots.at(snapshots[i]);
            // A snapshot that does not mention the group counts with the group's m_usual. Weights
            // of 1 and 3 for -20 and 0 decibels give -20 / 4 = -5.
            sum += weights[i] * (levels.contains(group) ? levels.at(group) : group->m_usual);
        }
        group->MoveTo(sum / total, seconds);
    }
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = m_parameters.find(parameter);
    return found == m_parameters.end() ? std::nullopt : std::optional(found->second->Decibels());
}

// An unknown parameter changes nothing and gives false.
bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const auto found = m_parameters.find(parameter);
    if (found != m_parameters.end())
        found->second->m_fixed = decibels;
    return found != m_parameters.end();
}

// Stores a group ahead of its children, so that they can be given it as their parent; the master
// has none. A missing "volume" counts as 0 decibels.
void AudioMixer::AddGroup(const Value& record, const Handle<AudioMixerGroup>& parent) {
    const auto group = Create<AudioMixerGroup>(record.Member("name").AsString(), parent,
                                               record.MemberOr("volume", 0).AsFloat());
    m_groups.push_back(group);
    const Value children = record.MemberOr("children", Value::List());
    for (const Value& child : children.AsList())
        AddGroup(child, group);
}

// For names written in the file, where an unknown group is an error in the document and not an
// empty result.
Handle<AudioMixerGroup> AudioMixer::RequireGroup(std::string_view name) const {
    if (const auto group = FindGroup(name))
        return group;
    throw FormatError(Format("there is no group {0}", name));
}

} // namespace Engine
