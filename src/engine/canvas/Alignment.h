#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

std::vector<EnumName> EnumNames(Alignment);

/// How much of the spare room goes to the left of the content, and how much above it.
constexpr Vector2 SharesBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

} // namespace Engine::UI
