/*
 * Describes the buffer layouts that the stream types' Setup methods share.
 */
#include "game/render/meshes/StreamLayout.h"

namespace Game::ProceduralMeshes::Streams {

std::vector<VertexAttributeDescriptor> FloatAttributes(bool separateStreams) {
    // Separate streams get the numbers 0 to 3; otherwise all four attributes get 0 and interleave
    // in the order listed below.
    const auto stream = [&](int index) { return separateStreams ? index : 0; };
    return {{VertexAttribute::Position, VertexFormat::Float32, 3, stream(0)},
            {VertexAttribute::Normal, VertexFormat::Float32, 3, stream(1)},
            {VertexAttribute::Tangent, VertexFormat::Float32, 4, stream(2)},
            {VertexAttribute::TexCoord0, VertexFormat::Float32, 2, stream(3)}};
}

void SetTriangleIndices(WritableMeshData& meshData, Bounds bounds, int indexCount) {
    meshData.SetIndexBufferParams(indexCount, IndexFormat::UInt16);
    // The sub-mesh starts at index 0 and takes the caller's bounds as given.
    meshData.SetSubMeshes({{0, indexCount, bounds, 0}});
}

} // namespace Game::ProceduralMeshes::Streams
