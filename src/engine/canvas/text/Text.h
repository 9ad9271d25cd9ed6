#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/TextLinks.h"

#include <optional>

namespace Engine::UI {

class GlyphAtlas;

/// Shows plain text in any script and direction. Its glyphs are rendered for the canvas's scale.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Text>& type);

    /// As it was set, with any link markup.
    const std::string& GetText() const { return m_text; }
    /// Files and copies set the text without this call.
    virtual void SetText(std::string text) { StoreText(std::move(text)); }

    /// Empty for Font::Default.
    Handle<Font> GetFont() const { return m_font; }
    void SetFont(Handle<Font> font);

    /// Units to an em. Sizes are clamped to 1 to 1000.
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { ChangeAll(m_fontSize, ClampSize(size)); }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float factor) { ChangeAll(m_lineSpacing, factor); }
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { ChangeMesh(m_alignment, alignment); }

    /// Whether lines break at the rectangle's width, and whether those beyond its height are left out.
    bool Wraps() const { return m_wrap; }
    void SetWraps(bool wrap) { ChangeAll(m_wrap, wrap); }
    bool Truncates() const { return m_truncate; }
    void SetTruncates(bool truncate) { ChangeMesh(m_truncate, truncate); }

    /// Best fit shows the largest size between two bounds at which the text fits the rectangle.
    bool BestFit() const { return m_bestFit; }
    int BestFitMin() const { return m_bestFitMin; }
    int BestFitMax() const { return m_bestFitMax; }
    void SetBestFit(bool bestFit) { ChangeMesh(m_bestFit, bestFit); }
    void SetBestFitMin(int size) { ChangeMesh(m_bestFitMin, ClampSize(size)); }
    void SetBestFitMax(int size) { ChangeMesh(m_bestFitMax, ClampSize(size)); }

    /// How many of the text's characters are drawn, from its start in reading order; -1 for all. A character
    /// here is a cluster: a letter with its marks, or a space. Layout and sizes do not change with it.
    int MaxVisibleCharacters() const { return m_maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { ChangeMesh(m_maxVisibleCharacters, std::max(count, -1)); }
    int CharacterCount();

    /// With links on, `<link="id">words</link>` shows the words and makes them a link; otherwise the text
    /// shows as it is written. Off by default.
    bool HasLinks() const { return m_links; }
    void SetLinks(bool links);
    /// The id of the link under a point of the rectangle's space, if any.
    std::optional<std::string> LinkAt(Vector2 localPoint);
    const std::vector<TextLink>& Links();

    /// At the font size: the width without wrapping, and the height at the rectangle's width.
    float PreferredWidth();
    float PreferredHeight();
    /// The preferred width that another text would have.
    float WidthOf(std::string_view text) const;

    /// The lines as they are shown; good until the text or its font changes.
    TextLayout ShownLayout();

    Handle<Texture> MainTexture() const override { return m_glyphs; }
    bool SnapsToPixels() const override { return true; }
    LayoutSize Measure(int axis) override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    bool IsMeshStale() const override { return m_builtRevision != Font::Revision(); }

private:
    static int ClampSize(int size) { return std::clamp(size, 1, 1000); }

    void StoreText(std::string text);
    FontFaces Faces() const;
    const ShapedText& Shaped();
    TextLayout LayoutAt(int fontSize);
    int ShownSize();
    /// False when the atlas had no room for a glyph.
    bool AddGlyphs(UIMesh& mesh, const TextLayout& layout, GlyphAtlas& atlas);

    std::string m_text;
    bool m_links = false;
    /// The text without its markup, and where its links are; made with the shaped text.
    LinkedText m_linked;
    Handle<Font> m_font;
    int m_fontSize = 24;
    float m_lineSpacing = 1;
    Alignment m_alignment = Alignment::UpperLeft;
    bool m_wrap = true;
    bool m_truncate = false;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
    int m_maxVisibleCharacters = -1;

    std::optional<ShapedText> m_shaped;
    unsigned m_shapedRevision = 0;
    unsigned m_builtRevision = 0;
    Handle<Texture> m_glyphs;
};

} // namespace Engine::UI
