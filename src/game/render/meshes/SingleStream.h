#pragma once

#include "engine/graphics/resources/WritableMeshData.h"
#include "game/core/Prelude.h"
#include "game/render/meshes/TriangleUInt16.h"
#include "game/render/meshes/Vertex.h"

namespace Game::ProceduralMeshes::Streams {

/// All four attributes interleaved in stream 0, as 32-bit floats, with 16-bit indices.
struct SingleStream {
    struct Stream0 {
        Vector3 position;
        Vector3 normal;
        Vector4 tangent;
        Vector2 texCoord0;
    };

    /// One sub-mesh of all the triangles, with the given bounds.
    void Setup(WritableMeshData& meshData, Bounds bounds, int vertexCount, int indexCount);
    void SetVertex(int index, const Vertex& vertex) const {
        stream0[index] = {vertex.position, vertex.normal, vertex.tangent, vertex.texCoord0};
    }
    void SetTriangle(int index, int a, int b, int c) const { triangles[index] = {a, b, c}; }

    std::span<Stream0> stream0;
    std::span<TriangleUInt16> triangles;
};

static_assert(sizeof(SingleStream::Stream0) == 48);

} // namespace Game::ProceduralMeshes::Streams
