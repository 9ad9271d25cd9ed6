#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine::UI {

/// A filled polygon whose corners lie at equal angles around the rectangle's centre, as in a radar chart.
class Polygon final : public Graphic {
public:
    static void Describe(TypeBuilder<Polygon>& type);

    /// One for each corner, counter-clockwise; 1 reaches the rectangle's nearer side. Fewer than three show
    /// nothing.
    const std::vector<float>& Distances() const { return m_distances; }
    void SetDistances(std::vector<float> distances) { ChangeMesh(m_distances, distances); }

    /// Degrees from the right to the first corner.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { ChangeMesh(m_rotation, degrees); }

private:
    void OnPopulateMesh(UIMesh& mesh) override;

    std::vector<float> m_distances{1, 1, 1};
    float m_rotation = 0;
};

} // namespace Engine::UI
