#pragma once

#include "engine/graphics/pipeline/DrawCall.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/math/Rect.h"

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
    /// Vertices carry four further numbers from now on (in the second texture coordinates, and the first two
    /// of them only); those that are added without them get zeros. Until End.
    void UseCustomData() { m_custom = true; }

    /// Turned clockwise by the angle, in degrees.
    void AddBillboard(Vector3 centre, float size, float angle, Color color);
    /// The same lying flat, facing up.
    void AddFlatSquare(Vector3 centre, float size, float angle, Color color);
    /// A rectangle of the two half sides, turned clockwise about its centre, showing a part of the texture.
    void AddSquare(Vector3 centre, Vector3 right, Vector3 up, float angle, Color color,
                   Rect uv = {0, 0, 1, 1}, Vector4 custom = {});
    /// A mesh's first sub-mesh, placed by the matrix, tinted and with its texture coordinates mapped into
    /// `uv`.
    void AddMesh(const MeshData& mesh, const Matrix4x4& toWorld, Color color, Rect uv = {0, 0, 1, 1},
                 Vector4 custom = {});
    void AddRibbon(std::span<const RibbonPoint> points);

    /// The camera's axes and place in the world.
    Vector3 Right() const { return m_right; }
    Vector3 Up() const { return m_up; }
    Vector3 Forward() const { return m_forward; }
    Vector3 Eye() const { return m_eye; }
    bool IsOrthographic() const { return m_orthographic; }

    /// Has no mesh if nothing was added.
    DrawCall End();

private:
    void AddVertex(Vector3 position, Vector2 uv, Color color, Vector4 custom = {});
    /// Joins the last two pairs of vertices.
    void CloseQuad();

    Handle<Mesh> m_mesh;
    MeshData m_data;
    std::size_t m_subMesh = 0;

    Vector3 m_eye, m_right, m_up, m_forward;
    bool m_orthographic = false;
    bool m_custom = false;
};

} // namespace Engine
