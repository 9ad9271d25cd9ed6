#pragma once

#include "engine/graphics/resources/Mesh.h"

#include <span>

namespace Engine {

/// Joins skinned meshes into one with a single sub-mesh, so that one renderer can draw them on one skeleton.
/// The parts' vertices and triangles follow each other in order, and their bind poses are joined: a part's
/// bone indices count on from the bind poses of the parts before it. A renderer of the result therefore takes
/// the parts' bone lists one after the other. A part without bind poses counts as one bone, its own space.
///
/// An attribute that only some parts have is filled in for the others: zero, or white for colours. Throws
/// RangeError when the bones no longer fit a vertex's 16-bit index.
MeshData CombineSkinnedMeshes(std::span<const MeshData* const> parts);

/// The number of bones that a part brings to the joined mesh.
std::size_t CombinedBoneCount(const MeshData& part);

} // namespace Engine
