#pragma once

#include <cstdint>

namespace Game {

enum class e_Type_Resolution : std::int32_t { Reguler, Pad };

struct ResolutionAdapter {
    /// Whether the user interface takes its phone or its tablet placements. ResolutionFitter::Init sets it.
    static inline e_Type_Resolution type = e_Type_Resolution::Reguler;
};

} // namespace Game
