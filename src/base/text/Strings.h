#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// Letter case and white space are those of ASCII here, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");

/// Empty fields are kept, so n separators give n + 1 fields.
std::vector<std::string> Split(std::string_view text, char separator);
/// Lines ended by "\n", "\r\n" or "\r". A final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);
/// An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The texts as a list ended by a null pointer, as exec takes its arguments. Good while the texts are
/// unchanged.
std::vector<char*> NullEndedPointers(std::vector<std::string>& texts);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

} // namespace Base
