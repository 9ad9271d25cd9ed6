/*
 * Fills one interleaved vertex buffer with the quad's four corners, then leaves the indices,
 * bounds and mesh to FixedQuad.
 */
#include "game/render/meshes/AdvancedSingleStreamProceduralMesh.h"

#include "engine/scene/types/RegisterType.h"
#include "game/render/meshes/FixedQuad.h"

namespace Game {
namespace {

using ProceduralMeshes::FixedQuad;

const RegisterType<AdvancedSingleStreamProceduralMesh, Behaviour>
    registered("AdvancedSingleStreamProceduralMesh");

} // namespace

void AdvancedSingleStreamProceduralMesh::OnEnable() {
    WritableMeshData meshData;
    // All four attributes name stream 0, so their order and formats must follow the members of
    // Vertex: 12 + 12 + 8 + 4 = 36 bytes. Changing one side alone would make the mesh read the
    // wrong bytes.
    meshData.SetVertexBufferParams(FixedQuad::VertexCount,
                                   {{VertexAttribute::Position, VertexFormat::Float32, 3, 0},
                                    {VertexAttribute::Normal, VertexFormat::Float32, 3, 0},
                                    {VertexAttribute::Tangent, VertexFormat::Float16, 4, 0},
                                    {VertexAttribute::TexCoord0, VertexFormat::Float16, 2, 0}});
    const auto vertices = meshData.GetVertexData<Vertex>(0);
    for (int vertex = 0; vertex < FixedQuad::VertexCount; ++vertex)
        vertices[vertex] = {FixedQuad::positions[vertex], FixedQuad::normal, FixedQuad::HalfTangent(),
                            FixedQuad::HalfTexCoord(vertex)};
    FixedQuad::ApplyWithIndices(meshData, Owner());
}

} // namespace Game
