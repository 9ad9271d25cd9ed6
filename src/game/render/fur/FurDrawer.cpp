/*
 * Draws fur shells in one of two ways, chosen by useVertexBuffer. Each late update prepares the
 * frame's data: matrices, offsets and a mesh for the instanced way, or device buffers and a
 * property block for the procedural one. The render pipeline then calls AddDraw for a camera,
 * which turns that data into one draw. In the procedural way a camera must first have passed
 * through BeginCameraRendering, which queues it, unless the list takes shadow casters only.
 */
#include "game/render/fur/FurDrawer.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"

namespace Game {
namespace {

const RegisterType<FurDrawer, Behaviour> registered("FurDrawer");

const PropertyId kKeyword(FurDrawer::UNIQUE_SHADOW);

/// The procedural draw is on this layer, whatever the object's.
constexpr int kProceduralLayer = 0;

// Shifting binds tighter than the mask: with layer 3, a culling mask of 8 gives 8 >> 3 & 1 = 1, so
// the camera sees it.
bool Sees(const Camera& camera, int layer) {
    return camera.cullingMask >> layer & 1;
}

} // namespace

// DrawCount goes through its accessors, so a value written by name is clamped like one set from
// code.
void FurDrawer::Describe(TypeBuilder<FurDrawer>& type) {
    type.Field<&FurDrawer::material>("material")
        .Property<&FurDrawer::GetDrawCount, &FurDrawer::SetDrawCount>("DrawCount")
        .Field<&FurDrawer::EnableDynamicFur>("EnableDynamicFur")
        .Field<&FurDrawer::useVertexBuffer>("useVertexBuffer");
}

bool FurDrawer::fallback() {
    return Graphics::SupportsComputeShaders() && Graphics::MaxVertexStorageBuffers() >= 2;
}

// A count of 40 warns and becomes 32; 0 becomes 1 without a warning. Before Init the arrays are
// still empty, so the count is just stored and Init makes them at that size.
void FurDrawer::SetDrawCount(int count) {
    if (count > kMaxDrawCount)
        Log::Warning(Format("{0}: a fur of {1} shells is drawn with {2}, the most that its shader takes",
                            Owner().Name(), count, kMaxDrawCount));
    const int clamped = std::clamp(count, 1, kMaxDrawCount);
    if (std::exchange(m_DrawCount, clamped) != clamped && !matrix4x4s.empty())
        InitData();
}

void FurDrawer::OnCreate() {
    // Settled here because OnEnable, the updates and OnDestroy all branch on the flag. The device
    // is asked last, so a drawer that does not want the vertex buffers never opens it.
    useVertexBuffer = useVertexBuffer && IsSupportGPUInstance() && fallback();
}

void FurDrawer::OnStart() {
    Init();
}

void FurDrawer::OnEnable() {
    RenderPipeline::CollectDraws() += {this, &FurDrawer::AddDraw};
    if (useVertexBuffer)
        RenderPipeline::BeginCameraRendering() += {this, &FurDrawer::BeginCameraRendering};
    SetUniqueShadow();
}

void FurDrawer::OnDisable() {
    SetUniqueShadow();
    // The buffers are dropped too; after enabling again, updateBuffer fetches them anew.
    clear();
    RenderPipeline::CollectDraws() -= {this, &FurDrawer::AddDraw};
    m_drawThisFrame = false;
}

void FurDrawer::OnLateUpdate() {
    // Forgets cameras that began rendering but never collected the draw, so that no entry carries
    // over into this frame.
    m_queued.clear();
    if (useVertexBuffer) {
        updateBuffer();
        updateMaterial();
    } else {
        RenderMesh();
    }
    if (IsTickShadow)
        SetUniqueShadow();
}

void FurDrawer::OnDestroy() {
    // Here the mesh is the skinned renderer's shared one, so it must not be destroyed.
    if (useVertexBuffer) {
        clear();
        return;
    }
    // A mesh taken from a MeshFilter is shared with other objects; the one made in GetBakedMesh
    // belongs to this drawer.
    if (m_bakedMesh && mesh)
        Destroy(mesh);
    mesh = nullptr;
}

void FurDrawer::SetUniqueShadow() {
    if (material)
        material->SetKeyword(kKeyword,
                             UniqueShadowMono::isUniqueShadowEnable && !UniqueShadowMono::cameras.empty());
}

void FurDrawer::clear() {
    // Disabling clears, and so does destroying after it: the hook may be gone already.
    if (useVertexBuffer)
        RenderPipeline::BeginCameraRendering().Remove({this, &FurDrawer::BeginCameraRendering});
    m_DeformedDataBuffer = nullptr;
    m_StaticDataBuffer = nullptr;
    m_IndexBUffer = nullptr;
    m_queued.clear();
}

// A skinned renderer wins over a mesh filter. With neither, render stays unset and nothing is
// drawn.
void FurDrawer::Init() {
    InitData();
    if (const auto skinned = Owner().GetComponent<SkinnedMeshRenderer>()) {
        skinnedMeshRenderer = skinned;
        render = skinned;
        isSkinMesh = true;
    } else if (const auto filter = Owner().GetComponent<MeshFilter>()) {
        mesh = filter->sharedMesh;
        render = Owner().GetComponent<MeshRenderer>();
    }
    // The instanced way leaves mesh unset for a skinned model, so that GetBakedMesh makes its own.
    // Taking the shared mesh here would have the baking overwrite it.
    if (!useVertexBuffer || !skinnedMeshRenderer)
        return;
    if (!rootBone)
        rootBone = skinnedMeshRenderer->rootBone;
    mesh = skinnedMeshRenderer->sharedMesh;
    // The raw target is added here, before the late updates ask for the vertex buffers, so that
    // the shader can read them as plain storage.
    skinnedMeshRenderer->vertexBufferTarget |= GraphicsBuffer::Raw;
    if (mesh)
        mesh->vertexBufferTarget |= GraphicsBuffer::Raw;
}

void FurDrawer::InitData() {
    // Both arrays change size together, since a shell's index picks its matrix and its offset
    // alike.
    if (std::ssize(matrix4x4s) != m_DrawCount) {
        matrix4x4s.assign(m_DrawCount, {});
        offsets.assign(m_DrawCount, {});
    }
}

void FurDrawer::RenderMesh() {
    // Cleared first, so that whichever check below gives up, no camera draws last frame's shells.
    m_drawThisFrame = false;
    if (IsSupportGPUInstance() && EnableRendering)
        GraphicsForDrawMeshInstanced();
}

void FurDrawer::GraphicsForDrawMeshInstanced() {
    if (!material || !material->enableInstancing || !render || matrix4x4s.empty())
        return;
    // The offsets and matrices are rebuilt every frame, and the mesh check comes last because
    // baking may have just made the mesh.
    updatePos();
    updateOffset();
    GetBakedMesh();
    material->SetFloat(transfromScale, render->GetTransform().LossyScale().x);
    m_drawThisFrame = static_cast<bool>(mesh);
}

// All shells share one matrix; what sets them apart is their offset. At a scale of (2, 2, 2) the
// matrix is multiplied by 0.5 on each axis, while "_lossyScale" carries the 2 to the shader.
void FurDrawer::updatePos() {
    const Transform& transform = render->GetTransform();
    Matrix4x4 shell = transform.LocalToWorld();
    const Vector3 scale = transform.LossyScale();
    // The shader's shells grow by "_lossyScale", so a scaled object's shells drop the scale from their
    // matrix.
    if (scale.x != 1)
        shell = shell * Matrix4x4::TRS({}, {}, {1 / scale.x, 1 / scale.y, 1 / scale.z});
    std::ranges::fill(matrix4x4s, shell);
}

void FurDrawer::updateOffset() {
    // Four shells get 0.25, 0.5, 0.75 and 1: the first already stands off the skin, and the last
    // lies at the full length.
    for (int shell = 0; shell < std::ssize(offsets); ++shell)
        offsets[shell].x =
            std::clamp(static_cast<float>(shell + 1) / static_cast<float>(offsets.size()), 0.0f, 1.0f);
    block.Clear();
    block.Set(offsetId, offsets);
}

void FurDrawer::GetBakedMesh() {
    if (!isSkinMesh || !skinnedMeshRenderer)
        return;
    // Made once and baked into again every frame, which spares a new mesh per frame. The flag
    // marks it as the drawer's own for OnDestroy.
    if (!mesh) {
        mesh = Asset::Create<Mesh>(MeshData());
        m_bakedMesh = true;
    }
    skinnedMeshRenderer->BakeMesh(*mesh);
}

void FurDrawer::updateBuffer() {
    if (!skinnedMeshRenderer || !material || !mesh)
        return;
    // The skinned vertices appear once a camera has skinned them, so they are asked for every frame until
    // then.
    if (!m_DeformedDataBuffer)
        m_DeformedDataBuffer = skinnedMeshRenderer->GetVertexBuffer();
    if (!m_StaticDataBuffer)
        m_StaticDataBuffer = mesh->GetVertexBuffer(VertexAttribute::TexCoord0);
    // The count is taken along with the buffer, as the draw needs both to agree.
    if (!m_IndexBUffer) {
        m_IndexBUffer = mesh->GetIndexBuffer();
        m_IndexCont = m_IndexBUffer ? m_IndexBUffer->Count() : 0;
    }
}

// The buffers go in the drawer's own block, not in the material, so that drawers that share a fur
// material each draw their own vertices.
void FurDrawer::updateMaterial() {
    // Starts from an empty block, so a root bone that has gone leaves no old matrices behind.
    block.Clear();
    if (rootBone) {
        block.SetMatrix(objectToWorldId, rootBone->LocalToWorld());
        block.SetMatrix(worldToObjectId, rootBone->WorldToLocal());
    }
    block.SetBuffer(deformedDataBufferId, m_DeformedDataBuffer);
    block.SetBuffer(staticDataBufferId, m_StaticDataBuffer);
    block.SetFloat(drawContId, static_cast<float>(m_DrawCount));
}

// A camera is queued once however often it begins, and not at all until the three buffers exist.
// The pointers serve for comparison alone and are never followed.
void FurDrawer::BeginCameraRendering(Camera& camera) {
    if (readyToDraw() && std::ranges::find(m_queued, &camera) == m_queued.end())
        m_queued.push_back(&camera);
}

void FurDrawer::AddDraw(Camera& camera, DrawList& draws) {
    if (useVertexBuffer)
        AddProceduralDraw(camera, draws);
    else
        AddInstancedDraw(camera, draws);
}

void FurDrawer::AddInstancedDraw(Camera& camera, DrawList& draws) {
    // Uses the object's own layer, unlike the procedural draw.
    if (!m_drawThisFrame || !mesh || !material || !Sees(camera, Owner().Layer()))
        return;
    const float distance = Vector3::Distance(camera.GetTransform().Position(), GetTransform().Position());
    draws.Add({.mesh = mesh.Get(), .material = material.Get(), .instances = matrix4x4s, .properties = &block},
              render ? render->sortingOrder : 0, distance);
}

// A shadow camera raises no hooks, and takes the draw for as long as the buffers are there.
void FurDrawer::AddProceduralDraw(Camera& camera, DrawList& draws) {
    if (!readyToDraw() || !material || !rootBone || !skinnedMeshRenderer || !Sees(camera, kProceduralLayer))
        return;
    // Taking the camera out of the queue gives it one draw for each time it was queued; a second
    // collection in the same frame finds nothing.
    if (!draws.CastersOnly()) {
        const auto queued = std::ranges::find(m_queued, &camera);
        if (queued == m_queued.end())
            return;
        m_queued.erase(queued);
    }
    const float distance =
        Vector3::Distance(camera.GetTransform().Position(), skinnedMeshRenderer->WorldBounds().center);
    draws.Add({.material = material.Get(),
               .objectToWorld = rootBone->LocalToWorld(),
               .properties = &block,
               .castShadows = true,
               .indexBuffer = m_IndexBUffer.get(),
               .indexCount = m_IndexCont,
               .instanceCount = m_DrawCount},
              skinnedMeshRenderer->sortingOrder, distance);
}

} // namespace Game
