#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A picture in main memory: four bytes a pixel (red, green, blue, straight alpha), the bottom row first.
class Image {
public:
    static constexpr int kMaxSide = 16384;
    /// As many as a texture can hold.
    static constexpr std::int64_t kMostPixels = std::int64_t{kMaxSide} * kMaxSide;

    /// Throws ArgumentError for a side outside 1 to kMaxSide, or for bytes of another length.
    Image(int width, int height, Color fill = {});
    Image(int width, int height, std::string bytes);

    /// A PNG or JPEG file's contents. A picture of more than `mostPixels` is refused by the size in its
    /// header, before anything is decoded. Throws FormatError. Any thread.
    static Image Decode(std::string_view file, std::int64_t mostPixels = kMostPixels);
    std::string EncodePng() const;
    /// Baseline JPEG of the colour, without alpha, at a quality from 1 to 100.
    std::string EncodeJpeg(int quality) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Bytes() const { return m_bytes; }

    /// Both throw RangeError outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

private:
    std::size_t Offset(int x, int y) const;

    int m_width;
    int m_height;
    std::string m_bytes;
};

/// Throws ArgumentError for a side outside 1 to Image::kMaxSide.
void CheckPictureSize(int width, int height);

} // namespace Engine
