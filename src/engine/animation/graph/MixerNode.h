#pragma once

#include "engine/animation/graph/AnimationNode.h"

namespace Engine {

/// The weighted mean of its inputs' poses. Inputs advance, and send their events, whatever their weight.
class MixerNode : public AnimationNode {
public:
    struct Input {
        std::shared_ptr<AnimationNode> node;
        float weight = 1;
        /// Read by a LayerMixerNode only.
        bool additive = false;
    };

    MixerNode() = default;
    explicit MixerNode(std::vector<Input> inputs) : inputs(std::move(inputs)) {}

    void SetTime(double seconds) override;
    void Advance(float seconds, std::vector<AnimationEvent>& passed) override;
    void Bind(Rig& rig, const Transform& root) const override;
    Pose Sample(const Rig& rig, Moment moment) const override;

    std::vector<Input> inputs;

protected:
    /// Moves a pose by a share of the way towards another.
    static void Blend(const Rig& rig, Pose& pose, const Pose& other, float share);
};

} // namespace Engine
