#pragma once

#include "game/core/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// A colour as tables and records hold it. Its text is "r|g|b|a".
struct CSColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const CSColor black;
    static const CSColor white;

    /// From components of 0 to 255.
    static CSColor GetBy32(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a);
    /// Deserialize, starting from (0, 0, 0, 0).
    static CSColor Parse(std::string_view text);

    std::string ToString() const;
    std::string Serialize(std::string_view = {}) const { return ToString(); }
    /// Sets the components that the text has a part for, to 0 where that is no number. An empty text and
    /// "empty" change nothing.
    void Deserialize(std::string_view text);

    bool operator==(const CSColor&) const = default;
};

inline constexpr CSColor CSColor::black{0, 0, 0, 1};
inline constexpr CSColor CSColor::white{1, 1, 1, 1};

} // namespace Game
