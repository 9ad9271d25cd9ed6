/*
 * Draws a sprite as one coloured quad. The mesh is kept between draws and filled again only when
 * the area, the texture coordinates or the colour differ from those last built. Flipping is part
 * of the matrix instead, so it needs no new mesh, and the bounds use the same matrix as the draw
 * call.
 */
#include "engine/canvas/images/SpriteRenderer.h"

#include "engine/canvas/UIMesh.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<SpriteRenderer, Renderer> registered("SpriteRenderer");

// Splits the UI vertices into separate arrays in the same order, so the quad's indices still hold.
MeshData QuadData(Rect area, Rect uv, Color color) {
    UI::UIMesh quad;
    quad.AddQuad(area, uv, color);
    MeshData data;
    for (const UI::UIVertex& vertex : quad.vertices) {
        data.vertices.push_back(vertex.position);
        data.colors.push_back(vertex.color);
        data.uv.push_back(vertex.uv0);
    }
    data.subMeshes.push_back(std::move(quad.indices));
    return data;
}

} // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field<&SpriteRenderer::sprite>("sprite")
        .Field<&SpriteRenderer::color>("color")
        .Field<&SpriteRenderer::flipX>("flipX")
        .Field<&SpriteRenderer::flipY>("flipY");
}

void SpriteRenderer::OnCreate() {
    if (!SharedMaterial())
        SetSharedMaterial(BuiltIn::GetMaterial("Engine/Sprite"));
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect area = sprite ? sprite->LocalArea() : Rect();
    return Bounds::FromCorners(Vector3(area.Min()), Vector3(area.Max())).Transformed(QuadToWorld());
}

DrawCall SpriteRenderer::PrepareGeometry(const Camera&) {
    if (!sprite)
        return {};
    const Quad quad{sprite->LocalArea(), sprite->OuterUV(), color};
    if (!m_mesh)
        m_mesh = Asset::Create<Mesh>();
    // Stores the new quad and compares the former one with it in a single step.
    if (std::exchange(m_built, quad) != quad)
        m_mesh->Set(QuadData(quad.area, quad.uv, quad.color));

    DrawCall call;
    call.mesh = m_mesh.Get();
    call.mainTexture = sprite->GetTexture().Get();
    call.objectToWorld = QuadToWorld();
    return call;
}

Matrix4x4 SpriteRenderer::QuadToWorld() const {
    // The mirroring applies before the object's own transform. LocalArea puts the pivot at the
    // origin, so with flipX an area from 0 to 2 comes to lie from -2 to 0.
    return GetTransform().LocalToWorld() * Matrix4x4::TRS({}, {}, {flipX ? -1.0f : 1, flipY ? -1.0f : 1, 1});
}

} // namespace Engine
