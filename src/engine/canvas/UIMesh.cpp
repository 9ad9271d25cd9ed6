/*
 * Collects quads as indexed triangles, four vertices and six indices each.
 */
#include "engine/canvas/UIMesh.h"

namespace Engine::UI {

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UIMesh::AddQuad(const std::array<UIVertex, 4>& corners) {
    // Two triangles that share the diagonal from corner 0 to corner 2. The indices count from the
    // vertices already there, so they must be added before the new corners are.
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0})
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void UIMesh::AddQuad(Rect area, Rect uv, Color color) {
    const auto corner = [&](Vector2 at) {
        return UIVertex{Vector3(area.Min() + Vector2::Scale(area.Size(), at)), color,
                        uv.Min() + Vector2::Scale(uv.Size(), at)};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

} // namespace Engine::UI
