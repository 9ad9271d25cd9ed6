#pragma once

#include "engine/graphics/pipeline/DrawCall.h"

#include <vector>

namespace Engine {

/// What one camera draws. Opaque draws go by queue and then front to back; transparent ones by sorting order,
/// by queue and then back to front. Draws that are equal in all that keep the order in which they were added.
class DrawList {
public:
    struct Entry {
        DrawCall call;
        int queue;
        int sortingOrder;
        float distance;
    };

    /// A shadow camera's list takes only the calls that cast shadows.
    explicit DrawList(bool castersOnly = false) : m_castersOnly(castersOnly) {}

    /// Whether this is a shadow camera's list.
    bool CastersOnly() const { return m_castersOnly; }

    /// The queue is the material's, and the distance is from the camera. A call without a material is
    /// ignored, and so, in a shadow camera's list, is one that casts no shadow.
    void Add(const DrawCall& call, int sortingOrder, float distance);
    /// The same in a queue of the caller's choice.
    void Add(const DrawCall& call, int sortingOrder, float distance, int queue);

    void Sort();
    /// Both after sorting.
    std::span<const Entry* const> Opaque() const { return std::span(m_sorted).first(m_opaqueCount); }
    std::span<const Entry* const> Transparent() const { return std::span(m_sorted).subspan(m_opaqueCount); }

private:
    std::vector<Entry> m_entries;
    std::vector<const Entry*> m_sorted;
    std::size_t m_opaqueCount = 0;
    bool m_castersOnly;
};

} // namespace Engine
