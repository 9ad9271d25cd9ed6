#pragma once

#include "engine/Prelude.h"

namespace Engine {

/// In starts slowly, Out ends slowly, and InOut does both. Back overshoots.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// The eased share of the way for a share t of the time. An unknown ease is linear.
float Evaluate(Ease ease, float t);

} // namespace Engine
