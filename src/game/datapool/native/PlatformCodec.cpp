/*
 * Wraps iconv, with one converter for each direction, both opened in the constructor. Encode and
 * Decode go between UTF-16 and the fixed-width form that iconv is given, and share one Convert
 * loop, which works in blocks and puts "?" where iconv refuses the input.
 */
#include "game/datapool/native/PlatformCodec.h"

#include "base/Error.h"
#include "base/text/Unicode.h"

#include <iconv.h>

#include <cerrno>

namespace Game {
namespace {

// Fixed-width, so that one unit is skipped for one character that the code page lacks.
constexpr char kWide[] = "WCHAR_T";
// Convert hands char32_t units to iconv under the name of wchar_t, so the two must be equally
// wide.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

// A page without a case here is named by its number: 1252 gives "CP1252".
std::string NameOf(std::int32_t codePage) {
    switch (codePage) {
    case 20127:
        return "ASCII";
    case 28591:
        return "ISO-8859-1";
    case 54936:
        return "GB18030";
    case 65001:
        return "UTF-8";
    default:
        return "CP" + std::to_string(codePage);
    }
}

template <class Out, class In>
std::basic_string<Out> Convert(iconv_t converter, std::basic_string_view<In> input) {
    std::basic_string<Out> output;
    char* source = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
    std::size_t left = input.size() * sizeof(In);
    // The source and the count left carry over from round to round. The last round passes no
    // input, which also returns the converter to its initial state, ready for the next text.
    for (bool flushed = false; !flushed;) {
        Out block[256];
        char* target = reinterpret_cast<char*>(block);
        std::size_t room = sizeof block;
        // Some code pages hold a letter back, in case an accent follows, until a call without input.
        flushed = left == 0;
        const std::size_t result = iconv(converter, flushed ? nullptr : &source, &left, &target, &room);
        // E2BIG only means that the block is full, and the next round continues with an empty one.
        // Any other error would come back at the same place forever unless some input were
        // skipped.
        const bool stuck = !flushed && result == static_cast<std::size_t>(-1) && errno != E2BIG;
        // What was converted before the bad unit goes out first, so the "?" lands in the right
        // place.
        output.append(block, (sizeof block - room) / sizeof(Out));
        if (stuck) {
            output += '?';
            // This is a whole character when encoding but a single byte when decoding, so the rest
            // of a bad sequence is then tried on its own.
            const std::size_t skipped = std::min(left, sizeof(In));
            source += skipped;
            left -= skipped;
        }
    }
    return output;
}

} // namespace

PlatformCodec::PlatformCodec(std::int32_t codePage)
    : m_encoder(Open(NameOf(codePage), kWide)), m_decoder(Open(kWide, NameOf(codePage))) {}

std::string PlatformCodec::Encode(std::u16string_view text) {
    return Convert<char, char32_t>(m_encoder.get(), ToUtf32(ToUtf8(text)));
}

std::u16string PlatformCodec::Decode(std::string_view bytes) {
    return ToUtf16(ToUtf8(Convert<char32_t, char>(m_decoder.get(), bytes)));
}

PlatformCodec::Converter PlatformCodec::Open(const std::string& to, const std::string& from) {
    const iconv_t converter = iconv_open(to.c_str(), from.c_str());
    // Failure is -1, not null, so it must be caught before the pointer takes it and later passes
    // it to iconv_close.
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw ArgumentError("this platform cannot convert text from " + from + " to " + to);
    return {converter, iconv_close};
}

} // namespace Game
