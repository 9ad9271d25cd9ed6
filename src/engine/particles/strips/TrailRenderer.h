#pragma once

#include "engine/particles/strips/StripRenderer.h"
#include "engine/particles/strips/Wake.h"

namespace Engine {

/// A band that starts at its object and runs back along the way that it came. It records after the late
/// updates, and forgets all when it is disabled.
class TrailRenderer final : public StripRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// Scaled seconds for which a point lasts; infinity holds the trail as it is.
    float time = 5;
    float minVertexDistance = 0.1f;

    /// For an object that has jumped.
    void Clear() { m_wake.Clear(); }
    int PositionCount() const { return static_cast<int>(m_wake.Marks().size()); }

    /// The frame's step.
    static void RecordAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CollectPoints(std::vector<RibbonPoint>& points) const override;

    Wake m_wake;
};

} // namespace Engine
