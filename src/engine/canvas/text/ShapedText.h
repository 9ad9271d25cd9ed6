#pragma once

#include "engine/canvas/text/Font.h"
#include "engine/math/Vector.h"

#include <span>

namespace Engine::UI {

/// A text turned into glyphs, whatever size and width it is going to have. Lengths are in ems.
class ShapedText {
public:
    struct Glyph {
        unsigned id;
        /// From the left end of its cluster on the baseline.
        Vector2 offset;
    };

    /// Characters that are shown as one, such as a letter with its marks.
    struct Cluster {
        const FontFace* face;
        /// The index of the first, in code points from the start of its paragraph.
        std::size_t character;
        /// The bidirectional embedding level, which is odd for right to left.
        int level;
        float advance = 0;
        std::vector<Glyph> glyphs;
        bool isSpace = false;
        bool mayBreakBefore = false;
    };

    /// What lies between line feeds, in reading order.
    using Paragraph = std::vector<Cluster>;

    ShapedText() = default;
    /// Without a face there is nothing to show.
    ShapedText(std::string_view text, FontFaces faces);

    const std::vector<Paragraph>& Paragraphs() const { return m_paragraphs; }
    /// Clusters in reading order, paragraph after paragraph.
    std::size_t ClusterCount() const;
    /// Where a cluster of this text stands in that count.
    std::size_t Ordinal(const Cluster& cluster) const;
    /// The first face's, so that lines are equally far apart in every script.
    float Ascent() const;
    float LineHeight() const;

private:
    Paragraph ShapeParagraph(std::u32string text) const;

    FontFaces m_faces;
    std::vector<Paragraph> m_paragraphs;
};

} // namespace Engine::UI
