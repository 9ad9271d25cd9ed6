#pragma once

#include "base/Value.h"

namespace Base {

/// Members keep their order, and a repeated name is kept each time. Numbers written with a point or an
/// exponent become Double. Throws FormatError with the line and column, also for nesting beyond 256 levels.
Value ParseJson(std::string_view text);

/// An integer beyond the signed 64-bit range as it was written, sign and digits, where ParseJson gives a
/// Double.
struct JsonWideInteger {
    std::string digits;
};

/// As ParseJson, but each integer beyond the signed 64-bit range becomes a boxed JsonWideInteger, so that a
/// reader that must hand it back unchanged can. The writers below refuse such a box like any other.
Value ParseJsonKeepingWideIntegers(std::string_view text);

/// Compact JSON with non-ASCII text as it is. Throws CastError for a box.
std::string ToJson(const Value& value);

/// The same, with every character outside ASCII written as \u escapes (a pair of them beyond the BMP), so
/// that the text's bytes and characters count alike.
std::string ToAsciiJson(const Value& value);

} // namespace Base
