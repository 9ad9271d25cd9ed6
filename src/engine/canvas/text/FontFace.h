#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

/// One font file. Lengths are in ems, except in a Bitmap. Main thread only.
class FontFace {
public:
    /// The first face of a TrueType or OpenType file. Throws FormatError.
    explicit FontFace(std::string bytes);
    ~FontFace();

    /// Unique in the process.
    int Id() const { return m_id; }
    bool Has(char32_t character) const;
    /// From the baseline up to a line's top, and down to the next line's top.
    float Ascent() const;
    float Descent() const;

    struct ShapedGlyph {
        unsigned glyph;
        /// The index of the first character that it stands for.
        std::size_t character;
        float advance;
        Vector2 offset;
    };

    /// The glyphs of a run in one script and direction, from left to right. The text around it is context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                   bool rightToLeft) const;

    struct Bitmap {
        /// From the pen to the bottom left corner.
        int left = 0, bottom = 0;
        int width = 0, height = 0;
        /// One byte a pixel, the bottom row first.
        std::string coverage;
    };

    /// Empty for a glyph that shows nothing or is damaged.
    Bitmap Rasterize(unsigned glyph, int pixelsPerEm) const;

private:
    struct Libraries;

    std::string m_bytes;
    std::unique_ptr<Libraries> m_libraries;
    int m_id;
};

} // namespace Engine::UI
