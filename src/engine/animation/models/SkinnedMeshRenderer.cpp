#include "engine/animation/models/SkinnedMeshRenderer.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<SkinnedMeshRenderer, Renderer> registered("SkinnedMeshRenderer");

} // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Field<&SkinnedMeshRenderer::sharedMesh>("mesh")
        .Field<&SkinnedMeshRenderer::bones>("bones")
        .Field<&SkinnedMeshRenderer::rootBone>("rootBone");
}

// A vertex lies between the places where its bones alone would take it.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!sharedMesh)
        return {GetTransform().Position()};
    Bounds bounds = sharedMesh->GetBounds().Transformed(MeshToWorld(0));
    for (std::size_t bone = 1; bone < BoneCount(); ++bone) {
        const Bounds moved = sharedMesh->GetBounds().Transformed(MeshToWorld(bone));
        bounds.Encapsulate(moved.Min());
        bounds.Encapsulate(moved.Max());
    }
    return bounds;
}

std::vector<Vector3> SkinnedMeshRenderer::WorldVertices() const {
    if (!sharedMesh)
        return {};
    const MeshData& data = sharedMesh->Data();
    std::vector<Vector3> vertices(data.vertices.size());
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        const BoneWeight skin = data.boneWeights.empty() ? BoneWeight{{}, {1}} : data.boneWeights[vertex];
        for (std::size_t slot = 0; slot < skin.bones.size(); ++slot) {
            const Vector3 moved = MeshToWorld(skin.bones[slot]).MultiplyPoint(data.vertices[vertex]);
            vertices[vertex] += moved * skin.weights[slot];
        }
    }
    return vertices;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& into) const {
    if (!sharedMesh) {
        into.Set({});
        return;
    }
    const MeshData& source = sharedMesh->Data();
    MeshData baked = source;
    baked.boneWeights.clear();
    baked.bindPoses.clear();
    const Matrix4x4 worldToObject = GetTransform().WorldToLocal();
    for (std::size_t vertex = 0; vertex < source.vertices.size(); ++vertex) {
        const BoneWeight skin = source.boneWeights.empty() ? BoneWeight{{}, {1}} : source.boneWeights[vertex];
        Vector3 position, normal;
        for (std::size_t slot = 0; slot < skin.bones.size(); ++slot) {
            const Matrix4x4 moved = worldToObject * MeshToWorld(skin.bones[slot]);
            position += moved.MultiplyPoint(source.vertices[vertex]) * skin.weights[slot];
            if (vertex < source.normals.size())
                normal += moved.MultiplyVector(source.normals[vertex]) * skin.weights[slot];
        }
        baked.vertices[vertex] = position;
        if (vertex < baked.normals.size())
            baked.normals[vertex] = normal.Normalized();
    }
    into.Set(std::move(baked));
}

DrawCall SkinnedMeshRenderer::PrepareGeometry(const Camera&) {
    if (!sharedMesh)
        return {};
    const Matrix4x4 worldToObject = GetTransform().WorldToLocal();
    m_drawnBones.resize(BoneCount());
    for (std::size_t bone = 0; bone < m_drawnBones.size(); ++bone)
        m_drawnBones[bone] = worldToObject * MeshToWorld(bone);
    return {.mesh = sharedMesh.Get(), .objectToWorld = GetTransform().LocalToWorld(), .bones = m_drawnBones};
}

Matrix4x4 SkinnedMeshRenderer::MeshToWorld(std::size_t bone) const {
    const std::vector<Matrix4x4>& bindPoses = sharedMesh->Data().bindPoses;
    if (bone < bindPoses.size() && bone < bones.size() && bones[bone])
        return bones[bone]->LocalToWorld() * bindPoses[bone];
    return GetTransform().LocalToWorld();
}

} // namespace Engine
