/*
 * Breaks a shaped text into lines and works out where clusters, carets and glyph quads go. The
 * constructor cuts each paragraph into lines, which are spans of the shaped text's own clusters in
 * reading order; Place and Caret put them into visual order when they are needed. Shaped lengths
 * are in ems and are multiplied by the font size here. The y axis points up, so each further line
 * has a smaller y.
 */
#include "engine/canvas/text/TextLayout.h"

#include "base/Numeric.h"
#include "engine/canvas/UIMesh.h"
#include "engine/canvas/text/GlyphAtlas.h"

namespace Engine::UI {
namespace {

using Cluster = ShapedText::Cluster;

// Larger glyphs are magnified, or a few of them would fill the atlas.
constexpr int kLargestPixelsPerEm = 160;

// A rectangle that was given a text's own size must hold it, rounding errors and all.
constexpr float kTolerance = 0.01f;

/// From the highest embedding level down to 1, every stretch at that level or above is reversed.
std::vector<const Cluster*> LeftToRight(std::span<const Cluster> clusters) {
    std::vector<const Cluster*> order;
    int highest = 0;
    for (const Cluster& cluster : clusters) {
        order.push_back(&cluster);
        highest = std::max(highest, cluster.level);
    }
    // Take a, B, C, 1, 2, D at levels 0, 1, 1, 2, 2, 1. Level 2 turns the digits around, and level
    // 1 then reverses all but the first: a, D, 1, 2, C, B, with the digits in order again.
    for (int level = highest; level > 0; --level) {
        const auto isInside = [level](const Cluster* cluster) { return cluster->level >= level; };
        for (auto end = order.begin(); end != order.end();) {
            const auto begin = std::find_if(end, order.end(), isInside);
            end = std::find_if_not(begin, order.end(), isInside);
            std::reverse(begin, end);
        }
    }
    return order;
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, float fontSize, float lineSpacing, float maxWidth)
    : m_fontSize(fontSize), m_ascent(text.Ascent() * fontSize), m_lineHeight(text.LineHeight() * fontSize),
      m_lineStep(m_lineHeight * lineSpacing) {
    for (Clusters rest : text.Paragraphs()) {
        // The body runs once even for an empty paragraph, so that a blank line takes up its
        // height.
        do {
            // At least 1 for a paragraph that is not empty, without which this loop would not end.
            const std::size_t count = FittingCount(rest, maxWidth);
            AddLine(rest.first(count), count < rest.size());
            rest = rest.subspan(count);
        } while (!rest.empty());
    }
}

std::size_t TextLayout::FittingCount(Clusters clusters, float maxWidth) const {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        // Noted before the width is tested, so that the cluster which overflows can itself begin
        // the next line.
        if (clusters[i].mayBreakBefore)
            lastBreak = i;
        width += clusters[i].advance * m_fontSize;
        // The first cluster is accepted however wide it is, and spaces may hang over the edge.
        // With advances of 10 and a width of 35, "ab cd" overflows at "c" and gives 3, the space
        // included. Without an earlier break the line is cut right before the overflowing cluster.
        if (i > 0 && !clusters[i].isSpace && width > maxWidth + kTolerance)
            return lastBreak > 0 ? lastBreak : i;
    }
    return clusters.size();
}

void TextLayout::AddLine(Clusters clusters, bool wrapped) {
    // Spaces at a wrapped end are left out of the line, so they neither shift its alignment nor
    // get placed. The last line of a paragraph keeps its spaces, and they count towards its width.
    while (wrapped && !clusters.empty() && clusters.back().isSpace)
        clusters = clusters.first(clusters.size() - 1);
    float width = 0;
    for (const Cluster& cluster : clusters)
        width += cluster.advance * m_fontSize;
    m_lines.push_back({clusters, width});
}

float TextLayout::Width() const {
    return m_lines.empty() ? 0 : std::ranges::max(m_lines, {}, &Line::width).width;
}

float TextLayout::Height() const {
    // The spacing applies between lines only: three lines of height 20 at a step of 30 take 80.
    return m_lines.empty() ? 0 : m_lineHeight + m_lineStep * static_cast<float>(m_lines.size() - 1);
}

void TextLayout::Truncate(float height) {
    // Even the first line goes if it is too tall, which leaves a layout without lines.
    while (!m_lines.empty() && Height() > height + kTolerance)
        m_lines.pop_back();
}

Vector2 TextLayout::TopLeftOf(std::size_t line, Rect area, Alignment alignment) const {
    const Vector2 shares = SharesBefore(alignment);
    // The spare width is shared out for each line by itself, the spare height once for the whole
    // block. At a share of 0.5, a line of 60 in an area of 100 starts 20 from the left.
    return {area.x + (area.width - m_lines[line].width) * shares.x,
            area.Max().y - (area.height - Height()) * shares.y - m_lineStep * static_cast<float>(line)};
}

std::vector<TextLayout::Placed> TextLayout::Place(Rect area, Alignment alignment) const {
    std::vector<Placed> placed;
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        Vector2 pen = TopLeftOf(line, area, alignment) - Vector2(0, m_ascent);
        for (const Cluster* cluster : LeftToRight(m_lines[line].clusters)) {
            placed.push_back({cluster, pen});
            pen.x += cluster->advance * m_fontSize;
        }
    }
    return placed;
}

Rect TextLayout::Box(const Placed& placed) const {
    return {placed.pen.x, placed.pen.y + m_ascent - m_lineHeight, placed.cluster->advance * m_fontSize,
            m_lineHeight};
}

Rect TextLayout::Caret(std::size_t character, Rect area, Alignment alignment) const {
    if (m_lines.empty())
        return {};
    Vector2 top = TopLeftOf(0, area, alignment);
    if (const Clusters clusters = m_lines.front().clusters; !clusters.empty()) {
        // The caret follows the cluster before it, or leads the first.
        const auto next = std::ranges::lower_bound(clusters, character, {}, &Cluster::character);
        const bool leads = next == clusters.begin();
        const Cluster* beside = leads ? &*next : &*(next - 1);
        // Leading means the left side for a left to right cluster and the right side for a right
        // to left one; following is the opposite.
        const bool onItsRight = leads == (beside->level % 2 != 0);
        for (const Cluster* cluster : LeftToRight(clusters)) {
            // Adds up what lies to the left of the caret, with the neighbour's own advance only if
            // the caret is on its right.
            if (cluster != beside || onItsRight)
                top.x += cluster->advance * m_fontSize;
            if (cluster == beside)
                break;
        }
    }
    return {top.x, top.y - m_lineHeight, 0, m_lineHeight};
}

bool TextLayout::AddGlyphQuads(UIMesh& mesh, Rect area, Alignment alignment, GlyphAtlas& atlas,
                               float pixelScale, Color color,
                               const Delegate<bool(const ShapedText::Cluster&)>& shows) const {
    const int wanted = std::max(RoundToInt(m_fontSize * pixelScale), 1);
    const int pixelsPerEm = std::min(wanted, kLargestPixelsPerEm);
    // How many units a pixel of the atlas covers. At size 100 and scale 4, 400 pixels are wanted
    // and 160 are used, so each covers 400 / 160 / 4 = 0.625 units.
    const float unitsPerPixel = static_cast<float>(wanted) / static_cast<float>(pixelsPerEm) / pixelScale;
    for (const auto& [cluster, pen] : Place(area, alignment)) {
        if (shows && !shows(*cluster))
            continue;
        for (const ShapedText::Glyph& glyph : cluster->glyphs) {
            const GlyphAtlas::Entry* entry = atlas.Find(*cluster->face, glyph.id, pixelsPerEm);
            if (!entry)
                return false;
            // A glyph without an area has nothing to draw, which is no failure, unlike a missing
            // entry.
            if (entry->area.width == 0)
                continue;
            const Vector2 exact = (pen + glyph.offset * m_fontSize) * pixelScale;
            // Each origin is rounded to a whole pixel by itself, and the pen stays exact, so the
            // errors do not add up along the line. At scale 2, 10.3 becomes 20.6, then 21, then
            // 10.5.
            const Vector2 origin = Vector2(std::round(exact.x), std::round(exact.y)) / pixelScale;
            mesh.AddQuad(Rect::FromCorners(origin + entry->area.Min() * unitsPerPixel,
                                           origin + entry->area.Max() * unitsPerPixel),
                         entry->uv, color);
        }
    }
    return true;
}

} // namespace Engine::UI
