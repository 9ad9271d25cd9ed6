/*
 * Recolours the vertices that a graphic has produced. ModifyMesh cuts them into runs, one per
 * glyph or one for the whole mesh, and Tint blends the four corners across the bounds of each run.
 * The setters and the enabling hooks only ask the graphic to rebuild its vertices.
 */
#include "engine/canvas/images/GradientTint.h"

#include "engine/canvas/Graphic.h"
#include "engine/math/Math.h"
#include "engine/scene/types/RegisterType.h"

#include <span>

namespace Engine::UI {
namespace {

const RegisterType<GradientTint, Behaviour> registered("GradientTint");

constexpr std::size_t kVerticesPerGlyph = 4;

void Tint(std::span<UIVertex> vertices, const GradientTint::Corners& corners) {
    // The range must not be empty, which ModifyMesh's loop ensures. The results are copies of the
    // outermost vertices, so the recolouring below doesn't disturb them.
    const auto [left, right] =
        std::ranges::minmax(vertices, {}, [](const UIVertex& v) { return v.position.x; });
    const auto [bottom, top] =
        std::ranges::minmax(vertices, {}, [](const UIVertex& v) { return v.position.y; });
    for (UIVertex& vertex : vertices) {
        const float x = Math::InverseLerp(left.position.x, right.position.x, vertex.position.x);
        const float y = Math::InverseLerp(bottom.position.y, top.position.y, vertex.position.y);
        // A vertex on the left edge, halfway up, gets half of bottomLeft and half of topLeft.
        // Multiplying keeps the graphic's own colour.
        vertex.color = vertex.color * Math::Lerp(Math::Lerp(corners.bottomLeft, corners.bottomRight, x),
                                                 Math::Lerp(corners.topLeft, corners.topRight, x), y);
    }
}

} // namespace

void GradientTint::Corners::Describe(TypeBuilder<Corners>& type) {
    type.Field<&Corners::topLeft>("topLeft")
        .Field<&Corners::topRight>("topRight")
        .Field<&Corners::bottomLeft>("bottomLeft")
        .Field<&Corners::bottomRight>("bottomRight");
}

void GradientTint::Describe(TypeBuilder<GradientTint>& type) {
    type.Field<&GradientTint::m_corners>("corners").Field<&GradientTint::m_perGlyph>("perGlyph");
}

void GradientTint::SetCorners(Corners corners) {
    m_corners = corners;
    Redraw();
}

void GradientTint::SetPerGlyph(bool perGlyph) {
    m_perGlyph = perGlyph;
    Redraw();
}

void GradientTint::ModifyMesh(UIMesh& mesh) {
    for (std::span<UIVertex> rest = mesh.vertices; !rest.empty();) {
        // Relies on four consecutive vertices per glyph. The minimum keeps a shorter remainder in
        // range: 10 vertices go as 4, 4 and 2.
        const std::size_t count = m_perGlyph ? std::min(kVerticesPerGlyph, rest.size()) : rest.size();
        Tint(rest.first(count), m_corners);
        rest = rest.subspan(count);
    }
}

void GradientTint::Redraw() {
    if (const auto graphic = Owner().GetComponent<Graphic>())
        graphic->SetVerticesDirty();
}

} // namespace Engine::UI
