/*
 * Sizes the buffers first, then takes the views that the setters write through.
 */
#include "game/render/meshes/SingleStream.h"

#include "game/render/meshes/StreamLayout.h"

namespace Game::ProceduralMeshes::Streams {

void SingleStream::Setup(WritableMeshData& meshData, Bounds bounds, int vertexCount, int indexCount) {
    meshData.SetVertexBufferParams(vertexCount, FloatAttributes(false));
    SetTriangleIndices(meshData, bounds, indexCount);
    // Stream0 must match the declared attributes in order and size: 12 + 12 + 16 + 8 = 48 bytes.
    stream0 = meshData.GetVertexData<Stream0>(0);
    triangles = meshData.GetIndexData<TriangleUInt16>();
}

} // namespace Game::ProceduralMeshes::Streams
