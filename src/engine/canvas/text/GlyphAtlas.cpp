/*
 * Packs glyph bitmaps into one square texture, in horizontal shelves stacked from the bottom. Find
 * returns a known entry, or rasterizes the glyph, reserves a place through ShelfFor and uploads
 * it. When it returns nullptr, the caller can go on with a new atlas from Replace, which starts
 * empty.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "base/NeverDestroyed.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/graphics/resources/Texture2D.h"

#include <optional>

namespace Engine::UI {
namespace {

// Blank pixels around each glyph, which belong to its quad, so that filtering neither cuts its edges nor
// reaches its neighbours.
constexpr int kMargin = 1;
// Glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;

struct State {
    std::optional<GlyphAtlas> current;
};

Rect ToRect(int x, int y, int width, int height, float scale) {
    return {static_cast<float>(x) * scale, static_cast<float>(y) * scale, static_cast<float>(width) * scale,
            static_cast<float>(height) * scale};
}

} // namespace

GlyphAtlas& GlyphAtlas::Current() {
    std::optional<GlyphAtlas>& current = NeverDestroyed<State>().current;
    return current && current->m_texture ? *current : Replace(kUsualSide);
}

GlyphAtlas& GlyphAtlas::Replace(int side) {
    // Destroys the previous atlas, so references to it and entries found in it must not be used
    // afterwards.
    return NeverDestroyed<State>().current.emplace(side);
}

GlyphAtlas::GlyphAtlas(int side)
    : m_side(side), m_texture(Asset::Create<Texture2D>(side, side, TextureFormat::Alpha8)) {
    m_texture->SetName("Glyphs");
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const FontFace& face, unsigned glyph, int pixelsPerEm) {
    const std::tuple key(face.Id(), pixelsPerEm, glyph);
    if (const auto found = m_entries.find(key); found != m_entries.end())
        return &found->second;

    const FontFace::Bitmap bitmap = face.Rasterize(glyph, pixelsPerEm);
    if (bitmap.coverage.empty())
        return &m_entries[key];
    const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf)
        return nullptr;
    const int left = std::exchange(shelf->used, shelf->used + width);
    m_texture->SetRegion(left + kMargin, shelf->bottom + kMargin, bitmap.width, bitmap.height,
                         bitmap.coverage);
    // Both rectangles include the margin, so quad and texture area match pixel for pixel. Entries
    // stay in place as the map grows.
    return &(m_entries[key] = {ToRect(bitmap.left - kMargin, bitmap.bottom - kMargin, width, height, 1),
                               ToRect(left, shelf->bottom, width, height, 1 / static_cast<float>(m_side))});
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    // Rounds up to a full step: a glyph 15 high is 17 with its margins and goes on a shelf of 24.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= m_side)
            return &shelf;
    }
    const int bottom = m_shelves.empty() ? 0 : m_shelves.back().bottom + m_shelves.back().height;
    if (width > m_side || bottom + height > m_side)
        return nullptr;
    // The pointer holds until another shelf is added, since the vector may then move its elements.
    return &m_shelves.emplace_back(Shelf{bottom, height, 0});
}

} // namespace Engine::UI
