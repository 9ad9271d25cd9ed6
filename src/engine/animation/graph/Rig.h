#pragma once

#include "engine/animation/clips/AnimationClip.h"

#include <map>

namespace Engine {

class Transform;

/// A value for each channel of a rig.
using Pose = std::vector<Vector4>;

/// The channels below one object that clips have asked for, each with its rest value: the one it had when it
/// was first asked for. Tracks whose path leads nowhere move nothing.
class Rig {
public:
    /// Finds the channels of a clip's tracks. That may lengthen poses, so bind all clips before making one.
    void Bind(const AnimationClip& clip, const Transform& root);

    const Pose& Rest() const { return m_rest; }
    PoseChannel Channel(std::size_t index) const { return m_targets[index].channel; }

    /// Overwrites the channels that a bound clip moves.
    void Sample(const AnimationClip& clip, float localTime, Pose& pose) const;

    void Apply(const Pose& pose) const;

private:
    struct Target {
        Handle<Transform> transform;
        PoseChannel channel;

        bool operator==(const Target&) const = default;
    };

    std::size_t ChannelOf(const Target& target);

    std::vector<Target> m_targets;
    Pose m_rest;
    /// By a clip's instance id, the channel of each of its tracks.
    std::map<int, std::vector<std::size_t>> m_channelsOfClip;
};

} // namespace Engine
