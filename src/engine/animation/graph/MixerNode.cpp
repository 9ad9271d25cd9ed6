/*
 * Passes time, events and binding down to its inputs, and folds their poses into one mean, channel
 * by channel.
 */
#include "engine/animation/graph/MixerNode.h"

namespace Engine {

void MixerNode::SetTime(double seconds) {
    for (const Input& input : inputs)
        input.node->SetTime(seconds);
}

void MixerNode::Advance(float seconds, std::vector<AnimationEvent>& passed) {
    for (const Input& input : inputs)
        input.node->Advance(seconds * speed, passed);
}

void MixerNode::Bind(Rig& rig, const Transform& root) const {
    for (const Input& input : inputs)
        input.node->Bind(rig, root);
}

Pose MixerNode::Sample(const Rig& rig, Moment moment) const {
    Pose pose = rig.Rest();
    float total = 0;
    for (const Input& input : inputs) {
        if (input.weight > 0) {
            // Dividing by the running total gives a mean without summing the weights first.
            // Weights 1, 1 and 2 blend by 1, 1/2 and 1/2, which leaves parts of 1/4, 1/4 and 1/2.
            // The first share is 1, so the rest pose shows only when no weight is positive.
            total += input.weight;
            Blend(rig, pose, input.node->Sample(rig, moment), input.weight / total);
        }
    }
    return pose;
}

void MixerNode::Blend(const Rig& rig, Pose& pose, const Pose& other, float share) {
    if (share >= 1) {
        pose = other;
        return;
    }
    for (std::size_t index = 0; index < pose.size(); ++index) {
        pose[index] = rig.Channel(index) == PoseChannel::Rotation
                          ? ToKey(Quaternion::Slerp(ToRotation(pose[index]), ToRotation(other[index]), share))
                          : Math::Lerp(pose[index], other[index], share);
    }
}

} // namespace Engine
