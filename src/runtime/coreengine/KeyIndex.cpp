#include "runtime/coreengine/KeyIndex.h"

#include <bit>

namespace CoreEngine {

KeyIndex::KeyIndex(Variable table, std::string_view keyMember)
    : m_table(table), m_slots(std::bit_ceil(std::size_t{2} * table.ChildCount() + 2)) {
    for (std::int32_t row = 0; row < table.ChildCount(); ++row) {
        const auto key = table.Child(row).Member(keyMember).ToInteger();
        if (key && Find(*key) == kNoRow)
            m_slots[SlotOf(*key)] = {*key, row};
    }
}

std::size_t KeyIndex::SlotOf(std::int32_t key) const {
    // The top bits of a product with the golden ratio spread ids that rise in even steps.
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = static_cast<std::uint64_t>(key) * kGoldenRatio >> std::countl_zero(mask);
    while (m_slots[slot].row != kNoRow && m_slots[slot].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

} // namespace CoreEngine
