/*
 * Turns a text into paragraphs of glyph clusters that do not depend on size or width. The
 * constructor cuts the text at line feeds, and each piece gets a style per character, is shaped in
 * runs of equal style, and then has its spaces and possible breaks marked. Clusters stay in
 * reading order even where the script runs right to left; putting them in visual order is left to
 * whoever places a line. Character indices count from the paragraph's start throughout, so no step
 * may insert or remove characters ahead of others.
 */
#include "engine/canvas/text/ShapedText.h"

#include "base/text/Unicode.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/canvas/text/LineBreaks.h"

#include <fribidi.h>
#include <hb.h>

namespace Engine::UI {
namespace {

/// What must be the same for all characters that are shaped together.
struct Style {
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int level = 0;

    bool operator==(const Style&) const = default;
};

std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    // The cast relies on FriBidiChar being an unsigned 32-bit integer, as wide as char32_t.
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    // A neutral direction lets fribidi take the paragraph's direction from its first strong
    // character.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // On success the result is the highest level plus one, so zero can only mean failure.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data()))
        throw StateError("the direction of a text could not be worked out");
    return levels;
}

// The order of the faces is their priority. A character that none has falls to the first face, so
// the list must not be empty.
const FontFace* FaceFor(char32_t character, const FontFaces& faces) {
    const auto found = std::ranges::find_if(faces, [&](const auto& face) { return face->Has(character); });
    return (found == faces.end() ? faces.front() : *found).get();
}

/// The first face that has every character of the text that any face has, so that a text which mixes
/// scripts comes from one face and weight where one can show it all; else none.
const FontFace* FaceForAll(std::u32string_view text, const FontFaces& faces) {
    std::vector<const FontFace*> candidates;
    for (const auto& face : faces)
        candidates.push_back(face.get());
    for (const char32_t character : text) {
        const auto lacks = [&](const FontFace* face) { return !face->Has(character); };
        // Candidates are only dropped when at least one of them has the character, so the list
        // never runs empty here. With a Latin face and a second one for Latin and Thai, "a" keeps
        // both and a Thai letter leaves the second. A character that no face has rules nobody out.
        if (!std::ranges::all_of(candidates, lacks))
            std::erase_if(candidates, lacks);
        else if (std::ranges::any_of(faces, [&](const auto& face) { return face->Has(character); }))
            return nullptr;
    }
    return candidates.empty() ? nullptr : candidates.front();
}

std::vector<Style> StylesOf(std::u32string_view text, const FontFaces& faces) {
    const std::vector<FriBidiLevel> levels = EmbeddingLevels(text);
    const FontFace* whole = FaceForAll(text, faces);
    std::vector<Style> styles;
    // The style lives across the loop, so that each character starts from the style of the one
    // before it.
    Style style;
    for (const char32_t character : text) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        // A mark or joiner stays with the face of its letter, which is the one that can position it.
        if (whole)
            style.face = whole;
        else if (!style.face || script != HB_SCRIPT_INHERITED || !style.face->Has(character))
            style.face = FaceFor(character, faces);
        // Spaces, digits and marks take the script of the preceding letter, so they do not split a
        // run. Those before the first letter stay common. The script only decides where runs end;
        // it is not passed on to the shaping.
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED)
            style.script = script;
        // The number of styles so far is the index of the current character.
        style.level = levels[styles.size()];
        styles.push_back(style);
    }
    return styles;
}

void AppendRun(ShapedText::Paragraph& clusters, std::u32string_view text, std::size_t begin, std::size_t end,
               const Style& style) {
    const bool rightToLeft = style.level % 2 != 0;
    const std::size_t first = clusters.size();
    for (const FontFace::ShapedGlyph& shaped : style.face->Shape(text, begin, end, rightToLeft)) {
        // The first glyph of a run opens a cluster of its own, which also keeps back() from an
        // empty paragraph. Later glyphs with the same character index join it.
        if (clusters.size() == first || clusters.back().character != shaped.character)
            clusters.push_back({style.face, shaped.character, style.level});
        ShapedText::Cluster& cluster = clusters.back();
        // Offsets are made to count from the cluster's left end: after a glyph with an advance of
        // 0.5, one with an offset of 0.1 is stored at 0.6.
        cluster.glyphs.push_back({shaped.glyph, shaped.offset + Vector2(cluster.advance, 0)});
        cluster.advance += shaped.advance;
    }
    // Brings the clusters of this run, and no earlier ones, into reading order. The glyphs inside
    // a cluster keep their order and offsets.
    if (rightToLeft)
        std::ranges::reverse(std::span(clusters).subspan(first));
}

} // namespace

ShapedText::ShapedText(std::string_view text, FontFaces faces) : m_faces(std::move(faces)) {
    if (m_faces.empty())
        return;
    const std::u32string characters = ToUtf32(text);
    // The comparison includes the size, so an empty text gives one empty paragraph, and "a\n"
    // gives two, the second of them empty.
    for (std::size_t begin = 0; begin <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', begin), characters.size());
        m_paragraphs.push_back(ShapeParagraph(characters.substr(begin, end - begin)));
        begin = end + 1;
    }
}

float ShapedText::Ascent() const {
    return m_faces.empty() ? 0 : m_faces.front()->Ascent();
}

float ShapedText::LineHeight() const {
    return m_faces.empty() ? 0 : Ascent() + m_faces.front()->Descent();
}

ShapedText::Paragraph ShapedText::ShapeParagraph(std::u32string text) const {
    // Removes the carriage return of a CRLF line end. Being last, it shifts no index.
    if (text.ends_with('\r'))
        text.pop_back();
    if (text.empty())
        return {};
    // Control characters such as tabs are replaced one for one, which keeps the indices valid.
    std::ranges::replace_if(
        text, [](char32_t character) { return character < ' '; }, ' ');

    const std::vector<Style> styles = StylesOf(text, m_faces);
    Paragraph clusters;
    for (std::size_t begin = 0, end = 1; end <= text.size(); ++end) {
        // The end of the text is tested first, as there is no style at that index. For styles A,
        // A, B the runs are 0 to 2 and 2 to 3.
        if (end == text.size() || styles[end] != styles[begin]) {
            AppendRun(clusters, text, begin, end, styles[begin]);
            begin = end;
        }
    }
    for (Cluster& cluster : clusters) {
        const std::size_t at = cluster.character;
        cluster.isSpace = IsBreakingSpace(text[at]);
        // Only the first character of a cluster is looked at, so a line never breaks inside a
        // cluster, nor before the paragraph's first character.
        cluster.mayBreakBefore = at > 0 && MayBreakBetween(text[at - 1], text[at]);
    }
    return clusters;
}

std::size_t ShapedText::ClusterCount() const {
    std::size_t count = 0;
    for (const Paragraph& paragraph : m_paragraphs)
        count += paragraph.size();
    return count;
}

// Finds the cluster by its address, so it must be an element of this object and not a copy. With
// paragraphs of 3 and 4 clusters, the second cluster of the second paragraph is number 4. A
// foreign cluster gives the total count.
std::size_t ShapedText::Ordinal(const Cluster& cluster) const {
    std::size_t before = 0;
    for (const Paragraph& paragraph : m_paragraphs) {
        if (!paragraph.empty() && &cluster >= paragraph.data() &&
            &cluster < paragraph.data() + paragraph.size())
            return before + static_cast<std::size_t>(&cluster - paragraph.data());
        before += paragraph.size();
    }
    return before;
}

} // namespace Engine::UI
