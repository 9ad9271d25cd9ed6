#pragma once

#include "game/battle/BattleConstants.h"
#include "game/battle/BattleInput.h"

#include <optional>
#include <vector>

namespace Game {

struct CFishingMatchSetting {
    bool Autofish = false;
    /// One command for each step. Without a list, MaxFrame steps run with no input.
    std::optional<std::vector<BattleCommandByte>> cmdList;
    std::uint32_t RandomSeed = 1;
    std::int32_t FisheryID = 0;
    std::int32_t FishID = 0;
    std::int32_t MaxFrame = 3000;
    /// Whether the summary ends with the digest of every step's raw units, to compare machines by.
    bool LogDigest = false;
};

/// A whole battle without a scene.
class CFishingMatch {
public:
    /// The tables of the main pool that Run looks rows up in. The caller indexes them.
    static constexpr char kFisheryTable[] = "fisheries";
    static constexpr char kFishTable[] = "fish";

    /// Plays until there is a result or the steps run out, and logs a summary. Throws an Error that names the
    /// row or member that is missing, before any step.
    static BattleResult Run(const CFishingMatchSetting& setting);
};

} // namespace Game
