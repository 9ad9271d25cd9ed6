/*
 * Fills a four-vertex buffer whose attributes lie in separate streams, then leaves the indices,
 * bounds and mesh to FixedQuad.
 */
#include "game/render/meshes/AdvancedMultiStreamProceduralMesh.h"

#include "engine/scene/types/RegisterType.h"
#include "game/render/meshes/FixedQuad.h"

namespace Game {
namespace {

using ProceduralMeshes::FixedQuad;

const RegisterType<AdvancedMultiStreamProceduralMesh, Behaviour>
    registered("AdvancedMultiStreamProceduralMesh");

} // namespace

void AdvancedMultiStreamProceduralMesh::OnEnable() {
    WritableMeshData meshData;
    // The last number of each entry is its stream, and GetVertexData below asks for the same
    // numbers.
    meshData.SetVertexBufferParams(FixedQuad::VertexCount,
                                   {{VertexAttribute::Position, VertexFormat::Float32, 3, 0},
                                    {VertexAttribute::Normal, VertexFormat::Float32, 3, 1},
                                    {VertexAttribute::Tangent, VertexFormat::Float16, 4, 2},
                                    {VertexAttribute::TexCoord0, VertexFormat::Float16, 2, 3}});
    // Each element type has to match its declared format: four Float16 values are 8 bytes for a
    // tangent, two are 4 bytes for a texture coordinate. The layout must be set before these views
    // are taken.
    const auto positions = meshData.GetVertexData<Vector3>(0);
    const auto normals = meshData.GetVertexData<Vector3>(1);
    const auto tangents = meshData.GetVertexData<std::array<Half, 4>>(2);
    const auto texCoords = meshData.GetVertexData<std::array<Half, 2>>(3);
    for (int vertex = 0; vertex < FixedQuad::VertexCount; ++vertex) {
        positions[vertex] = FixedQuad::positions[vertex];
        normals[vertex] = FixedQuad::normal;
        tangents[vertex] = FixedQuad::HalfTangent();
        texCoords[vertex] = FixedQuad::HalfTexCoord(vertex);
    }
    // Comes last because it applies the finished vertices to the mesh.
    FixedQuad::ApplyWithIndices(meshData, Owner());
}

} // namespace Game
