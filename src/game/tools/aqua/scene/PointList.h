#pragma once

#include "engine/scene/Transform.h"
#include "game/tools/aqua/SerializableVector3.h"

#include <vector>

/// The point objects under a fish path or a waypoint set.
namespace Game::Tools::AquaEditor::PointList {

/// A child "wp" at each point's world position.
std::vector<Handle<Transform>> Create(Transform& owner, const std::vector<SerializableVector3>& points);

/// Every active transform below the owner, depth first in hierarchy order, renamed "wp_1", "wp_2" and on.
std::vector<Handle<Transform>> Collect(Transform& owner);

/// The world positions of the points that still exist.
std::vector<Vector3> Positions(const std::vector<Handle<Transform>>& points);

/// Puts the owner at the origin, unturned and at unit scale, which the points' world positions rely on.
void Pin(Transform& owner);

} // namespace Game::Tools::AquaEditor::PointList
