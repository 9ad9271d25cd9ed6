/*
 * Reads a colour from its "r|g|b|a" text and writes it back, with Parse being Deserialize on an
 * all-zero colour.
 */
#include "game/datapool/records/CSColor.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/datapool/records/ValueText.h"

namespace Game {

// Nothing is clamped: 255 gives 1, and 510 gives 2.
CSColor CSColor::GetBy32(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

CSColor CSColor::Parse(std::string_view text) {
    CSColor colour;
    colour.Deserialize(text);
    return colour;
}

std::string CSColor::ToString() const {
    return Format("{0}|{1}|{2}|{3}", r, g, b, a);
}

void CSColor::Deserialize(std::string_view text) {
    if (ValueText::CheckEmpty(text).empty())
        return;
    const std::vector<std::string> parts = Split(text, '|');
    float* const components[] = {&r, &g, &b, &a};
    // Stops at the shorter of the two lists: "1|0.5" read into white leaves b and a at 1, and a
    // fifth part is ignored.
    for (std::size_t i = 0; i < std::min(parts.size(), std::size(components)); ++i)
        *components[i] = ValueText::NumberOrZero<float>(parts[i]);
}

} // namespace Game
