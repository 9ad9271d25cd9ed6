/*
 * Joins two skinned strips into one mesh and checks that a single renderer with the concatenated
 * bone list puts each vertex where the separate renderers put it. The expected positions come from
 * the parts' own skinning, so parts and whole have to use the same bones.
 */
#include "engine/animation/models/SkinnedMeshCombine.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "support/engine/EngineTest.h"

using namespace Engine;

namespace {

/// A strip of two triangles on two bones, lying `along` the x axis.
MeshData Strip(float along, bool withNormals) {
    MeshData data;
    data.vertices = {{along, 0, 0}, {along, 1, 0}, {along + 1, 0, 0}, {along + 1, 1, 0}};
    if (withNormals)
        data.normals.assign(4, {0, 0, -1});
    // Bone indices first, then their weights, for each vertex: the second follows both bones by
    // half, the third bone 1 alone.
    data.boneWeights = {{{0, 1}, {1, 0}}, {{0, 1}, {0.5f, 0.5f}}, {{1}, {1}}, {{1, 0}, {0.25f, 0.75f}}};
    data.bindPoses = {Matrix4x4::TRS({-along, 0, 0}, {}, Vector3::One()), {}};
    data.subMeshes = {{0, 1, 2}, {2, 1, 3}};
    return data;
}

class Combining : public Testing::EngineTest {
protected:
    Handle<SkinnedMeshRenderer> Renderer(MeshData data, std::vector<Handle<Transform>> bones) {
        const auto renderer = SceneObject::Create("Part")->AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = Asset::Create<Mesh>(std::move(data));
        renderer->bones = std::move(bones);
        return renderer;
    }

    Handle<Transform> Bone(Vector3 position, Vector3 angles) {
        Transform& bone = SceneObject::Create("Bone")->GetTransform();
        bone.SetPosition(position);
        bone.SetEulerAngles(angles);
        return &bone;
    }
};

TEST_F(Combining, SkinsTheJoinedMeshAsThePartsWereSkinned) {
    const Handle<Transform> a = Bone({1, 2, 0}, {0, 30, 0}), b = Bone({0, 1, 1}, {10, 0, 45});
    const Handle<Transform> c = Bone({-1, 0, 2}, {0, 0, -20});
    const auto first = Renderer(Strip(0, true), {a, b}), second = Renderer(Strip(3, false), {c, nullptr});

    const MeshData* parts[] = {&first->sharedMesh->Data(), &second->sharedMesh->Data()};
    const auto joined = Renderer(CombineSkinnedMeshes(parts), {a, b, c, nullptr});
    joined->GetTransform().SetPosition({0, -2, 0});
    const MeshData& data = joined->sharedMesh->Data();
    EXPECT_EQ(data.subMeshes.size(), 1u);
    // The sub-meshes of both parts end in one list, with the second part's indices shifted by the
    // first's 4 vertices: 2, 1, 3 becomes 6, 5, 7.
    EXPECT_EQ(data.subMeshes[0], (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    // The second strip brings no normals, yet the joined mesh has one for each of its 8 vertices.
    EXPECT_EQ(data.normals.size(), 8u);

    std::vector<Vector3> expected = first->WorldVertices();
    // A null bone leaves its vertices to the renderer's own transform, so the second part has to
    // stand where the joined renderer stands. The first part has both bones and need not move.
    second->GetTransform().SetPosition({0, -2, 0});
    for (const Vector3 vertex : second->WorldVertices())
        expected.push_back(vertex);
    const std::vector<Vector3> drawn = joined->WorldVertices();
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t vertex = 0; vertex < drawn.size(); ++vertex)
        EXPECT_LT((drawn[vertex] - expected[vertex]).Magnitude(), 1e-5f) << vertex;
}

} // namespace
