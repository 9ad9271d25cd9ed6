#pragma once

#include <string>
#include <string_view>

namespace Base {

/// The standard alphabet with "=" padding, on one line.
std::string ToBase64(std::string_view bytes);

/// Ignores white space. Throws FormatError for any other stray character, and for wrong padding.
std::string FromBase64(std::string_view text);

} // namespace Base
