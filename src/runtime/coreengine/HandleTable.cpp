/*
 * Keeps the objects behind handles in a vector of slots, together with an address map of the text
 * that callers may point into. Adding fills a vacant slot or grows the vector, and a look-up
 * accepts a handle only if its generation matches the slot's. Releasing ends in Vacate, which
 * keeps the map, the live count and the vacancy list in step; for a pool, everything it owns is
 * vacated first.
 */
#include "runtime/coreengine/HandleTable.h"

#include "base/NeverDestroyed.h"

namespace CoreEngine {
namespace {

// Together they stay below the 53 bits that a Lua number holds exactly.
constexpr int kSlotBits = 24;
constexpr int kGenerationBits = 28;
constexpr std::size_t kMostSlots = std::size_t{1} << kSlotBits;

static_assert(sizeof(NativeHandle) == 8);

std::uintptr_t Address(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

template <class Visit>
void ForEachText(const HandleTable::Object& object, Visit visit) {
    if (const auto* string = std::get_if<NativeString>(&object)) {
        visit(std::string_view(string->data(), string->size()));
    } else if (const auto* pool = std::get_if<OpenPool>(&object)) {
        for (const std::string_view name : (*pool)->Names())
            visit(name);
    }
}

} // namespace

HandleTable& HandleTable::Instance() {
    return Base::NeverDestroyed<HandleTable>();
}

NativeHandle HandleTable::Add(const PoolFile* owner, Object object) {
    if (m_vacant.empty()) {
        if (m_slots.size() == kMostSlots)
            return 0;
        m_vacant.push_back(static_cast<std::uint32_t>(m_slots.size()));
        m_slots.emplace_back();
    }
    const std::uint32_t index = m_vacant.back();
    m_vacant.pop_back();

    Slot& slot = m_slots[index];
    slot.owner = owner;
    slot.object = std::move(object);
    ForEachText(slot.object, [this](std::string_view text) { m_texts[Address(text.data())] = text.size(); });
    ++m_liveCount;
    // Slot 5 in its first generation gives 1 * 16777216 + 5 = 16777221. Generations start at 1, so
    // no live handle is 0.
    return NativeHandle{slot.generation} << kSlotBits | index;
}

const PoolFile* HandleTable::OwnerOf(NativeHandle handle) {
    const Slot* const slot = SlotOf(handle);
    return slot ? slot->owner : nullptr;
}

bool HandleTable::IsInsideText(const void* pointer, std::size_t size) const {
    const auto after = m_texts.upper_bound(Address(pointer));
    if (after == m_texts.begin())
        return false;
    const auto [start, length] = *std::prev(after);
    const std::size_t offset = Address(pointer) - start;
    // In a text of 8 bytes, a size of 3 fits at offset 5 and a size of 4 does not. Testing the
    // offset first keeps the subtraction from wrapping.
    return offset <= length && size <= length - offset;
}

HandleTable::Slot* HandleTable::SlotOf(NativeHandle handle) {
    const std::size_t index = static_cast<std::size_t>(handle) % kMostSlots;
    if (index >= m_slots.size() || m_slots[index].generation != handle >> kSlotBits)
        return nullptr;
    return &m_slots[index];
}

void HandleTable::Release(Slot& slot) {
    if (std::holds_alternative<OpenPool>(slot.object)) {
        // The pool's own slot goes last because Vacate clears its owner, which this comparison
        // needs. Vacant slots have a null owner, so none is vacated twice.
        for (Slot& other : m_slots) {
            if (&other != &slot && other.owner == slot.owner)
                Vacate(other);
        }
    }
    Vacate(slot);
}

void HandleTable::Vacate(Slot& slot) {
    // Must come before the object is reset, since the addresses are read from it.
    ForEachText(slot.object, [this](std::string_view text) { m_texts.erase(Address(text.data())); });
    slot.object = std::monostate();
    slot.owner = nullptr;
    --m_liveCount;
    // A slot that has used up its generations is retired.
    if (++slot.generation < 1u << kGenerationBits)
        m_vacant.push_back(static_cast<std::uint32_t>(&slot - m_slots.data()));
}

} // namespace CoreEngine
