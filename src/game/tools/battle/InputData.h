#pragma once

#include <cstdint>

namespace Game::Tools::BattleDebugger {

/// The player's input at one battle tick. The recorder leaves it out; a debugging view fills it.
struct InputData {
    std::int32_t LogicInput_RodAngle = 0;
    std::int32_t LogicInput_Sign = 0;
    bool LogicInput_Hold = false;
    bool LogicInput_ULT = false;
};

} // namespace Game::Tools::BattleDebugger
