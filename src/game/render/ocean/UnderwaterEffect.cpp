/*
 * Lays a flat strip of cells over the x-z plane when the component starts, gives it to the
 * object's mesh filter, and moves the object in front of each camera as that camera begins to
 * draw. OnEnable and OnDisable add and remove the same callback, so the placing runs while the
 * component is enabled. The callback depends on the renderer that OnStart looks up. The sea's
 * height reaches the shader through the renderer's shared material, written anew for each camera.
 */
#include "game/render/ocean/UnderwaterEffect.h"

#include "base/text/Format.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<UnderwaterEffect, Behaviour> registered("UnderwaterEffect");

const PropertyId kOceanHeight("_OceanHeight"), kHeightOffset("_HeightOffset");

/// Big enough that the strip in front of a camera is never culled.
constexpr float kBoundsSize = 100;

void CheckGrid(int dim0, int dim1, int divs0, int divs1) {
    if (dim0 < 0 || dim0 > 2 || dim1 < 0 || dim1 > 2 || dim0 == dim1)
        throw ArgumentError(Format("a grid spans two different axes of 0 to 2, not {0} and {1}", dim0, dim1));
    if (divs0 < 1 || divs1 < 1)
        throw ArgumentError(Format("a grid has at least one cell each way, not {0} by {1}", divs0, divs1));
}

} // namespace

void UnderwaterEffect::Describe(TypeBuilder<UnderwaterEffect>& type) {
    type.Field<&UnderwaterEffect::_guid>("_guid").Field<&UnderwaterEffect::oceanHeight>("oceanHeight");
}

void UnderwaterEffect::ExecuteCheckUnder(Camera& camera) {
    // Stays empty until OnStart has run, and after it if the object has no renderer; the callback
    // can be subscribed in either case.
    if (!_rend)
        return;
    _rend->SetEnabled(true);
    const Transform& view = camera.GetTransform();
    GetTransform().SetPosition(view.Position() + view.Forward());
    if (const Handle<Material> material = _rend->SharedMaterial()) {
        material->SetFloat(kOceanHeight, oceanHeight);
        material->SetFloat(kHeightOffset, 0);
    }
}

Handle<Mesh> UnderwaterEffect::Mesh2DGrid(int dim0, int dim1, float start0, float start1, float width0,
                                          float width1, int divs0, int divs1) {
    CheckGrid(dim0, dim1, divs0, divs1);
    MeshData grid;
    // Vertices go in rows of divs0 + 1 along dim0, so vertex (j, i) has index j + i * (divs0 + 1).
    // The index arithmetic below relies on this order.
    for (int i = 0; i <= divs1; ++i) {
        for (int j = 0; j <= divs0; ++j) {
            Vector3 vertex;
            vertex[dim0] = start0 + width0 / divs0 * j;
            vertex[dim1] = start1 + width1 / divs1 * i;
            grid.vertices.push_back(vertex);
            grid.uv.emplace_back(static_cast<float>(j) / divs0, static_cast<float>(i) / divs1);
        }
    }
    auto& indices = grid.subMeshes.emplace_back();
    for (int j = 0; j < divs1; ++j) {
        for (int k = 0; k < divs0; ++k) {
            // Corner a is in this row and b is above it in the next. With 64 cells across, the
            // first cell has a = 0 and b = 65, giving triangles 0, 66, 1 and 0, 65, 66.
            const auto a = static_cast<std::uint32_t>(k + j * (divs0 + 1)), b = a + divs0 + 1;
            indices.insert(indices.end(), {a, b + 1, a + 1, a, b, b + 1});
        }
    }

    const auto mesh = Asset::Create<Mesh>(std::move(grid));
    mesh->SetName(Format("Grid2D_{0}x{1}", divs0, divs1));
    mesh->SetBounds({{}, Vector3::One() * kBoundsSize / 2});
    return mesh;
}

void UnderwaterEffect::OnStart() {
    _rend = Owner().GetComponent<Renderer>();
    // The component owns this mesh, so an earlier one is destroyed before its handle is
    // overwritten.
    DestroyImmediate(m_mesh);
    m_mesh = Mesh2DGrid(0, 2, -0.5f, -0.5f, 1, 1, GEOM_HORIZ_DIVISIONS, 1);
    Owner().GetOrAddComponent<MeshFilter>()->sharedMesh = m_mesh;
}

void UnderwaterEffect::OnEnable() {
    RenderPipeline::BeginCameraRendering() += {this, &UnderwaterEffect::ExecuteCheckUnder};
}

void UnderwaterEffect::OnDisable() {
    RenderPipeline::BeginCameraRendering() -= {this, &UnderwaterEffect::ExecuteCheckUnder};
}

void UnderwaterEffect::OnDestroy() {
    DestroyImmediate(m_mesh);
}

} // namespace Game
