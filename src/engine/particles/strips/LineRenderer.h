#pragma once

#include "engine/particles/strips/StripRenderer.h"

namespace Engine {

/// A band through given points.
class LineRenderer final : public StripRenderer {
public:
    static constexpr int kMostPositions = 65536;

    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vector3> positions;
    /// Otherwise the positions are in the object's space.
    bool useWorldSpace = true;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New positions are zero. These throw RangeError.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);

private:
    void CollectPoints(std::vector<RibbonPoint>& points) const override;
};

} // namespace Engine
