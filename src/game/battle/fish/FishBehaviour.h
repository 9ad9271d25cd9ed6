#pragma once

#include "game/battle/fish/CBlackboard.h"
#include "game/battle/fish/FishCommand.h"

/// The fishes' minds. They remember through the blackboard alone, and draw from the core random stream.
namespace Game::FishBehaviour {

constexpr std::int32_t Sec_Half = 500;
constexpr std::int32_t Sec_One = 1000;
constexpr std::int32_t Sec_OneHalf = 1500;
constexpr std::int32_t Sec_Two = 2000;

/// The next command of the AI with that id. Only 116 acts; any other gives FishCommand::NONE.
FishCommand AI(std::int32_t id, CBlackboard& blackboard);

/// Opens with a long run, then dashes from side to side, the harder the further out it is. It meets the
/// player's ULT with a jump and then with weak dashes.
FishCommand AI_116(CBlackboard& blackboard);

} // namespace Game::FishBehaviour
