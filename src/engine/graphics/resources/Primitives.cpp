/*
 * Builds the primitive shapes out of one part: AddPatch lays a grid over a surface function and
 * writes its points, normals, texture coordinates and triangles. The cube, plane and quad are flat
 * squares, the sphere is one curved patch and the cylinder three. BuildPrimitive makes the one
 * sub-mesh that AddPatch appends to, and adds the tangents last because they are derived from
 * everything else.
 */
#include "engine/graphics/resources/Primitives.h"

namespace Engine {
namespace {

constexpr int kSegmentsAround = 32;

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

/// Seen from the front, u runs to the right and v upwards.
template <class Surface>
void AddPatch(MeshData& data, std::uint32_t columns, std::uint32_t rows, Surface surface) {
    // Both loops include their end, so 32 by 16 cells have 33 by 17 points. On round shapes the
    // first and last column coincide, but need separate points for u = 0 and u = 1.
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vector2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            const SurfacePoint point = surface(uv.x, uv.y);
            const auto here = static_cast<std::uint32_t>(data.vertices.size());
            // The next row's points are not there yet, but their places are known. One cell has
            // points 0 and 1 below 2 and 3, and gives the clockwise triangles 0, 2, 3 and 0, 3, 1.
            const std::uint32_t above = here + columns + 1;
            data.vertices.push_back(point.position);
            data.normals.push_back(point.normal);
            data.uv.push_back(uv);
            if (row < rows && column < columns)
                data.subMeshes[0].insert(data.subMeshes[0].end(),
                                         {here, above, above + 1, here, above + 1, here + 1});
        }
    }
}

void AddSquare(MeshData& data, Vector3 centre, Vector3 normal, Vector3 up, float size, int cells) {
    // Has length 1 only if `normal` and `up` are unit vectors at a right angle; otherwise the
    // square is distorted.
    const Vector3 right = Vector3::Cross(normal, up);
    AddPatch(data, cells, cells, [&](float u, float v) {
        return SurfacePoint{centre + (right * (u - 0.5f) + up * (v - 0.5f)) * size, normal};
    });
}

Vector3 Around(float turns) {
    return {std::cos(turns * 2 * Math::kPi), 0, std::sin(turns * 2 * Math::kPi)};
}

void AddCube(MeshData& data) {
    for (float side : {-1.0f, 1.0f}) {
        // The top and bottom need another `up`, since their normals are parallel to the usual one
        // and the cross product would vanish. Each face has its own four corners, which keeps the
        // edges sharp.
        for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
            AddSquare(data, axis * side / 2, axis * side, axis.y > 0 ? Vector3::Forward() : Vector3::Up(), 1,
                      1);
    }
}

void AddSphere(MeshData& data) {
    AddPatch(data, kSegmentsAround, kSegmentsAround / 2, [](float u, float v) {
        // v runs from the bottom pole at 0 over the equator at 0.5 to the top pole at 1. Half the
        // normal is the position, for a radius of 0.5.
        const Vector3 normal = Around(u) * std::sin(v * Math::kPi) - Vector3::Up() * std::cos(v * Math::kPi);
        return SurfacePoint{normal / 2, normal};
    });
}

void AddCylinder(MeshData& data) {
    const Vector3 up = Vector3::Up();
    AddPatch(data, kSegmentsAround, 1, [&](float u, float v) {
        return SurfacePoint{Around(u) / 2 + up * (2 * v - 1), Around(u)};
    });
    // The top runs from rim to centre and the bottom from centre to rim. These opposite directions
    // turn the triangles of both outwards.
    AddPatch(data, kSegmentsAround, 1, [&](float u, float v) {
        return SurfacePoint{Around(u) * (1 - v) / 2 + up, up};
    });
    AddPatch(data, kSegmentsAround, 1, [&](float u, float v) {
        return SurfacePoint{Around(u) * v / 2 - up, -up};
    });
}

} // namespace

MeshData BuildPrimitive(Primitive primitive) {
    MeshData data;
    data.subMeshes.resize(1);
    switch (primitive) {
    case Primitive::Cube:
        AddCube(data);
        break;
    case Primitive::Sphere:
        AddSphere(data);
        break;
    case Primitive::Cylinder:
        AddCylinder(data);
        break;
    case Primitive::Plane:
        AddSquare(data, {}, Vector3::Up(), Vector3::Forward(), 10, 10);
        break;
    case Primitive::Quad:
        AddSquare(data, {}, -Vector3::Forward(), Vector3::Up(), 1, 1);
        break;
    }
    data.RecalculateTangents();
    return data;
}

} // namespace Engine
