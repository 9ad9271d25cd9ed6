/*
 * Gathers squares, ribbons and mesh copies in world space into one mesh for drawing. Begin comes
 * first: it reads the camera's axes and takes the mesh's data, which the Add methods then append
 * to, filling the current submesh. NextSubMesh moves on to another index list, and End gives the
 * data back to the mesh, so adding more needs a new Begin.
 */
#include "engine/particles/FacingMesh.h"

#include "engine/graphics/components/Camera.h"

namespace Engine {

void FacingMesh::Begin(const Camera& camera) {
    const Matrix4x4 viewToWorld = camera.WorldToCameraMatrix().Inverse();
    m_right = viewToWorld.Column(0).XYZ();
    m_up = viewToWorld.Column(1).XYZ();
    // View space looks down -z, so its third axis points backwards in the world.
    m_forward = -viewToWorld.Column(2).XYZ();
    m_eye = viewToWorld.Column(3).XYZ();
    m_orthographic = camera.orthographic;

    if (!m_mesh)
        m_mesh = Asset::Create<Mesh>();
    m_data = m_mesh->Take();
    m_data.Clear();
    m_subMesh = 0;
    m_custom = false;
    // Indices go straight into subMeshes[m_subMesh], so that entry must exist before anything is
    // added.
    if (m_data.subMeshes.empty())
        m_data.subMeshes.emplace_back();
}

void FacingMesh::NextSubMesh() {
    // Moves into a list that is already there and appends one only when past the last.
    if (++m_subMesh == m_data.subMeshes.size())
        m_data.subMeshes.emplace_back();
}

void FacingMesh::AddBillboard(Vector3 centre, float size, float angle, Color color) {
    AddSquare(centre, m_right * (size / 2), m_up * (size / 2), angle, color);
}

void FacingMesh::AddFlatSquare(Vector3 centre, float size, float angle, Color color) {
    AddSquare(centre, Vector3::Right() * (size / 2), Vector3::Forward() * (size / 2), angle, color);
}

void FacingMesh::AddRibbon(std::span<const RibbonPoint> points) {
    if (points.size() < 2)
        return;
    Vector3 side = m_up;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const RibbonPoint& point = points[index];
        const Vector3 before = points[index == 0 ? 0 : index - 1].position;
        const Vector3 after = points[std::min(index + 1, points.size() - 1)].position;
        // Adding the two unit directions bisects a bend: arriving along +x and leaving along +y
        // gives (1, 1, 0). At either end one difference is zero and drops out.
        const Vector3 heading =
            (point.position - before).Normalized() + (after - point.position).Normalized();
        const Vector3 sight = m_orthographic ? m_forward : (point.position - m_eye).Normalized();
        // A stretch that points at the camera, or has no length, keeps the side of the one before.
        if (const Vector3 across = Vector3::Cross(sight, heading).Normalized(); across != Vector3())
            side = across;

        AddVertex(point.position - side * (point.width / 2), {point.along, 0}, point.color);
        AddVertex(point.position + side * (point.width / 2), {point.along, 1}, point.color);
        // Each point after the first forms a quad with the pair before it, so 3 points give 6
        // vertices and 2 quads.
        if (index > 0)
            CloseQuad();
    }
}

DrawCall FacingMesh::End() {
    // Must be read before m_data is moved away below.
    const bool isEmpty = m_data.vertices.empty();
    if (m_custom)
        m_data.uv2.resize(m_data.vertices.size());
    // Drops the lists beyond the current submesh; at least one stays.
    m_data.subMeshes.resize(m_subMesh + 1);
    m_mesh->Set(std::move(m_data));
    return {.mesh = isEmpty ? nullptr : m_mesh.Get()};
}

void FacingMesh::AddSquare(Vector3 centre, Vector3 right, Vector3 up, float angle, Color color, Rect uv,
                           Vector4 custom) {
    const float sine = std::sin(angle * Math::kDegToRad), cosine = std::cos(angle * Math::kDegToRad);
    // Positive angles turn clockwise as seen with `right` to the right and `up` upwards: at 90
    // degrees, y becomes `right`.
    const Vector3 x = right * cosine - up * sine, y = up * cosine + right * sine;
    const Vector2 low = uv.Min(), high = uv.Max();
    AddVertex(centre - x - y, {low.x, low.y}, color, custom);
    AddVertex(centre - x + y, {low.x, high.y}, color, custom);
    AddVertex(centre + x - y, {high.x, low.y}, color, custom);
    AddVertex(centre + x + y, {high.x, high.y}, color, custom);
    CloseQuad();
}

void FacingMesh::AddMesh(const MeshData& mesh, const Matrix4x4& toWorld, Color color, Rect uv,
                         Vector4 custom) {
    if (mesh.subMeshes.empty())
        return;
    // Pads uv2 for vertices that were added without it, so that new entries line up with their
    // vertices.
    if (m_custom && m_data.uv2.size() < m_data.vertices.size())
        m_data.uv2.resize(m_data.vertices.size());
    // Taken before any vertex is added, to rebase the mesh's indices: with 10 vertices present,
    // index 2 becomes 12.
    const auto first = static_cast<std::uint32_t>(m_data.vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vector2 texture = mesh.uv.empty() ? Vector2() : mesh.uv[index];
        const Color tint = mesh.colors.empty() ? color : color * mesh.colors[index];
        // Fits the mesh's own coordinates into the rectangle: 0.5 in one starting at 0.25 with
        // width 0.5 gives 0.5.
        AddVertex(toWorld.MultiplyPoint(mesh.vertices[index]),
                  uv.Min() + Vector2::Zip(texture, uv.Size(), [](float a, float b) { return a * b; }), tint,
                  custom);
    }
    // Only the first submesh is copied, though the vertices of the whole mesh are.
    for (std::uint32_t index : mesh.subMeshes.front())
        m_data.subMeshes[m_subMesh].push_back(first + index);
}

void FacingMesh::AddVertex(Vector3 position, Vector2 uv, Color color, Vector4 custom) {
    m_data.vertices.push_back(position);
    m_data.uv.push_back(uv);
    m_data.colors.push_back(color);
    if (m_custom) {
        // One short of the vertex count, so the push lands on this vertex's index. Only x and y of
        // `custom` are stored.
        m_data.uv2.resize(m_data.vertices.size() - 1);
        m_data.uv2.push_back({custom.x, custom.y});
    }
}

void FacingMesh::CloseQuad() {
    // Needs the quad's four vertices to be the last ones, in the order low-low, low-high,
    // high-low, high-high. With 8 vertices, the triangles are 4 5 7 and 4 7 6.
    const auto first = static_cast<std::uint32_t>(m_data.vertices.size() - 4);
    for (std::uint32_t corner : {0, 1, 3, 0, 3, 2})
        m_data.subMeshes[m_subMesh].push_back(first + corner);
}

} // namespace Engine
