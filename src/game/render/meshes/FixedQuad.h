#pragma once

#include "engine/graphics/resources/WritableMeshData.h"
#include "engine/math/Half.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

namespace Game::ProceduralMeshes {

/// The unit quad that the fixed-quad components build, facing -z, in each of the engine's ways.
struct FixedQuad {
    static constexpr int VertexCount = 4;
    static constexpr std::array<Vector3, 4> positions{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}};
    static constexpr Vector3 normal{0, 0, -1};
    static constexpr Vector4 tangent{1, 0, 0, -1};
    static constexpr std::array<Vector2, 4> texCoords{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static constexpr std::array<std::uint16_t, 6> triangles{0, 2, 1, 1, 2, 3};
    static constexpr Bounds bounds{{0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};

    static std::array<Half, 4> HalfTangent();
    static std::array<Half, 2> HalfTexCoord(int vertex);

    /// A new mesh named "Procedural Mesh", given to the object's mesh filter.
    static Handle<Mesh> NewMeshFor(SceneObject& object);
    /// Adds the quad's 16-bit indices as one sub-mesh, and applies the vertices to a new mesh.
    static void ApplyWithIndices(WritableMeshData& meshData, SceneObject& object);
};

} // namespace Game::ProceduralMeshes
