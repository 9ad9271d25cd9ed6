/*
 * Builds clips from ".anim" files, places playing times within them and gathers the events a step
 * passes. Import assembles a ClipData from an optional source clip, the file's own tracks and its
 * settings, then hands it to the constructor, which checks the tracks and settles the length.
 * LocalTime and CollectEvents rely on that final length for wrapping.
 */
#include "engine/animation/clips/AnimationClip.h"

#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

#include <map>

namespace Engine {
namespace {

// All channels share Vector4 keys: a rotation fills four components, while a position or scale
// leaves w at 0.
Vector4 ReadKeyValue(const Value& value, PoseChannel channel) {
    return channel == PoseChannel::Rotation ? ToKey(Decode<Quaternion>(value))
                                            : Vector4(Decode<Vector3>(value), 0);
}

// Each key is a [time, value] pair. Order and count are not examined here, as the clip's
// constructor calls Track::Check.
Track ReadTrack(const Value& record) {
    static constexpr EnumName kChannels[] = {{"position", PoseChannel::Position},
                                             {"rotation", PoseChannel::Rotation},
                                             {"scale", PoseChannel::Scale}};
    Track track{record.MemberOr("path", "").AsString(),
                static_cast<PoseChannel>(ReadEnum(record.Member("channel"), kChannels)),
                record.MemberOr("step", false).AsBool() ? Interpolation::Step : Interpolation::Linear};
    for (const Value& key : record.Member("keys").AsList()) {
        track.times.push_back(At(key.AsList(), 0).AsFloat());
        track.values.push_back(ReadKeyValue(At(key.AsList(), 1), track.channel));
    }
    return track;
}

Handle<Asset> Import(AssetFile& file) {
    const Value record = ParseJson(file.bytes);
    if (!record.Find("source") && !record.Find("tracks") && !record.Find("events"))
        throw FormatError("a clip needs a source, tracks or events");
    ClipData data;
    if (const Value* path = record.Find("source")) {
        const auto source = file.Load<AnimationClip>(path->AsString());
        if (!source)
            throw FormatError(path->AsString() + " is no clip");
        // Works on a copy, so the additions below leave the source clip unchanged. Its tracks and
        // events stay, and the file's are appended to them.
        data = source->Data();
    }
    if (const Value* tracks = record.Find("tracks"))
        std::ranges::transform(tracks->AsList(), std::back_inserter(data.tracks), ReadTrack);
    data.ReadSettings(record);
    return Asset::Create<AnimationClip>(std::move(data));
}

const RegisterImporter<AnimationClip, Asset> importer({".anim"}, Import);
const RegisterType<AnimationClip, Asset> registered("AnimationClip");

} // namespace

// The current values serve as defaults, so a source clip's loop and length survive where the
// record is silent. Events add to those present, and negative times are raised to 0.
void ClipData::ReadSettings(const Value& record) {
    loop = record.MemberOr("loop", loop).AsBool();
    length = record.MemberOr("length", length).AsFloat();
    if (const Value* list = record.Find("events")) {
        for (const Value& event : list->AsList()) {
            events.push_back({std::max(event.Member("time").AsFloat(), 0.0f),
                              event.Member("function").AsString(), event.MemberOr("argument", {})});
        }
    }
}

// Length only grows here: with 1 given, a last key at 1.5 and an event at 2, it becomes 2.
AnimationClip::AnimationClip(ClipData data) : m_data(std::move(data)) {
    m_data.length = std::max(m_data.length, 0.0f);
    for (const Track& track : m_data.tracks) {
        // Must precede times.back(), which is undefined for a track without keys.
        track.Check();
        m_data.length = std::max(m_data.length, track.times.back());
    }
    for (const AnimationEvent& event : m_data.events)
        m_data.length = std::max(m_data.length, event.time);
}

Handle<AnimationClip> AnimationClip::Copy() const {
    const auto copy = Create<AnimationClip>(m_data);
    copy->SetName(Name() + "(Clone)");
    return copy;
}

// With length 2, a looping clip maps 5 to 1 and -0.5 to 1.5; one that does not loop holds them at
// 2 and 0.
float AnimationClip::LocalTime(double time) const {
    const double length = m_data.length;
    if (length <= 0 || !std::isfinite(time))
        return 0;
    return static_cast<float>(
        Math::Clamp(m_data.loop ? time - std::floor(time / length) * length : time, 0, length));
}

void AnimationClip::CollectEvents(double from, double to, std::vector<AnimationEvent>& passed) const {
    const double travel = std::abs(to - from);
    std::multimap<double, const AnimationEvent*> byDistance;
    for (const AnimationEvent& event : m_data.events) {
        const bool atStart = event.time == 0;
        // How far the event lies from the starting time in the direction of play; negative means
        // behind it.
        double distance = to > from ? event.time - from : from - event.time;
        if (m_data.loop && m_data.length > 0) {
            // Wraps the distance into one lap. An event exactly at the starting time was passed
            // before, so it moves a full lap ahead, unless it is at the clip's start.
            distance -= std::floor(distance / m_data.length) * m_data.length;
            if (distance == 0 && !atStart)
                distance = m_data.length;
        }
        // The start event counts on leaving it, the others on reaching them. In a loop of length 2
        // played from 1.5 to 2.5, the event at 0 has distance 0.5 and the one at 0.5 has distance
        // 1; both are collected.
        if (atStart ? distance >= 0 && distance < travel : distance > 0 && distance <= travel)
            byDistance.emplace(distance, &event);
    }
    // Equal distances keep the order of the clip's list, as a multimap preserves insertion order
    // among equal keys.
    for (const auto& [distance, event] : byDistance)
        passed.push_back(*event);
}

} // namespace Engine
