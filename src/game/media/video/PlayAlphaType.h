#pragma once

#include "engine/scene/types/Codec.h"

namespace Game {

/// Where a video keeps its transparency; the renderers choose their shader by it.
enum class PlayAlphaType : std::int32_t {
    None = 0,
    /// Colour in the left half of each frame, alpha in the right.
    RightSide = 1,
    /// Colour in the top half, alpha in the bottom.
    BottomSide = 2,
    ChromaKey = 3,
};

inline std::vector<Engine::EnumName> EnumNames(PlayAlphaType) {
    return {{"None", PlayAlphaType::None},
            {"RightSide", PlayAlphaType::RightSide},
            {"BottomSide", PlayAlphaType::BottomSide},
            {"ChromaKey", PlayAlphaType::ChromaKey}};
}

} // namespace Game
