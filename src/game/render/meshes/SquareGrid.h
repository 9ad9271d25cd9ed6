#pragma once

#include "engine/math/Geometry.h"
#include "game/render/meshes/Vertex.h"

namespace Game::ProceduralMeshes::Generators {

/// A flat grid of square cells on y = 0, spanning -0.5 to 0.5 in x and z and facing up. Cells share no
/// vertices, and texture coordinates equal the positions' x and z. One job index fills one row.
struct SquareGrid {
    /// Four vertices a cell must stay within 16-bit indices.
    static constexpr int MaxResolution = 128;

    Engine::Bounds Bounds() const { return {{0, 0, 0}, {0.5f, 0, 0.5f}}; }
    int VertexCount() const { return 4 * Resolution * Resolution; }
    int IndexCount() const { return 6 * Resolution * Resolution; }
    int JobLength() const { return Resolution; }

    template <class S>
    void Execute(int z, const S& streams) const {
        const float size = static_cast<float>(Resolution);
        int vi = 4 * Resolution * z, ti = 2 * Resolution * z;
        for (int x = 0; x < Resolution; ++x, vi += 4, ti += 2) {
            const float x0 = x / size - 0.5f, x1 = (x + 1) / size - 0.5f;
            const float z0 = z / size - 0.5f, z1 = (z + 1) / size - 0.5f;
            streams.SetVertex(vi + 0, At(x0, z0));
            streams.SetVertex(vi + 1, At(x1, z0));
            streams.SetVertex(vi + 2, At(x0, z1));
            streams.SetVertex(vi + 3, At(x1, z1));
            streams.SetTriangle(ti + 0, vi + 0, vi + 2, vi + 1);
            streams.SetTriangle(ti + 1, vi + 1, vi + 2, vi + 3);
        }
    }

    /// Cells along each side.
    int Resolution = 1;

private:
    static Vertex At(float x, float z) { return {{x, 0, z}, {0, 1, 0}, {1, 0, 0, -1}, {x, z}}; }
};

} // namespace Game::ProceduralMeshes::Generators
