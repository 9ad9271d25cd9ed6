/*
 * Builds the polygon as a fan of triangles around a centre vertex, from the rectangle, the
 * distances and the rotation. The indices count from 0, so the mesh has to arrive without
 * vertices.
 */
#include "engine/canvas/images/Polygon.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {

const RegisterType<Polygon, Graphic> registered("Polygon");

} // namespace

void Polygon::Describe(TypeBuilder<Polygon>& type) {
    type.Property<&Polygon::Distances, &Polygon::SetDistances>("distances")
        .Property<&Polygon::Rotation, &Polygon::SetRotation>("rotation");
}

void Polygon::OnPopulateMesh(UIMesh& mesh) {
    const auto corners = static_cast<std::uint32_t>(m_distances.size());
    if (corners < 3)
        return;
    const Rect rect = GetRectTransform().GetRect();
    const Vector3 centre(rect.x + rect.width / 2, rect.y + rect.height / 2, 0);
    const float radius = std::min(rect.width, rect.height) / 2;

    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        // Four corners with a rotation of 45 lie at 45, 135, 225 and 315 degrees.
        const float degrees = m_rotation + 360 * static_cast<float>(corner) / static_cast<float>(corners);
        const Vector3 spoke =
            Quaternion::Euler({0, 0, degrees}) * Vector3(radius * m_distances[corner], 0, 0);
        mesh.vertices.push_back({centre + spoke, GetColor()});
        // The centre is pushed after the loop, so its index equals the number of corners. The
        // remainder closes the fan: with four corners the last triangle is 4, 0, 3.
        mesh.indices.insert(mesh.indices.end(), {corners, (corner + 1) % corners, corner});
    }
    mesh.vertices.push_back({centre, GetColor()});
}

} // namespace Engine::UI
