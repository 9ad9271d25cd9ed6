#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Handle.h"

#include <map>

namespace Engine {
class Texture2D;
}

namespace Engine::UI {

class FontFace;

/// One texture of the glyphs in use, of every face and size, so that texts batch together.
///
/// A full atlas is not cleared but replaced. Meshes made from it stay good, and keep its texture alive.
class GlyphAtlas {
public:
    static constexpr int kUsualSide = 1024;
    static constexpr int kLargestSide = 4096;

    static GlyphAtlas& Current();
    static GlyphAtlas& Replace(int side);

    explicit GlyphAtlas(int side);

    struct Entry {
        /// In pixels from the pen. It has no size for a glyph that shows nothing.
        Rect area;
        Rect uv;
    };

    /// Adds the glyph if it is new. nullptr when there is no room for it.
    const Entry* Find(const FontFace& face, unsigned glyph, int pixelsPerEm);

    const Handle<Texture2D>& GetTexture() const { return m_texture; }

private:
    /// A row of glyphs that fills from the left.
    struct Shelf {
        int bottom, height, used;
    };

    Shelf* ShelfFor(int width, int height);

    int m_side;
    Handle<Texture2D> m_texture;
    std::vector<Shelf> m_shelves;
    std::map<std::tuple<int, int, unsigned>, Entry> m_entries;
};

} // namespace Engine::UI
