#pragma once

#include "base/Value.h"

#include <array>
#include <span>

namespace Base {

/// Fills numbered placeholders: "{0}" is the first value's ToString, and "{{" and "}}" are braces.
///
/// A number may name its form: "{0:F2}" or "{0:0.00}" for two decimals, "{0:D3}" for at least three digits,
/// "{0:X2}" or "{0:x2}" for hexadecimal. Throws FormatError for a malformed placeholder or one without a
/// value.
std::string FormatValues(std::string_view pattern, std::span<const Value> values);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatValues(pattern, std::array<Value, sizeof...(Args)>{Value(args)...});
}

} // namespace Base
