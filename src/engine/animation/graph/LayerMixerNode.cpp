/*
 * Stacks poses from the first input to the last, each blended by its own weight into the result of
 * those before it.
 */
#include "engine/animation/graph/LayerMixerNode.h"

namespace Engine {
namespace {

Pose WithMovement(const Rig& rig, Pose pose, const Pose& start, const Pose& now) {
    for (std::size_t index = 0; index < pose.size(); ++index) {
        if (rig.Channel(index) == PoseChannel::Rotation) {
            // The turn that leads from start to now in the bone's own space, hence multiplied on
            // the right of the pose below.
            const Quaternion turn = ToRotation(start[index]).Inverse() * ToRotation(now[index]);
            pose[index] = ToKey(ToRotation(pose[index]) * turn);
        } else {
            pose[index] += now[index] - start[index];
        }
    }
    return pose;
}

} // namespace

Pose LayerMixerNode::Sample(const Rig& rig, Moment moment) const {
    Pose pose = rig.Rest();
    for (const Input& input : inputs) {
        Pose layer = input.node->Sample(rig, moment);
        // The movement goes on top of the pose so far, so a weight of 0.5 adds half of it.
        if (input.additive)
            layer = WithMovement(rig, pose, input.node->Sample(rig, Moment::Start), layer);
        Blend(rig, pose, layer, input.weight);
    }
    return pose;
}

} // namespace Engine
