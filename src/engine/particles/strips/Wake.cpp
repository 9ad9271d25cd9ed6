#include "engine/particles/strips/Wake.h"

namespace Engine {
namespace {

/// Bounds a wake that does not age.
constexpr std::size_t kMostMarks = 4096;

} // namespace

void Wake::Follow(Vector3 position, float ageing, float minDistance) {
    for (Mark& mark : m_marks)
        mark.age += ageing;
    DropExpired(position);
    if (m_marks.size() == kMostMarks)
        m_marks.erase(m_marks.begin());
    if (m_marks.empty() ||
        Vector3::Distance(m_marks.back().position, position) >= std::max(minDistance, 1e-4f))
        m_marks.push_back({position});
}

// The last of the expired marks slides towards its successor, so that the end shrinks smoothly.
void Wake::DropExpired(Vector3 head) {
    const auto living = std::ranges::find_if(m_marks, [](const Mark& mark) { return mark.age <= 1; });
    if (living == m_marks.begin())
        return;
    const auto end = std::prev(living);
    const Mark next = living == m_marks.end() ? Mark{head} : *living;
    const float share = Math::InverseLerp(next.age, end->age, 1);
    *end = {Math::Lerp(next.position, end->position, share), 1};
    m_marks.erase(m_marks.begin(), end->position == next.position ? living : end);
}

} // namespace Engine
