/*
 * Rebuilds the text's mesh so that each glyph's outline copies come just before the glyph itself.
 * The base class fills a temporary mesh, and its quads are then copied out one by one through
 * ApplyShadowZeroAlloc and AddQuad.
 */
#include "game/ui/widgets/effects/OutlineText.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<OutlineText, UI::Text> registered("OutlineText");
}

void OutlineText::Describe(TypeBuilder<OutlineText>& type) {
    type.Field<&OutlineText::m_OutLine>("m_OutLine")
        .Field<&OutlineText::m_OutLineColor>("m_OutLineColor")
        .Field<&OutlineText::m_OutLineOffsetX>("m_OutLineOffsetX")
        .Field<&OutlineText::m_OutLineOffsetY>("m_OutLineOffsetY");
}

// The text's mesh is its glyph quads alone, four corners each, so every group of four is a glyph.
void OutlineText::OnPopulateMesh(UI::UIMesh& mesh) {
    UI::UIMesh glyphs;
    UI::Text::OnPopulateMesh(glyphs);
    mesh.Clear();
    const float x = m_OutLineOffsetX, y = m_OutLineOffsetY;
    // Testing first + 4 keeps the reads in range: with 10 vertices the loop takes 0 and 4, and the
    // last two are left out.
    for (std::size_t first = 0; first + 4 <= glyphs.vertices.size(); first += 4) {
        std::array<UI::UIVertex, 4> quad{glyphs.vertices[first], glyphs.vertices[first + 1],
                                         glyphs.vertices[first + 2], glyphs.vertices[first + 3]};
        if (m_OutLine) {
            // Offsets of 2 and 2 give copies at the four diagonals, (2, 2) to (-2, -2), so an
            // outlined glyph costs five quads.
            for (const Vector2 offset : {Vector2(x, y), Vector2(x, -y), Vector2(-x, y), Vector2(-x, -y)})
                ApplyShadowZeroAlloc(quad, m_OutLineColor, offset.x, offset.y, mesh);
        }
        // Added last to lie over its copies. With the outline off, the quad keeps the vertex
        // colours that the base class gave it.
        mesh.AddQuad(quad);
    }
}

void OutlineText::ApplyShadowZeroAlloc(std::array<UI::UIVertex, 4>& rVertex, Color rEffectColor,
                                       float rEffectDistanceX, float rEffectDistanceY,
                                       UI::UIMesh& rHelper) const {
    const Vector3 shift(rEffectDistanceX, rEffectDistanceY, 0);
    for (UI::UIVertex& vertex : rVertex) {
        vertex.position += shift;
        vertex.color = rEffectColor;
    }
    rHelper.AddQuad(rVertex);
    // The caller passes the same array for every copy and then draws it as the glyph, so the shift
    // must be undone or the offsets would add up.
    for (UI::UIVertex& vertex : rVertex) {
        vertex.position -= shift;
        vertex.color = GetColor();
    }
}

} // namespace Game
