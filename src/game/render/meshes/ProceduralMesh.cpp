/*
 * Creates one mesh on creation and refills it with a grid on the first update after each enabling.
 */
#include "game/render/meshes/ProceduralMesh.h"

#include "engine/graphics/components/MeshFilter.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/meshes/MeshJob.h"
#include "game/render/meshes/SingleStream.h"
#include "game/render/meshes/SquareGrid.h"

namespace Game {
namespace {

const RegisterType<ProceduralMesh, Behaviour> registered("ProceduralMesh");

using GridJob = ProceduralMeshes::MeshJob<ProceduralMeshes::Generators::SquareGrid,
                                          ProceduralMeshes::Streams::SingleStream>;

} // namespace

void ProceduralMesh::Describe(TypeBuilder<ProceduralMesh>& type) {
    type.Field<&ProceduralMesh::resolution>("resolution");
}

void ProceduralMesh::OnCreate() {
    mesh = Asset::Create<Mesh>();
    mesh->SetName("Procedural Mesh");
    Owner().GetOrAddComponent<MeshFilter>()->sharedMesh = mesh;
}

// Switching itself off limits the work to one build; enabling the component again builds anew with
// the current `resolution`.
void ProceduralMesh::OnUpdate() {
    GenerateMesh();
    SetEnabled(false);
}

void ProceduralMesh::GenerateMesh() {
    WritableMeshData meshData;
    // The workers write into the local `meshData`, so they must finish before it is applied or
    // goes out of scope. A resolution of 50 gives 10000 vertices and 15000 indices.
    GridJob::ScheduleParallel(*mesh, meshData, resolution, {}).Complete();
    meshData.ApplyTo(*mesh);
}

} // namespace Game
