#pragma once

#include "game/datapool/E_DATA_POOL.h"

#include <span>

namespace Game {

/// A table whose rows are looked up by id, and the member that holds the id.
struct KeyedTable {
    const char* table;
    const char* key;
};

/// The tables that are indexed as the pool opens. Scripts index any others themselves.
std::span<const KeyedTable> KeyedTablesOf(E_DATA_POOL pool);

} // namespace Game
