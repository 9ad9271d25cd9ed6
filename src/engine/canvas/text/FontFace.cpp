/*
 * Reads one font file through two libraries: HarfBuzz finds and places glyphs, and FreeType
 * supplies line metrics and draws the bitmaps. Both work directly on the bytes that the object
 * holds. Shape returns glyph indices with lengths in ems, independent of size, and Rasterize takes
 * such an index with a pixel size. One FreeType library and one id counter serve the whole
 * process.
 */
#include "engine/canvas/text/FontFace.h"

#include "base/NeverDestroyed.h"

#include <freetype/freetype.h>
#include <hb.h>

namespace Engine::UI {
namespace {

template <auto destroy>
struct Deleter {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Deleter<destroy>>;

struct State {
    State() {
        if (FT_Init_FreeType(&library) != 0)
            throw StateError("FreeType could not be started");
    }

    FT_Library library = nullptr;
    int lastId = 0;
};

} // namespace

// Both members point into m_bytes, which is declared before m_libraries in FontFace and so is
// destroyed after them.
struct FontFace::Libraries {
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;

    // In a font of 2048 units per em, 1024 units are 0.5.
    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / outlines->units_per_EM; }
};

FontFace::FontFace(std::string bytes)
    : m_bytes(std::move(bytes)), m_libraries(std::make_unique<Libraries>()),
      m_id(++NeverDestroyed<State>().lastId) {
    FT_Face face = nullptr;
    const FT_Error error =
        FT_New_Memory_Face(NeverDestroyed<State>().library, reinterpret_cast<const FT_Byte*>(m_bytes.data()),
                           static_cast<FT_Long>(m_bytes.size()), 0, &face);
    // Owned before the checks, so that a face which opens but is rejected is released by the
    // throw. The check for zero units per em also protects the division in ToEms.
    m_libraries->outlines.reset(face);
    if (error != 0 || !FT_IS_SFNT(face) || !FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        throw FormatError("this is no TrueType or OpenType font");

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        m_bytes.data(), static_cast<unsigned>(m_bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // The font holds its own references to face and blob, so the local owners may let go. A new
    // HarfBuzz font is scaled to its units per em, which is why Shape can pass positions to ToEms.
    m_libraries->shaper.reset(hb_font_create(tables.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_libraries->shaper.get(), character, &glyph);
}

float FontFace::Ascent() const {
    return m_libraries->ToEms(m_libraries->outlines->ascender);
}

float FontFace::Descent() const {
    // The height is the distance between baselines, so any line gap counts as descent. With 2000
    // units per em, an ascender of 1900 and a height of 2400, ascent is 0.95 and descent 0.25.
    return m_libraries->ToEms(m_libraries->outlines->height) - Ascent();
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t begin,
                                                   std::size_t end, bool rightToLeft) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in with the run marked inside it, so letters can join according to their
    // neighbours beyond the run, and clusters are indices into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    // Set before the guess, which fills in just what is still unset, here script and language.
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_libraries->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index and no longer a character.
        glyphs.push_back(
            {infos[i].codepoint,
             infos[i].cluster,
             m_libraries->ToEms(positions[i].x_advance),
             {m_libraries->ToEms(positions[i].x_offset), m_libraries->ToEms(positions[i].y_offset)}});
    }
    return glyphs;
}

FontFace::Bitmap FontFace::Rasterize(unsigned glyph, int pixelsPerEm) const {
    const FT_Face face = m_libraries->outlines.get();
    // The size is state of the shared face, so it is set anew on every call. A width of 0 means
    // the same as the height.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY || !source.buffer)
        return {};

    const int width = static_cast<int>(source.width), height = static_cast<int>(source.rows);
    // FreeType gives the top edge above the baseline: a top of 10 with 12 rows puts the bottom at
    // -2.
    Bitmap bitmap{face->glyph->bitmap_left, face->glyph->bitmap_top - height, width, height};
    // Rows are read from last to first to put the bottom one first. Stepping by pitch but copying
    // width leaves out any padding.
    for (int row = height - 1; row >= 0; --row)
        bitmap.coverage.append(reinterpret_cast<const char*>(source.buffer) + row * source.pitch,
                               source.width);
    return bitmap;
}

} // namespace Engine::UI
