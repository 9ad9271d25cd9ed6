#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine::UI {

struct UIVertex {
    Vector3 position;
    Color color = Color::White();
    Vector2 uv0;
    /// For custom shaders, which get uv1 as the second texture coordinates, and uv2 and uv3 as the tangent.
    Vector2 uv1, uv2, uv3;
};

/// A graphic's triangles, in the space of its rectangle.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    /// The corners in order around the quad.
    void AddQuad(const std::array<UIVertex, 4>& corners);
    void AddQuad(Rect area, Rect uv, Color color);
};

/// For behaviours that change the mesh of the graphic on their object after each build. They call its
/// SetVerticesDirty when they have something else to do.
struct MeshModifier {
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

} // namespace Engine::UI
