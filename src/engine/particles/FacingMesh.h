#pragma once

#include "engine/graphics/pipeline/DrawCall.h"
#include "engine/graphics/resources/Mesh.h"

#include <span>

namespace Engine {

class Camera;

struct RibbonPoint {
    Vector3 position;
    float width = 0;
    Color color;
    /// The texture's u; its v runs across.
    float along = 0;
};

/// World-space squares and ribbons that face one camera, and are built anew for each. Its memory is reused.
class FacingMesh {
public:
    void Begin(const Camera& camera);

    /// What is added from now on is drawn with the renderer's next material.
    void NextSubMesh();

    /// Turned clockwise by the angle, in degrees.
    void AddBillboard(Vector3 centre, float size, float angle, Color color);
    /// The same lying flat, facing up.
    void AddFlatSquare(Vector3 centre, float size, float angle, Color color);
    void AddRibbon(std::span<const RibbonPoint> points);

    /// Has no mesh if nothing was added.
    DrawCall End();

private:
    void AddSquare(Vector3 centre, Vector3 right, Vector3 up, float angle, Color color);
    void AddVertex(Vector3 position, Vector2 uv, Color color);
    /// Joins the last two pairs of vertices.
    void CloseQuad();

    Handle<Mesh> m_mesh;
    MeshData m_data;
    std::size_t m_subMesh = 0;

    Vector3 m_eye, m_right, m_up, m_forward;
    bool m_orthographic = false;
};

} // namespace Engine
