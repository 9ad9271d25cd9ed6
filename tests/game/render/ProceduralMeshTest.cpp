/*
 * Builds grid and quad meshes and checks their vertices, indices and bounds. The grid comes from a
 * job that fills raw vertex and index bytes, which are then applied to a mesh; it runs in parallel
 * through Build or index by index through BuildInOrder, so that the bytes of the two can be
 * compared. Other tests go through the components that build a mesh on an object, and the last
 * compares three of these with one another.
 */
#include "game/render/meshes/ProceduralMesh.h"
#include "engine/graphics/components/MeshFilter.h"
#include "game/render/meshes/AdvancedMultiStreamProceduralMesh.h"
#include "game/render/meshes/AdvancedSingleStreamProceduralMesh.h"
#include "game/render/meshes/MeshJob.h"
#include "game/render/meshes/MultiStream.h"
#include "game/render/meshes/SimpleProceduralMesh.h"
#include "game/render/meshes/SingleStream.h"
#include "game/render/meshes/SquareGrid.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

using namespace Testing;
using namespace ProceduralMeshes;
using Generators::SquareGrid;

template <class Streams>
Handle<Mesh> Build(int resolution, WritableMeshData& data) {
    const auto mesh = Asset::Create<Mesh>();
    // The job has to be complete before its data is applied. The data belongs to the caller, who
    // can still read its bytes afterwards.
    MeshJob<SquareGrid, Streams>::ScheduleParallel(*mesh, data, resolution, {}).Complete();
    data.ApplyTo(*mesh);
    return mesh;
}

/// The same job run index by index on this thread.
template <class Streams>
void BuildInOrder(int resolution, WritableMeshData& data) {
    MeshJob<SquareGrid, Streams> job;
    // The resolution has to be set first, since the bounds and counts passed to Setup are asked
    // from the generator. Setup in turn comes before the first Execute, which writes into the
    // data.
    job.generator.Resolution = resolution;
    job.streams.Setup(data, job.generator.Bounds(), job.generator.VertexCount(), job.generator.IndexCount());
    for (int index = 0; index < job.generator.JobLength(); ++index)
        job.Execute(index);
}

template <class Streams>
void ExpectSameBytesInParallel(int resolution) {
    WritableMeshData parallel, inOrder;
    Build<Streams>(resolution, parallel);
    BuildInOrder<Streams>(resolution, inOrder);
    // Goes through four vertex streams for either layout; comparing bytes also catches differences
    // that the finished mesh would hide.
    for (int stream = 0; stream < 4; ++stream)
        EXPECT_TRUE(std::ranges::equal(parallel.VertexBytes(stream), inOrder.VertexBytes(stream))) << stream;
    EXPECT_TRUE(std::ranges::equal(parallel.IndexBytes(), inOrder.IndexBytes()));
}

using ProceduralMeshes_ = EngineTest;

TEST_F(ProceduralMeshes_, ASingleCellIsTwoTrianglesOverFourCorners) {
    WritableMeshData data;
    const Handle<Mesh> mesh = Build<Streams::SingleStream>(1, data);
    // Position 12, normal 12, tangent 16 and texture coordinates 8 bytes, together in one stream.
    EXPECT_EQ(data.Stride(0), 48);
    EXPECT_EQ(mesh->Data().vertices,
              (std::vector<Vector3>{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}}));
    // The grid's texture coordinates run from -0.5 to 0.5 like x and z, unlike those of the quads
    // in the last test, which reach 1.
    EXPECT_EQ(mesh->Data().uv,
              (std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}));
    EXPECT_EQ(mesh->Data().normals, std::vector<Vector3>(4, {0, 1, 0}));
    EXPECT_EQ(mesh->Data().tangents, std::vector<Vector4>(4, {1, 0, 0, -1}));
    // Both triangles share the edge from 1 to 2 and run clockwise seen from above, the side the
    // normals point to.
    EXPECT_EQ(mesh->Data().subMeshes, (std::vector<std::vector<std::uint32_t>>{{0, 2, 1, 1, 2, 3}}));
    EXPECT_EQ(mesh->GetBounds().extents, Vector3(0.5f, 0, 0.5f));
}

TEST_F(ProceduralMeshes_, CountsGrowWithTheResolutionUpToSixteenBitIndices) {
    struct Row {
        int asked, vertices, indices;
    } rows[] = {{50, 10'000, 15'000}, {128, 65'536, 98'304}, {200, 65'536, 98'304}, {-3, 4, 6}, {0, 4, 6}};
    for (const Row& row : rows) {
        WritableMeshData data;
        const Handle<Mesh> mesh = Build<Streams::MultiStream>(row.asked, data);
        EXPECT_EQ(mesh->VertexCount(), row.vertices) << row.asked;
        ASSERT_EQ(std::ssize(mesh->Data().subMeshes.at(0)), row.indices) << row.asked;
        EXPECT_EQ(mesh->Data().subMeshes[0].back(), static_cast<std::uint32_t>(row.vertices - 1))
            << row.asked;
    }
    // One warning for each adjusted resolution: 200, -3 and 0.
    EXPECT_EQ(m_log.Lines(Base::LogLevel::Warning).size(), 3u);
}

TEST_F(ProceduralMeshes_, RowsFilledInParallelGiveTheSameBytesAsInOrder) {
    ExpectSameBytesInParallel<Streams::SingleStream>(37);
    ExpectSameBytesInParallel<Streams::MultiStream>(128);
}

TEST_F(ProceduralMeshes_, TheGridComponentBuildsOnceForEachEnabling) {
    const auto object = SceneObject::Create("Flag");
    const auto grid = object->AddComponent<ProceduralMesh>();
    grid->resolution = 3;
    // The mesh exists as soon as the component is added but is filled in the next frame, so the
    // resolution can still be set before that.
    const Handle<Mesh> mesh = object->GetComponent<MeshFilter>()->sharedMesh;
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name(), "Procedural Mesh");
    Step();
    EXPECT_EQ(mesh->VertexCount(), 36);
    // The component switches itself off after building. A new resolution has no effect until it is
    // enabled again, when the same mesh is refilled with 4 * 2 * 2 = 16 vertices.
    EXPECT_FALSE(grid->IsEnabled());

    grid->resolution = 2;
    Step();
    EXPECT_EQ(mesh->VertexCount(), 36);
    grid->SetEnabled(true);
    Step();
    EXPECT_EQ(mesh->VertexCount(), 16);
}

TEST_F(ProceduralMeshes_, TheThreeQuadRoutesBuildTheSameQuad) {
    const auto simple = SceneObject::Create("Simple");
    simple->AddComponent<SimpleProceduralMesh>();
    const MeshData& expected = simple->GetComponent<MeshFilter>()->sharedMesh->Data();
    EXPECT_EQ(expected.subMeshes, (std::vector<std::vector<std::uint32_t>>{{0, 2, 1, 1, 2, 3}}));
    EXPECT_EQ(expected.uv[2], Vector2(0, 1));

    const auto single = SceneObject::Create("Single");
    single->AddComponent<AdvancedSingleStreamProceduralMesh>();
    const auto multi = SceneObject::Create("Multi");
    multi->AddComponent<AdvancedMultiStreamProceduralMesh>();
    for (const auto& object : {single, multi}) {
        const Handle<Mesh> mesh = object->GetComponent<MeshFilter>()->sharedMesh;
        EXPECT_EQ(mesh->Name(), "Procedural Mesh");
        EXPECT_EQ(mesh->Data().vertices, expected.vertices);
        EXPECT_EQ(mesh->Data().normals, expected.normals);
        EXPECT_EQ(mesh->Data().tangents, expected.tangents);
        EXPECT_EQ(mesh->Data().uv, expected.uv);
        EXPECT_EQ(mesh->Data().subMeshes, expected.subMeshes);
        // The quad stands upright in the xy plane with a corner at the origin, so its centre is at
        // 0.5 in x and y.
        EXPECT_EQ(mesh->GetBounds().center, Vector3(0.5f, 0.5f, 0));
    }
}

} // namespace
} // namespace Game
