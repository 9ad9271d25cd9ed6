#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/particles/FacingMesh.h"

namespace Engine {

/// Draws a band that faces the camera along a list of points. Width, colour and texture run from its start
/// to its end by length. Without a material it takes that of "Engine/Sprite".
class StripRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<StripRenderer>& type);

    /// In world units, whatever the object's scale.
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    Bounds WorldBounds() const final;

protected:
    /// Appends the positions, in world space, from the start.
    virtual void CollectPoints(std::vector<RibbonPoint>& points) const = 0;

private:
    void OnCreate() final;
    DrawCall PrepareGeometry(const Camera& camera) final;

    FacingMesh m_mesh;
    /// Scratch memory.
    mutable std::vector<RibbonPoint> m_points;
};

} // namespace Engine
