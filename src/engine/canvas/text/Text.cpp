/*
 * Keeps a text's settings and turns them into lines, sizes, link hits and a glyph mesh. Setters
 * that change the characters or the font discard the shaped text, and Shaped() rebuilds it on
 * demand, together with the links; it also does so when the font revision has moved on. Layouts
 * are not stored but made anew from the shaped text for each question. They point into it, so none
 * may be used after it has been reset or rebuilt.
 */
#include "engine/canvas/text/Text.h"

#include "base/text/Unicode.h"

#include "base/Numeric.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {

// No width exceeds infinity, so lines laid out with it end only at line feeds.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

const RegisterType<Text, Graphic> registered("Text");

} // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Property<&Text::GetFont, &Text::SetFont>("font")
        .Property<&Text::FontSize, &Text::SetFontSize>("fontSize")
        .Property<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Property<&Text::GetAlignment, &Text::SetAlignment>("alignment")
        .Property<&Text::Wraps, &Text::SetWraps>("wrap")
        .Property<&Text::Truncates, &Text::SetTruncates>("truncate")
        .Property<&Text::BestFit, &Text::SetBestFit>("bestFit")
        .Property<&Text::BestFitMin, &Text::SetBestFitMin>("bestFitMin")
        .Property<&Text::BestFitMax, &Text::SetBestFitMax>("bestFitMax")
        .Property<&Text::MaxVisibleCharacters, &Text::SetMaxVisibleCharacters>("maxVisibleCharacters")
        .Property<&Text::HasLinks, &Text::SetLinks>("links")
        .Property<&Text::GetText, &Text::StoreText>("text");
}

void Text::StoreText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    // The links still describe the old text after this; whoever reads them must call Shaped()
    // first.
    m_shaped.reset();
    SetAllDirty();
}

void Text::SetFont(Handle<Font> font) {
    m_font = std::move(font);
    m_shaped.reset();
    SetAllDirty();
}

float Text::PreferredWidth() {
    return TextLayout(Shaped(), static_cast<float>(m_fontSize), m_lineSpacing, kUnlimited).Width();
}

float Text::PreferredHeight() {
    return LayoutAt(m_fontSize).Height();
}

float Text::WidthOf(std::string_view text) const {
    // The temporary shaped text lives until the end of this statement, just long enough for the
    // layout that points into it. Link markup is not read here and counts as ordinary characters.
    return TextLayout(ShapedText(text, Faces()), static_cast<float>(m_fontSize), 1, kUnlimited).Width();
}

LayoutSize Text::Measure(int axis) {
    // With wrapping on, the height follows from the rectangle's current width, so that width has
    // to be set before the height is asked for.
    return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

TextLayout Text::ShownLayout() {
    TextLayout layout = LayoutAt(ShownSize());
    // Lines are dropped after the size is chosen, as even the smallest best-fit size can be too
    // tall.
    if (m_truncate)
        layout.Truncate(GetRectTransform().GetRect().height);
    return layout;
}

FontFaces Text::Faces() const {
    const Handle<Font> font = m_font ? m_font : Font::Default();
    // An empty list is passed on without an error and leads to a text without lines, whose size is
    // 0.
    return font ? font->Faces() : FontFaces();
}

const ShapedText& Text::Shaped() {
    if (m_shaped && m_shapedRevision == Font::Revision())
        return *m_shaped;
    // The setters empty the shaped text and mark the layout themselves. If one is still here, only
    // the font revision has changed, and the layout has not been told yet.
    if (m_shaped)
        SetLayoutDirty();
    // The links are read first because the shaping works on the text without markup.
    m_linked = m_links ? ReadLinks(m_text) : LinkedText{m_text, {}};
    m_shaped.emplace(m_linked.shown, Faces());
    m_shapedRevision = Font::Revision();
    return *m_shaped;
}

TextLayout Text::LayoutAt(int fontSize) {
    const float width = m_wrap ? GetRectTransform().GetRect().width : kUnlimited;
    return {Shaped(), static_cast<float>(fontSize), m_lineSpacing, width};
}

int Text::ShownSize() {
    if (!m_bestFit)
        return m_fontSize;
    // A binary search, which relies on a smaller size fitting wherever a larger one does. If 22 is
    // the largest that fits between 10 and 40, it tries 25, 17, 21, 23 and 22. The lower bound is
    // returned without a test when nothing above it fits or the bounds leave no range.
    const Rect rect = GetRectTransform().GetRect();
    int fitting = m_bestFitMin;
    for (int highest = m_bestFitMax; fitting < highest;) {
        // Rounds up, or bounds of 21 and 22 would try 21 again and again without end.
        const int size = (fitting + highest + 1) / 2;
        if (const TextLayout layout = LayoutAt(size);
            layout.Width() <= rect.width && layout.Height() <= rect.height)
            fitting = size;
        else
            highest = size - 1;
    }
    return fitting;
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    const TextLayout layout = ShownLayout();
    m_builtRevision = Font::Revision();
    bool complete = AddGlyphs(mesh, layout, GlyphAtlas::Current());
    // When a glyph finds no room, the atlas is replaced, first at the usual side and then at twice
    // the last one. Each attempt starts from an empty mesh, since the failed one left quads
    // behind. If the largest side fails too, the mesh keeps what was added until then.
    for (int side = GlyphAtlas::kUsualSide; !complete && side <= GlyphAtlas::kLargestSide; side *= 2) {
        mesh.Clear();
        complete = AddGlyphs(mesh, layout, GlyphAtlas::Replace(side));
    }
}

bool Text::AddGlyphs(UIMesh& mesh, const TextLayout& layout, GlyphAtlas& atlas) {
    // Set on each attempt, so that the texture is the one which the quads' coordinates refer to.
    m_glyphs = atlas.GetTexture();
    Delegate<bool(const ShapedText::Cluster&)> shows;
    if (m_maxVisibleCharacters >= 0) {
        const auto limit = static_cast<std::size_t>(m_maxVisibleCharacters);
        // Ordinals go by address, so the layout must have been made from this same shaped text. A
        // limit of 0 hides everything, while a negative setting leaves the filter empty and draws
        // all.
        shows = [&shaped = Shaped(), limit](const ShapedText::Cluster& cluster) {
            return shaped.Ordinal(cluster) < limit;
        };
    }
    return layout.AddGlyphQuads(mesh, GetRectTransform().GetRect(), m_alignment, atlas, PixelScale(),
                                GetColor(), shows);
}

void Text::SetLinks(bool links) {
    if (links == m_links)
        return;
    m_links = links;
    m_shaped.reset();
    SetAllDirty();
}

const std::vector<TextLink>& Text::Links() {
    // Called for its side effect, which brings the links up to date.
    Shaped();
    return m_linked.links;
}

std::optional<std::string> Text::LinkAt(Vector2 localPoint) {
    const ShapedText& shaped = Shaped();
    if (m_linked.links.empty())
        return std::nullopt;
    // Clusters count characters from their paragraph's start; the links count them through the whole text.
    std::vector<std::size_t> paragraphStarts{0};
    // The starts come from the shown text and not from the clusters, because a cluster can hold
    // several characters and a dropped carriage return has none. In "ab\ncd" they are 0 and 3, so
    // "d", number 1 in its paragraph, is character 4 of the text.
    const std::u32string characters = ToUtf32(m_linked.shown);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '\n')
            paragraphStarts.push_back(i + 1);
    }
    const TextLayout layout = ShownLayout();
    for (const TextLayout::Placed& placed : layout.Place(GetRectTransform().GetRect(), m_alignment)) {
        if (!layout.Box(placed).Contains(localPoint))
            continue;
        // Empty paragraphs are counted as well, which keeps this index in step with the starts.
        std::size_t paragraph = 0;
        for (const auto& cluster : shaped.Paragraphs()) {
            if (!cluster.empty() && placed.cluster >= cluster.data() &&
                placed.cluster < cluster.data() + cluster.size())
                break;
            ++paragraph;
        }
        const std::size_t character =
            (paragraph < paragraphStarts.size() ? paragraphStarts[paragraph] : 0) + placed.cluster->character;
        for (const TextLink& link : m_linked.links) {
            if (character >= link.begin && character < link.end)
                return link.id;
        }
        // The first box that holds the point decides, even when its cluster belongs to no link.
        return std::nullopt;
    }
    return std::nullopt;
}

int Text::CharacterCount() {
    return static_cast<int>(Shaped().ClusterCount());
}

} // namespace Engine::UI
