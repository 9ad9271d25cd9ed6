#pragma once

#include "engine/canvas/text/Text.h"
#include "game/core/Prelude.h"

namespace Game {

/// A text that draws four offset copies of every glyph in the outline's colour behind it. The glyphs then
/// take the text's own colour. The engine snaps a text's origin to the pixels when it draws, so the outline
/// is always drawn.
class OutlineText : public UI::Text {
public:
    static void Describe(TypeBuilder<OutlineText>& type);

    /// Adds the quad moved by the distances in the effect's colour, and gives it back its place and the
    /// text's colour.
    void ApplyShadowZeroAlloc(std::array<UI::UIVertex, 4>& rVertex, Color rEffectColor,
                              float rEffectDistanceX, float rEffectDistanceY, UI::UIMesh& rHelper) const;

    bool m_OutLine = true;
    Color m_OutLineColor = Color::Black();
    float m_OutLineOffsetX = 2;
    float m_OutLineOffsetY = 2;

protected:
    void OnPopulateMesh(UI::UIMesh& mesh) override;
};

} // namespace Game
