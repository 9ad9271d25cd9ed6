#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Base {

/// Text is UTF-8 everywhere; these serve the places that count or exchange other units. Malformed bytes and
/// lone surrogates become U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

/// The length in UTF-16 units, as the servers count it.
std::size_t Utf16Length(std::string_view text);

/// The hash that names files of the image cache: over the text's UTF-16 units up to the first zero, the
/// even units in one sum and the odd ones in another, each h = h * 33 ^ unit from 5381, wrapping, and then
/// first + second * 1566083941. "abc" gives 1099313834.
std::int32_t LegacyStringHash(std::string_view text);

/// The text without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace Base
