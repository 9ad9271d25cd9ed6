/*
 * Builds a graphic's mesh on demand. Setters only mark it dirty, and CurrentMesh rebuilds it when
 * it is asked for. A rebuild runs OnPopulateMesh, then the enabled modifiers, and then a check of
 * the indices.
 */
#include "engine/canvas/Graphic.h"

#include "base/Log.h"
#include "engine/canvas/Enabled.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<Graphic, Behaviour> registered("Graphic");
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Property<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Field<&Graphic::material>("material")
        .Field<&Graphic::raycastTarget>("raycastTarget");
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

const UIMesh& Graphic::CurrentMesh(float pixelScale) {
    ChangeMesh(m_builtRect, GetRectTransform().GetRect());
    ChangeMesh(m_pixelScale, pixelScale);
    if (m_verticesDirty || IsMeshStale()) {
        // Cleared before the build, so that a change made during it counts for the next call, and
        // a build that fails is not tried again until something changes.
        m_verticesDirty = false;
        ++m_meshVersion;
        if (!Guarded([this] { RebuildMesh(); }))
            m_mesh.Clear();
    }
    return m_mesh;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, m_color);
}

void Graphic::RebuildMesh() {
    m_mesh.Clear();
    OnPopulateMesh(m_mesh);
    // A rectangle of negative size shows nothing of its own, but the modifiers still run on the
    // empty mesh.
    if (m_builtRect.width < 0 || m_builtRect.height < 0)
        m_mesh.Clear();
    for (MeshModifier* modifier : EnabledOn<MeshModifier>(Owner()))
        modifier->ModifyMesh(m_mesh);
    // Checked after the modifiers, since they may change the indices too. The throw ends in
    // CurrentMesh, which then leaves the mesh empty.
    if (m_mesh.indices.size() % 3 != 0 || std::ranges::any_of(m_mesh.indices, [&](std::size_t index) {
            return index >= m_mesh.vertices.size();
        }))
        throw RangeError("the triangles of " + Name() + " do not fit its vertices");
}

} // namespace Engine::UI
