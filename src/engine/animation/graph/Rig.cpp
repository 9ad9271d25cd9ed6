/*
 * Gives each pair of object and channel an index, which is its place in the targets, the rest
 * values and every pose. Binding a clip lists the indices of its tracks, sampling writes the
 * clip's values there, and applying a pose writes it to the objects.
 */
#include "engine/animation/graph/Rig.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Vector4 Read(const Transform& transform, PoseChannel channel) {
    if (channel == PoseChannel::Rotation)
        return ToKey(transform.LocalRotation());
    return {channel == PoseChannel::Position ? transform.LocalPosition() : transform.LocalScale(), 0};
}

void Write(Transform& transform, PoseChannel channel, Vector4 value) {
    if (channel == PoseChannel::Rotation)
        transform.SetLocalRotation(ToRotation(value));
    else if (channel == PoseChannel::Position)
        transform.SetLocalPosition(value.XYZ());
    else
        transform.SetLocalScale(value.XYZ());
}

} // namespace

void Rig::Bind(const AnimationClip& clip, const Transform& root) {
    // A clip is looked up once; binding it again changes nothing, even with another root.
    const auto [entry, isNew] = m_channelsOfClip.try_emplace(clip.InstanceId());
    if (!isNew)
        return;
    for (const Track& track : clip.Data().tracks)
        entry->second.push_back(ChannelOf({root.Find(track.path), track.channel}));
}

// Equal targets share an index, which is what lets two clips blend on one bone.
std::size_t Rig::ChannelOf(const Target& target) {
    const std::size_t index = std::ranges::find(m_targets, target) - m_targets.begin();
    if (index == m_targets.size()) {
        m_targets.push_back(target);
        m_rest.push_back(target.transform ? Read(*target.transform, target.channel) : Vector4());
    }
    return index;
}

void Rig::Sample(const AnimationClip& clip, float localTime, Pose& pose) const {
    // Throws for a clip that was never bound. The list follows the order of the clip's tracks, so
    // one counter serves both.
    const std::vector<std::size_t>& channels = m_channelsOfClip.at(clip.InstanceId());
    for (std::size_t track = 0; track < channels.size(); ++track)
        pose[channels[track]] = clip.Data().tracks[track].At(localTime);
}

void Rig::Apply(const Pose& pose) const {
    for (std::size_t index = 0; index < m_targets.size(); ++index) {
        // An object may be gone since binding; its index stays, so the others keep theirs.
        if (Transform* transform = m_targets[index].transform.Get())
            Write(*transform, m_targets[index].channel, pose[index]);
    }
}

} // namespace Engine
