/*
 * Draws a mesh that is deformed by bones, and can also work out the deformed vertices on the
 * processor or in a compute shader. Everything rests on MeshToWorld, which says where a single
 * bone would take the mesh. For the shader, TakePose stores the bones' matrices and Skin uploads
 * them and fills the buffer of deformed vertices, uploading the mesh first if its version has
 * changed. This runs on request or when a camera begins to draw. PrepareGeometry works apart from
 * it, with matrices of its own that are relative to the object instead of the root bone.
 */
#include "engine/animation/models/SkinnedMeshRenderer.h"

#include "base/NeverDestroyed.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/shading/ComputeShader.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

#include <bit>

namespace Engine {
namespace {

const RegisterType<SkinnedMeshRenderer, Renderer> registered("SkinnedMeshRenderer");

// Ten floats are a position of 3, a normal of 3 and a tangent of 4. Six words are two pairs of
// bone indices and four weights. The shader must read the same layout.
constexpr int kFloatsPerVertex = 10, kSkinWordsPerVertex = 6, kGroupSize = 64;

const PropertyId kSourceVertices("_SourceVertices"), kSkin("_Skin"), kSkinBones("_SkinBones");
const PropertyId kDeformedVertices("_DeformedVertices"), kVertexCount("_VertexCount");

/// Made again after the shutdown of the assets, with the device's next context.
ComputeShader& Skinning() {
    Handle<ComputeShader>& shader = NeverDestroyed<Handle<ComputeShader>>();
    if (!shader)
        shader = Asset::Create<ComputeShader>(
#include "Skinning.compute.inc"
        );
    return *shader;
}

template <class T>
std::shared_ptr<GraphicsBuffer> RawBuffer(const std::vector<T>& values) {
    auto buffer = std::make_shared<GraphicsBuffer>(GraphicsBuffer::Raw, std::ssize(values), sizeof(T));
    buffer->SetData(std::span(values));
    return buffer;
}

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
    // Bone 0 is taken outside the loop so that there is a box to grow. Without bones, MeshToWorld
    // falls back to the object, and this is the plain mesh's box.
    Bounds bounds = sharedMesh->GetBounds().Transformed(MeshToWorld(0));
    for (std::size_t bone = 1; bone < BoneCount(); ++bone) {
        const Bounds moved = sharedMesh->GetBounds().Transformed(MeshToWorld(bone));
        bounds.Encapsulate(moved.Min());
        bounds.Encapsulate(moved.Max());
    }
    return bounds;
}

// Blends the places to which each bone would take a vertex: with x at 0 for a weight of 0.75 and
// at 4 for 0.25, it ends at 1. A mesh without weights follows bone 0 alone.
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
    // The copy brings along the triangles and the other attributes. Weights and bind poses are
    // dropped, as the result is already deformed and must not be skinned again.
    MeshData baked = source;
    baked.boneWeights.clear();
    baked.bindPoses.clear();
    const Matrix4x4 worldToObject = GetTransform().WorldToLocal();
    for (std::size_t vertex = 0; vertex < source.vertices.size(); ++vertex) {
        const BoneWeight skin = source.boneWeights.empty() ? BoneWeight{{}, {1}} : source.boneWeights[vertex];
        Vector3 position, normal;
        for (std::size_t slot = 0; slot < skin.bones.size(); ++slot) {
            // The result is in the object's own space, so that drawing it with this object's
            // transform puts it where the skinned mesh stands.
            const Matrix4x4 moved = worldToObject * MeshToWorld(skin.bones[slot]);
            position += moved.MultiplyPoint(source.vertices[vertex]) * skin.weights[slot];
            if (vertex < source.normals.size())
                normal += moved.MultiplyVector(source.normals[vertex]) * skin.weights[slot];
        }
        baked.vertices[vertex] = position;
        // A blend of unit normals is shorter than 1: two at right angles with half the weight each
        // give about 0.71.
        if (vertex < baked.normals.size())
            baked.normals[vertex] = normal.Normalized();
    }
    into.Set(std::move(baked));
}

// Skins on each call, even if nothing has moved, and does nothing when CanSkin refuses.
void SkinnedMeshRenderer::SkinIntoBuffer() {
    if (!CanSkin())
        return;
    TakePose();
    Skin();
}

// TakePose and Skin use sharedMesh unchecked, so this must have returned true before they are
// called. The buffer needs the raw flag because the shader writes to it.
bool SkinnedMeshRenderer::CanSkin() const {
    return (vertexBufferTarget & GraphicsBuffer::Raw) && sharedMesh && sharedMesh->VertexCount() > 0 &&
           Graphics::SupportsComputeShaders();
}

// Stores the matrix of each bone relative to the root bone, or to the object if there is none, and
// returns whether any differs from the last stored pose.
bool SkinnedMeshRenderer::TakePose() {
    const Matrix4x4 worldToRoot = (rootBone ? *rootBone : GetTransform()).WorldToLocal();
    // Compared before the resize, which would hide a change in the number of bones.
    bool moved = m_skinBones.size() != BoneCount();
    m_skinBones.resize(BoneCount());
    for (std::size_t bone = 0; bone < m_skinBones.size(); ++bone) {
        const Matrix4x4 pose = worldToRoot * MeshToWorld(bone);
        // There is no early exit, since the remaining poses must be stored as well.
        moved = moved || pose != m_skinBones[bone];
        m_skinBones[bone] = pose;
    }
    return moved;
}

void SkinnedMeshRenderer::Skin() {
    // Must come first, as it makes the bone buffer that is filled next.
    if (m_skinnedVersion != sharedMesh->Version())
        UploadSkinSource(sharedMesh->Data());
    m_skinValues.GetBuffer(kSkinBones)->SetData(std::span<const Matrix4x4>(m_skinBones));
    // Rounds up, so that a last group that is not full is run too: 65 vertices need (65 + 63) / 64
    // = 2 groups.
    Skinning().Dispatch(m_skinValues, (sharedMesh->VertexCount() + kGroupSize - 1) / kGroupSize);
    m_skinnedFrame = Time::FrameCount();
}

void SkinnedMeshRenderer::UploadSkinSource(const MeshData& data) {
    const std::size_t count = data.vertices.size();
    std::vector<float> vertices(count * kFloatsPerVertex);
    std::vector<std::uint32_t> skin(count * kSkinWordsPerVertex);
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        float* into = &vertices[vertex * kFloatsPerVertex];
        // A missing normal or tangent is filled in, so that each vertex keeps its ten floats.
        const Vector3 normal = vertex < data.normals.size() ? data.normals[vertex] : Vector3();
        const Vector4 tangent = vertex < data.tangents.size() ? data.tangents[vertex] : Vector4();
        for (const float value : {data.vertices[vertex].x, data.vertices[vertex].y, data.vertices[vertex].z,
                                  normal.x, normal.y, normal.z, tangent.x, tangent.y, tangent.z, tangent.w})
            *into++ = value;

        const BoneWeight weight = data.boneWeights.empty() ? BoneWeight{{}, {1}} : data.boneWeights[vertex];
        std::uint32_t* words = &skin[vertex * kSkinWordsPerVertex];
        // Two 16-bit indices share a word, the first in the low half: bones 3 and 5 give 3 + 5 *
        // 65536 = 327683.
        words[0] = weight.bones[0] | std::uint32_t(weight.bones[1]) << 16;
        words[1] = weight.bones[2] | std::uint32_t(weight.bones[3]) << 16;
        // The weights keep their bits as floats and are only carried in a list of integers.
        for (std::size_t slot = 0; slot < weight.weights.size(); ++slot)
            words[2 + slot] = std::bit_cast<std::uint32_t>(weight.weights[slot]);
    }
    // The buffer is kept while its size fits. It is counted in floats, so 100 vertices make 1000
    // elements.
    if (!m_deformed || m_deformed->Count() != std::ssize(vertices))
        m_deformed =
            std::make_shared<GraphicsBuffer>(vertexBufferTarget, std::ssize(vertices), sizeof(float));
    m_skinValues.SetBuffer(kSourceVertices, RawBuffer(vertices));
    m_skinValues.SetBuffer(kSkin, RawBuffer(skin));
    // Only sized here; Skin fills it with the current pose on each run.
    m_skinValues.SetBuffer(kSkinBones, std::make_shared<GraphicsBuffer>(GraphicsBuffer::Raw,
                                                                        static_cast<int>(BoneCount()),
                                                                        sizeof(Matrix4x4)));
    m_skinValues.SetBuffer(kDeformedVertices, m_deformed);
    m_skinValues.SetFloat(kVertexCount, static_cast<float>(count));
    m_skinnedVersion = sharedMesh->Version();
}

void SkinnedMeshRenderer::OnEnable() {
    Renderer::OnEnable();
    RenderPipeline::BeginCameraRendering() += {this, &SkinnedMeshRenderer::SkinBeforeDrawing};
}

void SkinnedMeshRenderer::OnDisable() {
    // Takes back exactly what OnEnable added, in the reverse order, so that no camera calls a
    // disabled renderer.
    RenderPipeline::BeginCameraRendering() -= {this, &SkinnedMeshRenderer::SkinBeforeDrawing};
    Renderer::OnDisable();
}

// The bones stand still while a frame's cameras draw, so the first to begin skins for the others, also for
// one that draws inside another's hooks. A hook or a picture taken outside the frame loop may move them in
// between, and then the next camera skins anew.
void SkinnedMeshRenderer::SkinBeforeDrawing(Camera&) {
    if (!CanSkin())
        return;
    // Runs before the other tests, because it also stores the poses that Skin uploads.
    const bool moved = TakePose();
    if (moved || m_skinnedFrame != Time::FrameCount() || m_skinnedVersion != sharedMesh->Version())
        Skin();
}

DrawCall SkinnedMeshRenderer::PrepareGeometry(const Camera&) {
    if (!sharedMesh)
        return {};
    const Matrix4x4 worldToObject = GetTransform().WorldToLocal();
    m_drawnBones.resize(BoneCount());
    // The object's matrix is applied after the bones when drawing, so it is taken out here:
    // objectToWorld * worldToObject * MeshToWorld leaves MeshToWorld.
    for (std::size_t bone = 0; bone < m_drawnBones.size(); ++bone)
        m_drawnBones[bone] = worldToObject * MeshToWorld(bone);
    return {.mesh = sharedMesh.Get(), .objectToWorld = GetTransform().LocalToWorld(), .bones = m_drawnBones};
}

// Needs a sharedMesh. The bind pose takes a vertex into the bone's space and the bone takes it to
// the world: with a bind pose of -2 on x, a vertex at 3 lies at 1 from the bone, and at 6 once the
// bone stands at 5. A bone without a bind pose or a transform follows the object instead.
Matrix4x4 SkinnedMeshRenderer::MeshToWorld(std::size_t bone) const {
    const std::vector<Matrix4x4>& bindPoses = sharedMesh->Data().bindPoses;
    if (bone < bindPoses.size() && bone < bones.size() && bones[bone])
        return bones[bone]->LocalToWorld() * bindPoses[bone];
    return GetTransform().LocalToWorld();
}

} // namespace Engine
