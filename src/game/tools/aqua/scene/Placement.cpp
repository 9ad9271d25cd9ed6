/*
 * Moves placements between transforms and records in both directions. Rotation travels only as a
 * forward direction, so a roll around that axis does not survive a round trip.
 */
#include "game/tools/aqua/scene/Placement.h"

namespace Game::Tools::AquaEditor::Placement {
namespace {

// An absent or zero direction keeps the current rotation, because a zero vector gives LookRotation
// nothing to look along.
void Turn(Transform& transform, const std::optional<SerializableVector3>& forward) {
    if (forward && Vector3(*forward) != Vector3())
        transform.SetRotation(Quaternion::LookRotation(*forward));
}

} // namespace

Pose WorldPose(const Transform& transform) {
    return {transform.Position(), transform.Forward(), transform.LocalScale()};
}

// Only the position is local; the direction is the same Forward() that WorldPose reads.
Pose LocalPose(const Transform& transform) {
    return {transform.LocalPosition(), transform.Forward(), transform.LocalScale()};
}

void WriteBack(const Transform& transform, EntityData& data) {
    const Pose pose = WorldPose(transform);
    data.pos = pose.position;
    data.dir = pose.forward;
    data.scale = pose.scale;
}

void ApplyWorld(Transform& transform, const std::optional<SerializableVector3>& position,
                const std::optional<SerializableVector3>& forward,
                const std::optional<SerializableVector3>& scale) {
    if (position)
        transform.SetPosition(*position);
    Turn(transform, forward);
    if (scale)
        transform.SetLocalScale(*scale);
}

void ApplyLocal(Transform& transform, const std::optional<SerializableVector3>& position,
                const std::optional<SerializableVector3>& forward,
                const std::optional<SerializableVector3>& scale) {
    if (position)
        transform.SetLocalPosition(*position);
    // Direction is set just as in ApplyWorld, which matches what LocalPose reads.
    Turn(transform, forward);
    if (scale)
        transform.SetLocalScale(*scale);
}

} // namespace Game::Tools::AquaEditor::Placement
