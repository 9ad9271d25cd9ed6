#pragma once

#include "engine/graphics/resources/Image.h"
#include "engine/graphics/resources/Texture.h"

#include <span>

namespace Engine {

class GpuTexture;

enum class TextureFormat {
    RGBA32,
    /// One byte a pixel, sampled as white with that alpha.
    Alpha8,
    RGBA4444,
    /// Compressed; see Graphics::SupportsAstc.
    ASTC_6x6,
};

/// A texture whose pixels stay in main memory; changes reach the device when it is next drawn. Files end in
/// ".png" or ".jpg".
class Texture2D final : public Texture {
public:
    /// All bytes zero.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
    explicit Texture2D(const Image& image, bool mipmaps = false);

    TextureFormat GetFormat() const { return m_format; }
    bool HasMipmaps() const { return m_mipmaps; }

    /// The pixels or blocks, the bottom row first and without padding.
    const std::string& RawData() const { return m_bytes; }
    /// Throws ArgumentError unless the length is exactly that of this size and format.
    void LoadRawData(std::string bytes);
    /// Replaces a rectangle of an uncompressed texture. Throws RangeError if it does not fit.
    void SetRegion(int x, int y, int width, int height, std::string_view bytes);

    /// The pixels to write in place, as laid out in RawData. The device sees what is written only after
    /// Apply, so one frame's several writes reach it once.
    std::span<char> WritablePixels() { return m_bytes; }
    /// Has the whole texture reach the device when it is next drawn.
    void Apply();

    /// These throw StateError for a compressed texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Image ToImage() const;

private:
    friend class GpuTexture;

    int BytesPerPixel() const;
    void CheckRegion(int x, int y, int width, int height) const;

    TextureFormat m_format;
    bool m_mipmaps;
    std::string m_bytes;
    /// The rows that the device has not seen yet.
    int m_staleFrom = 0;
    int m_staleTo;
    std::shared_ptr<GpuTexture> m_gpu;
};

} // namespace Engine
