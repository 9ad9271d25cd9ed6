#include "game/render/fur/FurDrawer.h"

#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"

namespace Game {
namespace {

const RegisterType<FurDrawer, Behaviour> registered("FurDrawer");

const PropertyId kOffset("_Offset"), kLossyScale("_lossyScale"), kKeyword(FurDrawer::UNIQUE_SHADOW);

} // namespace

void FurDrawer::Describe(TypeBuilder<FurDrawer>& type) {
    type.Field<&FurDrawer::material>("material")
        .Field<&FurDrawer::DrawCount>("DrawCount")
        .Field<&FurDrawer::EnableDynamicFur>("EnableDynamicFur")
        .Field<&FurDrawer::useVertexBuffer>("useVertexBuffer");
}

void FurDrawer::OnCreate() {
    useVertexBuffer = useVertexBuffer && IsSupportGPUInstance() && fallback();
}

void FurDrawer::OnStart() {
    Init();
}

void FurDrawer::OnEnable() {
    RenderPipeline::CollectDraws() += {this, &FurDrawer::AddDraw};
    SetUniqueShadow();
}

void FurDrawer::OnDisable() {
    SetUniqueShadow();
    RenderPipeline::CollectDraws() -= {this, &FurDrawer::AddDraw};
    m_drawThisFrame = false;
}

void FurDrawer::OnLateUpdate() {
    RenderMesh();
    if (IsTickShadow)
        SetUniqueShadow();
}

void FurDrawer::OnDestroy() {
    if (m_bakedMesh && mesh)
        Destroy(mesh);
    mesh = nullptr;
}

void FurDrawer::SetUniqueShadow() {
    if (material)
        material->SetKeyword(kKeyword,
                             UniqueShadowMono::isUniqueShadowEnable && !UniqueShadowMono::cameras.empty());
}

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
}

void FurDrawer::InitData() {
    DrawCount = std::max(DrawCount, 1);
    if (std::ssize(matrix4x4s) != DrawCount) {
        matrix4x4s.assign(DrawCount, {});
        offsets.assign(DrawCount, {});
    }
}

void FurDrawer::RenderMesh() {
    m_drawThisFrame = false;
    if (IsSupportGPUInstance() && EnableRendering)
        GraphicsForDrawMeshInstanced();
}

void FurDrawer::GraphicsForDrawMeshInstanced() {
    if (!material || !material->enableInstancing || !render || matrix4x4s.empty())
        return;
    updatePos();
    updateOffset();
    GetBakedMesh();
    material->SetFloat(kLossyScale, render->GetTransform().LossyScale().x);
    m_drawThisFrame = static_cast<bool>(mesh);
}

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
    for (int shell = 0; shell < DrawCount; ++shell)
        offsets[shell].x =
            std::clamp(static_cast<float>(shell + 1) / static_cast<float>(DrawCount), 0.0f, 1.0f);
    block.Clear();
    block.Set(kOffset, offsets);
}

void FurDrawer::GetBakedMesh() {
    if (!isSkinMesh || !skinnedMeshRenderer)
        return;
    if (!mesh) {
        mesh = Asset::Create<Mesh>(MeshData());
        m_bakedMesh = true;
    }
    skinnedMeshRenderer->BakeMesh(*mesh);
}

void FurDrawer::AddDraw(Camera& camera, DrawList& draws) {
    if (!m_drawThisFrame || !mesh || !material || !(camera.cullingMask >> Owner().Layer() & 1))
        return;
    const float distance = Vector3::Distance(camera.GetTransform().Position(), GetTransform().Position());
    draws.Add({.mesh = mesh.Get(), .material = material.Get(), .instances = matrix4x4s, .properties = &block},
              render ? render->sortingOrder : 0, distance);
}

} // namespace Game
