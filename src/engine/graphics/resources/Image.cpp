/*
 * Holds pictures as four bytes a pixel with the bottom row first, and converts them to and from
 * PNG and JPEG files. Both file formats put the top row first, so Decode flips its result in
 * place, EncodePng flips a copy, and EncodeJpeg walks the rows backwards. Decode runs its checks
 * from cheap to costly: signature, Huffman tables, the size in the header, and only then the
 * pixels. At and Set find their bytes through Offset, which checks the coordinates.
 */
#include "engine/graphics/resources/Image.h"

#include "base/Numeric.h"
#include "base/text/Format.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

constexpr int kChannels = 4;

// Checks the sides before it multiplies, so the product stays at or below 16384 * 16384 * 4 bytes,
// which is 1 GiB.
std::size_t ByteCount(int width, int height) {
    CheckPictureSize(width, height);
    return static_cast<std::size_t>(width) * height * kChannels;
}

// Clamping comes before scaling, so that the result fits a byte: 0.2 becomes 51, and 1.5 becomes
// 255 instead of wrapping.
std::array<char, kChannels> ToBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<char>(RoundToInt(Math::Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::string FlipRows(const char* pixels, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * kChannels;
    std::string flipped;
    flipped.reserve(row * height);
    // The test sees y before the decrement and the body sees it after, so three rows are visited
    // as 2, 1, 0.
    for (int y = height; y-- > 0;)
        flipped.append(pixels + y * row, row);
    return flipped;
}

void FlipRowsInPlace(char* pixels, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * kChannels;
    // Stops at half the height, or each pair would be swapped back. Of five rows, 0 and 4 then 1
    // and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (height - 1 - y) * row);
}

std::string DamagedPicture() {
    const char* reason = stbi_failure_reason();
    return Format("damaged picture ({0})", reason ? reason : "cut short");
}

/// Whether each Huffman table of a JPEG's markers, those between its scans included, holds at most the 256
/// codes that the decoder has room for. The decoder itself does not check, and writes past its table.
bool HuffmanTablesFit(std::string_view file) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    constexpr unsigned char kTable = 0xC4, kEnd = 0xD9;
    // Skips the two bytes of the start marker, which Decode has already matched.
    std::size_t at = 2;
    while (at + 4 <= file.size()) {
        const unsigned char marker = byte(at + 1);
        // Scan data, stuffed bytes, fill bytes and restarts carry no length.
        if (byte(at) != 0xFF || marker == 0x00 || marker == 0xFF || marker == 0x01 ||
            (marker >= 0xD0 && marker <= 0xD7)) {
            // Moving by one byte walks through the compressed data after a scan's header until the
            // next real marker, which is how tables between scans are found.
            ++at;
            continue;
        }
        if (marker == kEnd)
            break;
        // The length is big-endian and counts its own two bytes but not the marker's: 0x01 0xA2 is
        // 418, so the segment ends at `at` + 420. Even a length of 0 moves on by two bytes, so the
        // loop always ends.
        const std::size_t end =
            std::min(at + 2 + (std::size_t{byte(at + 2)} << 8 | byte(at + 3)), file.size());
        // The decoder reads bytes past the end as zeros, so a table cut short counts what it has.
        for (std::size_t table = at + 4; marker == kTable && table < end;) {
            // A table is one byte for its class and number, sixteen counts of codes by length,
            // then one byte for each code. Counts that add up to 12 therefore make 29 bytes, after
            // which another table may follow in the same segment.
            std::size_t codes = 0;
            for (std::size_t length = table + 1; length < std::min(table + 17, end); ++length)
                codes += byte(length);
            if (codes > 256)
                return false;
            table += 17 + codes;
        }
        at = end;
    }
    return true;
}

} // namespace

void CheckPictureSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide)
        throw ArgumentError(Format("a picture cannot be {0} by {1} pixels", width, height));
}

// ByteCount runs while the arguments are being made, so a bad size throws before the string takes
// any memory.
Image::Image(int width, int height, Color fill)
    : Image(width, height, std::string(ByteCount(width, height), 0)) {
    const auto pixel = ToBytes(fill);
    for (std::size_t i = 0; i < m_bytes.size(); ++i)
        m_bytes[i] = pixel[i % kChannels];
}

Image::Image(int width, int height, std::string bytes)
    : m_width(width), m_height(height), m_bytes(std::move(bytes)) {
    if (m_bytes.size() != ByteCount(width, height))
        throw ArgumentError(Format("{0} bytes are no picture of {1} by {2}", m_bytes.size(), width, height));
}

Image Image::Decode(std::string_view file, std::int64_t mostPixels) {
    // Pictures also come from the network, so the decoder's rarer formats stay out of reach.
    if ((!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) || !std::in_range<int>(file.size()))
        throw FormatError("not a PNG or JPEG picture");
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    // The conversion cannot lose anything, because longer files were refused above; the decoder
    // takes its length as an int.
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    // Before the header is read, since reading it already builds the tables.
    if (file.starts_with("\xFF\xD8") && !HuffmanTablesFit(file))
        throw FormatError("damaged picture (a Huffman table holds more than 256 codes)");
    if (!stbi_info_from_memory(bytes, size, &width, &height, &channels))
        throw FormatError(DamagedPicture());
    if (std::max(width, height) > kMaxSide)
        throw FormatError(Format("a picture of {0} by {1} pixels is too large", width, height));
    // Widened to 64 bits before multiplying, and compared before the decoder allocates room for
    // the pixels.
    if (std::int64_t{width} * height > mostPixels)
        throw FormatError(Format("a picture of {0} by {1} pixels is more than the {2} pixels allowed", width,
                                 height, mostPixels));

    // Asking for kChannels makes the decoder expand grey and RGB files to four bytes a pixel,
    // which the ByteCount below relies on; `channels` only reports what the file had. The
    // unique_ptr frees the pixels even if making the string throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!pixels)
        throw FormatError(DamagedPicture());
    char* const decoded = reinterpret_cast<char*>(pixels.get());
    FlipRowsInPlace(decoded, width, height);
    return {width, height, std::string(decoded, ByteCount(width, height))};
}

std::string Image::EncodePng() const {
    std::string file;
    // Captures nothing, so that it converts to the plain function pointer the library takes; the
    // string travels as the context pointer. The output may come in several pieces, hence append.
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
    };
    const std::string topFirst = FlipRows(m_bytes.data(), m_width, m_height);
    // A stride of 0 tells the writer that the rows follow each other without gaps.
    if (!stbi_write_png_to_func(append, &file, m_width, m_height, kChannels, topFirst.data(), 0))
        throw StateError("out of memory while encoding a picture");
    return file;
}

std::string Image::EncodeJpeg(int quality) const {
    if (quality < 1 || quality > 100)
        throw ArgumentError(Format("a JPEG quality of {0} is outside 1 to 100", quality));
    // The manager must stay the first member: the error handler gets a pointer to it and casts
    // that to Errors to reach the jump buffer.
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf failed;
    } errors{};
    jpeg_compress_struct compressor{};
    compressor.err = jpeg_std_error(&errors.manager);
    // The library's own handler ends the process; this one returns to the setjmp below.
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<Errors*>(common->err)->failed, 1);
    };
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Constructed before the setjmp, so a jump back there does not pass over its destructor.
    std::vector<unsigned char> row(static_cast<std::size_t>(m_width) * 3);
    if (setjmp(errors.failed)) {
        jpeg_destroy_compress(&compressor);
        std::free(buffer);
        throw StateError("out of memory while encoding a picture");
    }
    jpeg_create_compress(&compressor);
    // Given a null buffer, the library allocates one with malloc and enlarges it as needed. It
    // remains the caller's, which is why it is freed apart from the compressor.
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = static_cast<JDIMENSION>(m_width);
    compressor.image_height = static_cast<JDIMENSION>(m_height);
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // The order matters: the defaults depend on the colour space set above, and they reset the
    // quality, so that is set after them.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    for (int y = m_height; y-- > 0;) {
        const auto* pixels = reinterpret_cast<const unsigned char*>(&m_bytes[Offset(0, y)]);
        // Copies three of every four bytes, which leaves out the alpha: pixel 2 goes from bytes 8
        // to 10 into bytes 6 to 8 of the row.
        for (int x = 0; x < m_width; ++x)
            std::copy_n(pixels + static_cast<std::ptrdiff_t>(x) * kChannels, 3,
                        &row[static_cast<std::size_t>(x) * 3]);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&compressor, rows, 1);
    }
    jpeg_finish_compress(&compressor);
    // Finishing flushes the last data and sets the final size, so the copy cannot be taken
    // earlier.
    std::string file(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&compressor);
    std::free(buffer);
    return file;
}

Color Image::At(int x, int y) const {
    // Read as unsigned, since plain char may be signed and would turn bytes above 127 into
    // negative channels.
    const auto* pixel = reinterpret_cast<const unsigned char*>(&m_bytes[Offset(x, y)]);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255;
}

void Image::Set(int x, int y, Color color) {
    std::ranges::copy(ToBytes(color), &m_bytes[Offset(x, y)]);
}

std::size_t Image::Offset(int x, int y) const {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        throw RangeError(Format("the pixel ({0}, {1}) is outside the picture", x, y));
    // Pixel (3, 2) of a picture 10 wide starts at (2 * 10 + 3) * 4 = 92. Rows count from the
    // bottom, as in m_bytes.
    return (static_cast<std::size_t>(y) * m_width + x) * kChannels;
}

} // namespace Engine
