/*
 * Builds the quad from plain lists of full-precision values and moves them into a newly created
 * mesh.
 */
#include "game/render/meshes/SimpleProceduralMesh.h"

#include "engine/scene/types/RegisterType.h"
#include "game/render/meshes/FixedQuad.h"

namespace Game {
namespace {

using ProceduralMeshes::FixedQuad;

const RegisterType<SimpleProceduralMesh, Behaviour> registered("SimpleProceduralMesh");

} // namespace

void SimpleProceduralMesh::OnEnable() {
    MeshData data;
    data.vertices.assign(FixedQuad::positions.begin(), FixedQuad::positions.end());
    // The quad is flat, so one normal and one tangent are repeated for all four vertices, keeping
    // these lists as long as the positions.
    data.normals.assign(FixedQuad::VertexCount, FixedQuad::normal);
    data.tangents.assign(FixedQuad::VertexCount, FixedQuad::tangent);
    data.uv.assign(FixedQuad::texCoords.begin(), FixedQuad::texCoords.end());
    data.subMeshes.emplace_back(FixedQuad::triangles.begin(), FixedQuad::triangles.end());
    FixedQuad::NewMeshFor(Owner())->Set(std::move(data));
}

} // namespace Game
