/*
 * Converts one number to a fixed-width byte string and back for scripts. Both directions validate
 * the code through SizeOf, then work on a 64-bit pattern by shifts, so the machine's byte order
 * does not matter.
 */
#include "runtime/tether/modules/ModuleTable.h"
#include "runtime/tether/modules/Modules.h"

#include <bit>

// Big-endian numbers by a one-letter code: c, s, i and l are signed integers of 1, 2, 4 and 8 bytes, C, S and
// I their unsigned forms, and d is a double.
namespace Tether {
namespace {

std::size_t SizeOf(std::string_view code) {
    constexpr std::string_view kCodes = "cCsSiIld";
    const std::size_t position = code.size() == 1 ? kCodes.find(code) : std::string_view::npos;
    if (position == std::string_view::npos)
        throw ArgumentError("unknown format code '" + std::string(code) + "'");
    // Codes of equal size sit in pairs, so half the position is the power of two: 'i' at 4 gives 1
    // << 2 = 4 bytes.
    return std::size_t{1} << position / 2;
}

std::uint64_t BitsOf(std::string_view code, const Value& number) {
    if (code == "d")
        return std::bit_cast<std::uint64_t>(number.AsDouble());
    return number.IsInteger() ? number.AsLong() : Truncate<std::int64_t>(number.AsDouble());
}

std::string Pack(std::string_view code, const Value& number) {
    std::string bytes(SizeOf(code), '\0');
    std::uint64_t bits = BitsOf(code, number);
    // Fills from the last byte back, lowest bits first. Bits beyond the width are dropped: 300
    // under 'C' becomes 44.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, bits >>= 8)
        *byte = static_cast<char>(bits);
    return bytes;
}

Value Unpack(std::string_view code, std::string_view bytes) {
    const std::size_t size = SizeOf(code);
    if (bytes.size() != size)
        throw ArgumentError("format code '" + std::string(code) + "' takes " + std::to_string(size) +
                            " bytes");
    const bool isSigned = code.front() >= 'a';
    // Starting from all ones extends the sign: the byte FF is -1 under 'c' but 255 under 'C'.
    // Eight-byte codes shift this fill out completely.
    std::uint64_t bits = isSigned && static_cast<signed char>(bytes.front()) < 0 ? ~std::uint64_t{0} : 0;
    for (const unsigned char byte : bytes)
        bits = bits << 8 | byte;
    if (code == "d")
        return std::bit_cast<double>(bits);
    const auto number = static_cast<std::int64_t>(bits);
    // A double holds up to 32 bits exactly, but not every 64-bit integer, so 'l' stays an integer.
    return code == "l" ? Value(number) : Value(static_cast<double>(number));
}

} // namespace

int luaopen_libluabpack(lua_State* L) {
    return ModuleTable(L, "libluabpack").Function<Pack>("bpack").Function<Unpack>("bunpack").Done();
}

} // namespace Tether
