#pragma once

#include "engine/animation/graph/MixerNode.h"

namespace Engine {

/// Lays its inputs over the rest pose in their order, each by its weight. An additive one adds how far its
/// clips have moved since their start; any other replaces what lies below.
class LayerMixerNode final : public MixerNode {
public:
    using MixerNode::MixerNode;

    Pose Sample(const Rig& rig, Moment moment) const override;
};

} // namespace Engine
