#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

/// The places that something has lately passed.
class Wake {
public:
    struct Mark {
        Vector3 position;
        /// From 0, when it was left, to 1, when it goes.
        float age = 0;
    };

    /// Ages the marks by a share of their life, so a life that changes does not make them jump. Then leaves
    /// one at the position, if that is far enough from the last.
    void Follow(Vector3 position, float ageing, float minDistance);
    void Clear() { m_marks.clear(); }

    /// The oldest first.
    const std::vector<Mark>& Marks() const { return m_marks; }

private:
    void DropExpired(Vector3 head);

    std::vector<Mark> m_marks;
};

} // namespace Engine
