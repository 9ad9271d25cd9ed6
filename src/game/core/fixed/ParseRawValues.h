#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Game {

/// The first `count` integers of a text such as "1|-2|3"; further pieces are ignored. Throws RangeError for
/// too few pieces and FormatError for one that is no 64-bit integer.
std::vector<std::int64_t> ParseRawValues(std::string_view text, char separator, int count);

} // namespace Game
