#pragma once

#include "game/core/Prelude.h"

#include <cstdint>

namespace Game {

/// Classes of screen width over height, from the narrowest. UNKNOWN covers every portrait screen.
enum class ResolutionFitType : std::int32_t {
    UNKNOWN,
    LessThan_4_3,
    Approach_4_3,
    Approach_3_2,
    Approach_16_9,
    Approach_2_1,
    Greater_2_1,
};

/// Classifies the screen once, at start-up. Main thread only.
class ResolutionFitter {
public:
    /// Stores and logs the screen's class, and picks the tablet placements for anything below Approach_16_9.
    static void Init();

    /// UNKNOWN until Init has run.
    static ResolutionFitType GetCurrentResolutionType() { return m_fitType; }
    static std::int32_t GetCurrentResolutionTypeInt() { return static_cast<std::int32_t>(m_fitType); }

    /// The class of the screen as it is now.
    static ResolutionFitType MeasureScreen();

private:
    static inline ResolutionFitType m_fitType = ResolutionFitType::UNKNOWN;
};

} // namespace Game
