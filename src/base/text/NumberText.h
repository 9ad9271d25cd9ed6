#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// Reads a decimal number whatever the locale: an optional sign, and white space around it. Empty when
/// anything else is left over or the number does not fit. T is an integer of 32 or 64 bits, float or double.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// The same, but throws FormatError quoting the text.
template <class T>
T Parse(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "1500", "1E+20", "1E-05", "NaN", "-Infinity".
std::string NumberToText(float number);
std::string NumberToText(double number);

} // namespace Base
