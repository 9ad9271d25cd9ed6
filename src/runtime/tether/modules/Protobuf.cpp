/*
 * Encodes and decodes single protobuf fields for scripts, leaving message structure to the caller.
 * Each decoder builds a Reader at the given position, takes what it needs and returns the next
 * position, which the script passes to the following call. Every read goes through Reader::Take,
 * so truncated data throws instead of being read past its end.
 */
#include "runtime/tether/modules/ModuleTable.h"
#include "runtime/tether/modules/Modules.h"

#include <bit>

// The primitives of the protobuf wire format. An Encode gives bytes. A Decode takes bytes and a position that
// counts from 1, and gives the value and the position after it.
namespace Tether {
namespace {

using Position = std::optional<int>;

class Reader {
public:
    Reader(std::string_view bytes, Position position) : m_bytes(bytes) {
        if (position.value_or(1) < 1)
            throw RangeError("a position counts from 1");
        // Skipping through Take checks the start as well. A position just after the last byte is
        // accepted, and fails once something is read there.
        Take(position.value_or(1) - 1);
    }

    std::string_view Take(std::uint64_t count) {
        // Compares with what is left instead of adding to m_taken, because count can be a decoded
        // length near 2^64 and the sum would wrap.
        if (count > m_bytes.size() - m_taken)
            throw FormatError("the protobuf data ends too early");
        m_taken += count;
        return m_bytes.substr(m_taken - count, count);
    }

    std::uint64_t Varint() {
        std::uint64_t number = 0;
        // Shifts 0 to 63 allow ten bytes of seven bits. Of the tenth, only the lowest bit still
        // fits in the number.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1).front());
            number |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return number;
        }
        throw FormatError("a protobuf varint is longer than ten bytes");
    }

    int Next() const { return static_cast<int>(m_taken) + 1; }

private:
    std::string_view m_bytes;
    std::size_t m_taken = 0;
};

std::string EncodeVarint(std::uint64_t number) {
    std::string bytes;
    // Low groups go first, and the high bit marks that more follow: 300 becomes AC 02. The cast to
    // char drops everything above the low byte.
    for (; number >= 0x80; number >>= 7)
        bytes += static_cast<char>(number | 0x80);
    return bytes + static_cast<char>(number);
}

std::pair<std::int64_t, int> DecodeVarint(std::string_view bytes, Position position) {
    Reader reader(bytes, position);
    // Values from 2^63 up come out negative, which restores negative numbers that were encoded as
    // unsigned.
    const auto number = static_cast<std::int64_t>(reader.Varint());
    return {number, reader.Next()};
}

std::uint64_t ZigZag(std::int64_t number) {
    // Interleaves the signs so that small magnitudes stay short: 0, -1, 1, -2 become 0, 1, 2, 3.
    // The right shift yields all ones for a negative number, which flips the doubled bits.
    return static_cast<std::uint64_t>(number) << 1 ^ static_cast<std::uint64_t>(number >> 63);
}

std::int64_t UnZigZag(std::uint64_t number) {
    // The low bit carries the sign; negated, it is 0 or all ones: 3 gives 1 ^ -1 = -2.
    return static_cast<std::int64_t>(number >> 1 ^ WrapNegate(number & 1));
}

std::string EncodeTag(std::uint32_t field, std::uint32_t wireType) {
    // The wire type takes the low three bits: field 1 with type 2 gives 10.
    return EncodeVarint(std::uint64_t{field} << 3 | (wireType & 7));
}

std::tuple<std::uint32_t, int, int> DecodeTag(std::string_view bytes, Position position) {
    Reader reader(bytes, position);
    const std::uint64_t tag = reader.Varint();
    return {static_cast<std::uint32_t>(tag >> 3), static_cast<int>(tag & 7), reader.Next()};
}

std::string EncodeBytes(std::string_view bytes) {
    return EncodeVarint(bytes.size()).append(bytes);
}

std::pair<std::string_view, int> DecodeBytes(std::string_view bytes, Position position) {
    Reader reader(bytes, position);
    // The content is a view into the input, not a copy. For the bytes 02 61 62 it is "ab", and the
    // next position is 4.
    const std::string_view content = reader.Take(reader.Varint());
    return {content, reader.Next()};
}

static_assert(std::endian::native == std::endian::little, "fixed numbers are copied as they lie in memory");

template <class T>
std::string EncodeFixed(T number) {
    // The explicit size keeps zero bytes, which would otherwise end the text.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

template <class T>
std::pair<T, int> DecodeFixed(std::string_view bytes, Position position) {
    Reader reader(bytes, position);
    T number;
    // Copying bytes works at any alignment, and Take throws before number could be returned unset.
    std::memcpy(&number, reader.Take(sizeof number).data(), sizeof number);
    return {number, reader.Next()};
}

} // namespace

int luaopen_pb(lua_State* L) {
    return ModuleTable(L, "pb")
        .Function<EncodeVarint>("EncodeVarint")
        .Function<DecodeVarint>("DecodeVarint")
        .Function<ZigZag>("ZigZag")
        .Function<UnZigZag>("UnZigZag")
        .Function<EncodeTag>("EncodeTag")
        .Function<DecodeTag>("DecodeTag")
        .Function<EncodeBytes>("EncodeBytes")
        .Function<DecodeBytes>("DecodeBytes")
        .Function<EncodeFixed<std::uint32_t>>("EncodeFixed32")
        .Function<DecodeFixed<std::uint32_t>>("DecodeFixed32")
        .Function<EncodeFixed<std::int64_t>>("EncodeFixed64")
        .Function<DecodeFixed<std::int64_t>>("DecodeFixed64")
        .Function<EncodeFixed<float>>("EncodeFloat")
        .Function<DecodeFixed<float>>("DecodeFloat")
        .Function<EncodeFixed<double>>("EncodeDouble")
        .Function<DecodeFixed<double>>("DecodeDouble")
        .Done();
}

} // namespace Tether
