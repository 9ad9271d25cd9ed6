#pragma once

#include "engine/graphics/resources/WritableMeshData.h"
#include "game/core/Prelude.h"

namespace Game::ProceduralMeshes::Streams {

/// Position, normal, tangent and first texture coordinate as 32-bit floats, in one stream or in four.
std::vector<VertexAttributeDescriptor> FloatAttributes(bool separateStreams);

/// A 16-bit index buffer of one sub-mesh over all the indices.
void SetTriangleIndices(WritableMeshData& meshData, Bounds bounds, int indexCount);

} // namespace Game::ProceduralMeshes::Streams
