#pragma once

#include "game/tools/battle/FishData.h"
#include "game/tools/battle/InputData.h"

#include <optional>

namespace Game::Tools::BattleDebugger {

/// One recorded battle tick.
struct FrameData {
    std::int64_t tick = 0;
    FishData fishdata;
    /// Absent in what the recorder takes.
    std::optional<InputData> inputdata;

    /// Called for every record as the buffer is cleared. A record holds nothing to give back.
    void Release() {}
};

} // namespace Game::Tools::BattleDebugger
