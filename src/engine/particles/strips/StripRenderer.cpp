/*
 * Turns the points that a derived class supplies into a band, and into the bounds around it.
 * WorldBounds and PrepareGeometry both refill the same scratch list, so neither may count on what
 * it held before, and the two must not run at once on one object.
 */
#include "engine/particles/strips/StripRenderer.h"

#include "engine/graphics/resources/BuiltIn.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<StripRenderer, Renderer> registered("StripRenderer");

} // namespace

void StripRenderer::Describe(TypeBuilder<StripRenderer>& type) {
    type.Field<&StripRenderer::startWidth>("startWidth")
        .Field<&StripRenderer::endWidth>("endWidth")
        .Field<&StripRenderer::startColor>("startColor")
        .Field<&StripRenderer::endColor>("endColor");
}

Bounds StripRenderer::WorldBounds() const {
    m_points.clear();
    CollectPoints(m_points);
    // Starts from a real point, so that the box does not also take in the world's origin.
    Bounds bounds{m_points.empty() ? GetTransform().Position() : m_points.front().position};
    for (const RibbonPoint& point : m_points)
        bounds.Encapsulate(point.position);
    // Half the greater width goes on every axis, since the band may face any way: widths 1 and -3
    // add 1.5.
    bounds.extents += Vector3::One() * (std::max(std::abs(startWidth), std::abs(endWidth)) / 2);
    return bounds;
}

void StripRenderer::OnCreate() {
    if (SharedMaterials().empty())
        SetSharedMaterial(BuiltIn::GetMaterial("Engine/Sprite"));
}

DrawCall StripRenderer::PrepareGeometry(const Camera& camera) {
    m_points.clear();
    CollectPoints(m_points);

    float length = 0;
    for (std::size_t index = 1; index < m_points.size(); ++index) {
        length += Vector3::Distance(m_points[index - 1].position, m_points[index].position);
        m_points[index].along = length;
    }
    // Catches fewer than two points, points all in one place and a NaN length, before the division
    // below.
    if (!(length > 0))
        return {};
    for (RibbonPoint& point : m_points) {
        // In a line of length 4, a point 1 unit along gets 0.25; with widths 2 and 6 it is 3 wide.
        point.along /= length;
        point.width = Math::Lerp(startWidth, endWidth, point.along);
        point.color = Math::Lerp(startColor, endColor, point.along);
    }

    m_mesh.Begin(camera);
    m_mesh.AddRibbon(m_points);
    return m_mesh.End();
}

} // namespace Engine
