#pragma once

#include "engine/scene/Transform.h"
#include "game/tools/aqua/EntityData.h"

#include <optional>

/// How the editor's objects and their records trade placements.
namespace Game::Tools::AquaEditor::Placement {

/// Position, forward direction and scale, as the records hold them.
struct Pose {
    SerializableVector3 position;
    SerializableVector3 forward;
    SerializableVector3 scale;
};

Pose WorldPose(const Transform& transform);
/// The same with the local position.
Pose LocalPose(const Transform& transform);

/// Copies the world position, forward direction and local scale into the record.
void WriteBack(const Transform& transform, EntityData& data);

/// What is present of a record's position, forward direction and scale; a zero direction turns nothing.
void ApplyWorld(Transform& transform, const std::optional<SerializableVector3>& position,
                const std::optional<SerializableVector3>& forward,
                const std::optional<SerializableVector3>& scale);
void ApplyLocal(Transform& transform, const std::optional<SerializableVector3>& position,
                const std::optional<SerializableVector3>& forward,
                const std::optional<SerializableVector3>& scale);

} // namespace Game::Tools::AquaEditor::Placement
