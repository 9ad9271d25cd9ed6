#pragma once

#include "engine/graphics/resources/WritableMeshData.h"
#include "game/core/Prelude.h"
#include "game/render/meshes/TriangleUInt16.h"
#include "game/render/meshes/Vertex.h"

namespace Game::ProceduralMeshes::Streams {

/// Each attribute in a stream of its own, as 32-bit floats, with 16-bit indices.
struct MultiStream {
    /// One sub-mesh of all the triangles, with the given bounds.
    void Setup(WritableMeshData& meshData, Bounds bounds, int vertexCount, int indexCount);
    void SetVertex(int index, const Vertex& vertex) const {
        stream0[index] = vertex.position;
        stream1[index] = vertex.normal;
        stream2[index] = vertex.tangent;
        stream3[index] = vertex.texCoord0;
    }
    void SetTriangle(int index, int a, int b, int c) const { triangles[index] = {a, b, c}; }

    std::span<Vector3> stream0;
    std::span<Vector3> stream1;
    std::span<Vector4> stream2;
    std::span<Vector2> stream3;
    std::span<TriangleUInt16> triangles;
};

} // namespace Game::ProceduralMeshes::Streams
