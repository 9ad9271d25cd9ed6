#pragma once

#include "game/battle/QTEcmd.h"

#include <optional>
#include <string_view>

namespace Game {

namespace FishCommandConst {
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view DASH = "DASH";
inline constexpr std::string_view WANDER = "WANDER";
inline constexpr std::string_view JUMP = "JUMP";
} // namespace FishCommandConst

/// What a fish's AI tells it to do next.
struct FishCommand {
    /// One of FishCommandConst.
    std::string_view type = FishCommandConst::NONE;
    std::int32_t timeMS = 1000;
    /// Degrees: 0 is straight away from the player, and positive is to the right.
    std::int32_t dir = 0;
    /// A raw FInt.
    std::int32_t force = 0;
    std::optional<QTEcmd> qte;
    /// For whoever shows the battle; the rules ignore it.
    std::int32_t sprayType = 0;

    static const FishCommand NONE;

    static FishCommand Create(std::string_view type, std::int32_t timeMS, std::int32_t dir = 0,
                              std::int32_t force = 0, std::optional<QTEcmd> qte = std::nullopt) {
        return {type, timeMS, dir, force, qte};
    }
};

inline constexpr FishCommand FishCommand::NONE{};

} // namespace Game
