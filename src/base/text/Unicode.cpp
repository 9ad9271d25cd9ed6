/*
 * Converts between UTF-8, UTF-16 and UTF-32 one code point at a time. TakeCodePoint decodes from
 * the front of a view and Append encodes onto a string, and both put U+FFFD in place of what is
 * not a valid code point, so the public functions need no error path. The UTF-16 length and the
 * hash rest on the same decoding.
 */
#include "base/text/Unicode.h"

namespace Base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The text must not be empty. At least one byte is taken on each call, which is what ends the
// callers' loops.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // 80 to BF are continuation bytes without a lead, C0 and C1 could only begin overlong forms,
    // and F5 upwards would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For E2 82 AC the code starts as
    // 2, grows to 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text and is decoded next, so E2 followed by "A"
        // gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms by length: E0 80 80 decodes to 0, below the 0x800 that three bytes
    // must reach.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    return code >= smallest[following] && IsScalar(code) ? code : kReplacement;
}

void Append(std::string& text, char32_t code) {
    if (!IsScalar(code))
        code = kReplacement;
    static constexpr unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(leads[following] | code >> (6 * following));
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

} // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty())
        result += TakeCodePoint(text);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    // Enough for any input, as no sequence yields more units than it has bytes.
    result.reserve(text.size());
    while (!text.empty()) {
        char32_t code = TakeCodePoint(text);
        if (code > 0xFFFF) {
            // U+1F600 becomes D83D DE00. The low half needs no subtraction, since 0x10000 has none
            // of its low ten bits set.
            result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            code = 0xDC00 + (code & 0x3FF);
        }
        result += static_cast<char16_t>(code);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text)
        Append(result, code);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A surrogate without its partner is left as it is, and Append replaces it.
        if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00)
            code = 0x10000 + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF);
        Append(result, code);
    }
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty())
        length += TakeCodePoint(text) > 0xFFFF ? 2 : 1;
    return length;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::int32_t LegacyStringHash(std::string_view text) {
    std::uint32_t first = 5381, second = 5381;
    const std::u16string units = ToUtf16(text);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        // Unsigned sums, so that overflow wraps as the hash requires.
        std::uint32_t& sum = i % 2 == 0 ? first : second;
        sum = (sum * 33) ^ units[i];
    }
    return static_cast<std::int32_t>(first + second * 1566083941u);
}

} // namespace Base
