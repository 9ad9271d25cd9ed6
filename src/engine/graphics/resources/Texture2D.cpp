/*
 * Keeps a texture's pixels in main memory and imports PNG and JPEG files as textures. Whatever
 * changes the bytes also widens the range of stale rows, from m_staleFrom up to but not including
 * m_staleTo; SetPixel does so through SetRegion, and Apply marks all rows. Access to single pixels
 * goes through BytesPerPixel, which refuses the compressed format.
 */
#include "engine/graphics/resources/Texture2D.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Importer.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

std::size_t ByteCount(std::size_t width, std::size_t height, TextureFormat format) {
    switch (format) {
    case TextureFormat::RGBA32:
        return width * height * 4;
    case TextureFormat::Alpha8:
        return width * height;
    case TextureFormat::RGBA4444:
        return width * height * 2;
    case TextureFormat::ASTC_6x6:
        // Each started block of 6 by 6 pixels takes 16 bytes, so the sides are rounded up: 10 by 7
        // pixels make 2 * 2 blocks, or 64 bytes.
        return (width + 5) / 6 * ((height + 5) / 6) * 16;
    }
    throw ArgumentError("unknown texture format");
}

Handle<Asset> Import(AssetFile& file) {
    std::vector<std::string> options = Split(ToLower(file.fragment), ',');
    std::erase(options, "");
    // Removes the option it finds, so that whatever remains after all the questions is unknown and
    // gets refused below.
    const auto has = [&](std::string_view option) { return std::erase(options, option) > 0; };

    const auto texture = Asset::Create<Texture2D>(Image::Decode(file.bytes), !has("nomips"));
    texture->filterMode = has("point") ? FilterMode::Point : FilterMode::Bilinear;
    // After "clamp", "mirror" is not asked for and stays in the list, so giving both is an error.
    texture->wrapMode = has("clamp") ? WrapMode::Clamp : has("mirror") ? WrapMode::Mirror : WrapMode::Repeat;
    if (!options.empty())
        throw FormatError(Format("\"{0}\" is no texture option", options.front()));
    return texture;
}

const RegisterType<Texture2D, Texture> registered("Texture2D");
const RegisterImporter<Texture2D, Texture, Asset> importer({".png", ".jpg", ".jpeg"}, Import);

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height), m_format(format), m_mipmaps(mipmaps && format != TextureFormat::ASTC_6x6),
      m_bytes(ByteCount(width, height, format), 0), m_staleTo(height) {}

Texture2D::Texture2D(const Image& image, bool mipmaps)
    : Texture(image.Width(), image.Height()), m_format(TextureFormat::RGBA32), m_mipmaps(mipmaps),
      m_bytes(image.Bytes()), m_staleTo(image.Height()) {}

void Texture2D::LoadRawData(std::string bytes) {
    if (bytes.size() != m_bytes.size())
        throw ArgumentError(
            Format("the texture {0} takes {1} bytes, not {2}", Name(), m_bytes.size(), bytes.size()));
    m_bytes = std::move(bytes);
    m_staleFrom = 0;
    m_staleTo = Height();
}

void Texture2D::SetRegion(int x, int y, int width, int height, std::string_view bytes) {
    // Comes first because it rules out negative sizes, which would turn into huge numbers in the
    // unsigned products below.
    CheckRegion(x, y, width, height);
    const std::size_t pixel = BytesPerPixel();
    const std::size_t row = width * pixel;
    if (bytes.size() != row * height)
        throw ArgumentError(Format("{0} bytes are no region of {1} by {2}", bytes.size(), width, height));
    // The rows of `bytes` follow each other without gaps. For a region of 2 by 2 at (1, 1) in an
    // RGBA32 texture 4 wide, they go to bytes 20 and 36.
    for (int line = 0; line < height; ++line)
        bytes.copy(m_bytes.data() + ((y + line) * Width() + x) * pixel, row, line * row);
    // There is one range for all changes, so writing rows 2 and 9 makes the rows between them
    // stale as well.
    m_staleFrom = std::min(m_staleFrom, y);
    m_staleTo = std::max(m_staleTo, y + height);
}

void Texture2D::Apply() {
    m_staleFrom = 0;
    m_staleTo = Height();
}

Color Texture2D::GetPixel(int x, int y) const {
    CheckRegion(x, y, 1, 1);
    const std::size_t offset = static_cast<std::size_t>(y * Width() + x) * BytesPerPixel();
    const auto* p = reinterpret_cast<const unsigned char*>(&m_bytes[offset]);
    if (m_format == TextureFormat::Alpha8)
        return Color::White().WithAlpha(p[0] / 255.0f);
    // The second byte holds red and green, the first blue and alpha, each with the first-named in
    // its upper half. SetPixel writes the same order.
    if (m_format == TextureFormat::RGBA4444)
        return Color(p[1] >> 4, p[1] & 15, p[0] >> 4, p[0] & 15) / 15;
    return Color(p[0], p[1], p[2], p[3]) / 255;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // A picture of one pixel does the clamping and rounding to bytes.
    std::string bytes = Image(1, 1, color).Bytes();
    const auto nibbles = [&](int high) {
        // Joins the upper halves of two neighbouring channels: 0xCC and 0x33 become 0xC3. The
        // lower halves are cut off, not rounded.
        return static_cast<char>((bytes[high] & 0xF0) | (bytes[high + 1] >> 4 & 15));
    };
    if (m_format == TextureFormat::Alpha8)
        bytes = bytes.substr(3);
    else if (m_format == TextureFormat::RGBA4444)
        bytes = {nibbles(2), nibbles(0)};
    SetRegion(x, y, 1, 1, bytes);
}

Image Texture2D::ToImage() const {
    // The layout is the same as a picture's, so the bytes are taken whole; other formats are
    // converted pixel by pixel.
    if (m_format == TextureFormat::RGBA32)
        return {Width(), Height(), m_bytes};
    Image image(Width(), Height());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x)
            image.Set(x, y, GetPixel(x, y));
    }
    return image;
}

int Texture2D::BytesPerPixel() const {
    if (m_format == TextureFormat::ASTC_6x6)
        throw StateError(Format("the texture {0} is compressed", Name()));
    return static_cast<int>(ByteCount(1, 1, m_format));
}

void Texture2D::CheckRegion(int x, int y, int width, int height) const {
    // Subtracts instead of adding x and width, whose sum could overflow. By then x and y are known
    // not to be negative.
    if (std::min({x, y, width, height}) < 0 || width > Width() - x || height > Height() - y)
        throw RangeError(Format("the pixels at ({0}, {1}) are outside the texture {2}", x, y, Name()));
}

} // namespace Engine
