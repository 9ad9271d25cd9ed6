#pragma once

#include <cstdint>

namespace Game::Tools {

/// What the driver tunes for the fishing bots through "CustomCMD". Main thread only.
struct TellisGlobalVariables {
    /// The tension bar's fill above which the tension bot lets the line go.
    static inline float tension = 0.9f;
    /// Put into the cast messages of the cast-and-hook bot.
    static inline std::int32_t sceneType = 1;
};

} // namespace Game::Tools
