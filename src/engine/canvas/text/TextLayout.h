#pragma once

#include "base/Delegate.h"
#include "engine/canvas/Alignment.h"
#include "engine/canvas/text/ShapedText.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine::UI {

class GlyphAtlas;
struct UIMesh;

/// A shaped text, which must outlive this, broken into lines at one size.
class TextLayout {
public:
    /// A word that is wider than `maxWidth` is broken where it must be. `lineSpacing` is a factor.
    TextLayout(const ShapedText& text, float fontSize, float lineSpacing, float maxWidth);

    float Width() const;
    float Height() const;
    float FontSize() const { return m_fontSize; }

    /// Drops the lines that do not fit in the height.
    void Truncate(float height);

    struct Placed {
        const ShapedText::Cluster* cluster;
        /// The cluster's left end on the baseline.
        Vector2 pen;
    };

    /// Line after line, from left to right.
    std::vector<Placed> Place(Rect area, Alignment alignment) const;

    /// The glyphs' quads, pixel-aligned at `pixelScale` pixels a unit, of the clusters that `shows` lets
    /// through, or of all. False, with the mesh partly filled, when the atlas has no room for them all.
    bool AddGlyphQuads(UIMesh& mesh, Rect area, Alignment alignment, GlyphAtlas& atlas, float pixelScale,
                       Color color, const Delegate<bool(const ShapedText::Cluster&)>& shows = {}) const;

    /// The rectangle that a placed cluster takes: its advance along the line, the line's height across.
    Rect Box(const Placed& placed) const;

    /// Where a caret before that character of the first line stands, as a rectangle without width.
    Rect Caret(std::size_t character, Rect area, Alignment alignment) const;

private:
    using Clusters = std::span<const ShapedText::Cluster>;

    struct Line {
        Clusters clusters;
        float width;
    };

    std::size_t FittingCount(Clusters clusters, float maxWidth) const;
    void AddLine(Clusters clusters, bool wrapped);
    Vector2 TopLeftOf(std::size_t line, Rect area, Alignment alignment) const;

    float m_fontSize;
    float m_ascent;
    float m_lineHeight;
    float m_lineStep;
    std::vector<Line> m_lines;
};

} // namespace Engine::UI
