/*
 * Lays out both buffers, then keeps views into them for SetVertex and SetTriangle, so `meshData`
 * must outlive the writing.
 */
#include "game/render/meshes/MultiStream.h"

#include "game/render/meshes/StreamLayout.h"

namespace Game::ProceduralMeshes::Streams {

void MultiStream::Setup(WritableMeshData& meshData, Bounds bounds, int vertexCount, int indexCount) {
    meshData.SetVertexBufferParams(vertexCount, FloatAttributes(true));
    SetTriangleIndices(meshData, bounds, indexCount);
    stream0 = meshData.GetVertexData<Vector3>(0);
    stream1 = meshData.GetVertexData<Vector3>(1);
    stream2 = meshData.GetVertexData<Vector4>(2);
    stream3 = meshData.GetVertexData<Vector2>(3);
    // Three indices make one element: 6 indices give 2 triangles.
    triangles = meshData.GetIndexData<TriangleUInt16>();
}

} // namespace Game::ProceduralMeshes::Streams
