/*
 * Splits a text at a separator and parses its leading pieces as 64-bit integers.
 */
#include "game/core/fixed/ParseRawValues.h"

#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/core/Prelude.h"

namespace Game {

std::vector<std::int64_t> ParseRawValues(std::string_view text, char separator, int count) {
    const auto pieces = Split(text, separator);
    // Checked before the loop, which indexes the pieces without a test of its own: "1|2" with a
    // count of 3 throws here.
    if (std::ssize(pieces) < count)
        throw RangeError(
            Format("\"{0}\" is not {1} integers joined by \"{2}\"", text, count, std::string(1, separator)));
    std::vector<std::int64_t> values;
    for (int index = 0; index < count; ++index)
        values.push_back(Parse<std::int64_t>(pieces[index]));
    return values;
}

} // namespace Game
