#pragma once

#include "engine/animation/graph/Rig.h"

namespace Engine {

/// A part of a tree that makes a pose. Each node has one parent, so it advances once in each evaluation.
class AnimationNode {
public:
    /// Which moment of the clips to sample. An additive layer measures its movement from their start.
    enum class Moment { Now, Start };

    virtual ~AnimationNode() = default;

    /// Moves every clip from here down to a playing time, passing no events.
    virtual void SetTime(double seconds) = 0;

    /// Moves the clips on by so many seconds times the speeds on the way to them.
    virtual void Advance(float seconds, std::vector<AnimationEvent>& passed) = 0;

    virtual void Bind(Rig& rig, const Transform& root) const = 0;
    virtual Pose Sample(const Rig& rig, Moment moment) const = 0;

    float speed = 1;
};

} // namespace Engine
