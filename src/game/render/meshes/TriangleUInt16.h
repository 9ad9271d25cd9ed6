#pragma once

#include "game/core/Prelude.h"
#include <cstdint>

namespace Game::ProceduralMeshes::Streams {

/// Three 16-bit vertex indices, as a 16-bit index buffer holds them.
struct TriangleUInt16 {
    TriangleUInt16() = default;
    /// Keeps the low 16 bits of each.
    TriangleUInt16(int a, int b, int c)
        : a(static_cast<std::uint16_t>(a)), b(static_cast<std::uint16_t>(b)),
          c(static_cast<std::uint16_t>(c)) {}

    std::uint16_t a = 0, b = 0, c = 0;
};

static_assert(sizeof(TriangleUInt16) == 6);

} // namespace Game::ProceduralMeshes::Streams
