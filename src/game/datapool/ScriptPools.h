#pragma once

#include "game/datapool/E_DATA_POOL.h"

#include <initializer_list>

namespace Game {

/// Calls the scripts' `InitDataPool`, if they have one, for each of these pools that is present. Main thread
/// only; nothing without a main state.
void HandOverPools(std::initializer_list<E_DATA_POOL> pools);

} // namespace Game
