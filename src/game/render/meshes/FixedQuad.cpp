/*
 * Holds the steps that the quad components share: narrowing constants to 16-bit floats, creating
 * the mesh, and finishing mesh data whose vertices are already written.
 */
#include "game/render/meshes/FixedQuad.h"

#include "engine/graphics/components/MeshFilter.h"

namespace Game::ProceduralMeshes {

std::array<Half, 4> FixedQuad::HalfTangent() {
    return {Half(tangent.x), Half(tangent.y), Half(tangent.z), Half(tangent.w)};
}

// `vertex` must lie from 0 to 3; it is not checked.
std::array<Half, 2> FixedQuad::HalfTexCoord(int vertex) {
    return {Half(texCoords[vertex].x), Half(texCoords[vertex].y)};
}

Handle<Mesh> FixedQuad::NewMeshFor(SceneObject& object) {
    const auto mesh = Asset::Create<Mesh>();
    mesh->SetName("Procedural Mesh");
    object.GetOrAddComponent<MeshFilter>()->sharedMesh = mesh;
    return mesh;
}

void FixedQuad::ApplyWithIndices(WritableMeshData& meshData, SceneObject& object) {
    meshData.SetIndexBufferParams(static_cast<int>(triangles.size()), IndexFormat::UInt16);
    std::ranges::copy(triangles, meshData.GetIndexData<std::uint16_t>().begin());
    // One sub-mesh starts at index 0 and covers all six indices. The bounds are centre and
    // half-size, so 0.5 and 0.5 span 0 to 1.
    meshData.SetSubMeshes({{0, static_cast<int>(triangles.size()), bounds, 0}});
    const auto mesh = NewMeshFor(object);
    mesh->SetBounds(bounds);
    meshData.ApplyTo(*mesh);
}

} // namespace Game::ProceduralMeshes
