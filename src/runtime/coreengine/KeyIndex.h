#pragma once

#include "runtime/coreengine/Variable.h"

#include <vector>

namespace CoreEngine {

/// Finds the rows of one table by the integer value of a member.
class KeyIndex {
public:
    static constexpr std::int32_t kNoRow = -1;

    /// Rows without an integer under that name are left out. Of rows that share a key, the first is found.
    KeyIndex(Variable table, std::string_view keyMember);

    Variable Table() const { return m_table; }
    /// The row's position in the table, or kNoRow.
    std::int32_t Find(std::int32_t key) const { return m_slots[SlotOf(key)].row; }

private:
    struct Slot {
        std::int32_t key = 0;
        std::int32_t row = kNoRow;
    };

    /// The slot that holds the key, or the free one where it belongs.
    std::size_t SlotOf(std::int32_t key) const;

    Variable m_table;
    // Open addressing, at most half full: a look-up in a large table then misses the cache once, where a map
    // of linked nodes would miss it three times.
    std::vector<Slot> m_slots;
};

} // namespace CoreEngine
