/*
 * Collects draw calls and orders them for drawing. Add only gathers; Opaque and Transparent are
 * empty until Sort has run after the last Add.
 */
#include "engine/graphics/pipeline/DrawList.h"

#include "engine/graphics/shading/Material.h"

namespace Engine {
namespace {

bool IsOpaque(const DrawList::Entry* entry) {
    return entry->queue <= RenderQueue::kLastOpaque;
}

auto SortKey(const DrawList::Entry* entry) {
    // Opaque draws ignore the sorting order. Negating the distance puts far transparent ones
    // first: -5 sorts before -2.
    return IsOpaque(entry) ? std::tuple(false, 0, entry->queue, entry->distance)
                           : std::tuple(true, entry->sortingOrder, entry->queue, -entry->distance);
}

} // namespace

void DrawList::Add(const DrawCall& call, int sortingOrder, float distance) {
    if (call.material)
        Add(call, sortingOrder, distance, call.material->Queue());
}

void DrawList::Add(const DrawCall& call, int sortingOrder, float distance, int queue) {
    if (m_castersOnly && !call.castShadows)
        return;
    // The pointers in m_sorted would dangle once m_entries grows.
    m_sorted.clear();
    m_opaqueCount = 0;
    // NaN has no place in an ordering and would break the sort.
    m_entries.push_back({call, queue, sortingOrder, std::isnan(distance) ? 0 : distance});
}

void DrawList::Sort() {
    m_sorted.clear();
    for (const Entry& entry : m_entries)
        m_sorted.push_back(&entry);
    std::ranges::stable_sort(m_sorted, {}, SortKey);
    m_opaqueCount = std::ranges::count_if(m_sorted, IsOpaque);
}

} // namespace Engine
