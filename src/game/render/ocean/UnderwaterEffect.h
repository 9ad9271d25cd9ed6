#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/resources/Mesh.h"
#include "game/core/Prelude.h"

namespace Engine {
class Camera;
}

namespace Game {

/// The view from under the sea: a strip of 64 cells whose material lays it across the screen, below the line
/// where the sea meets the camera's lens, from its uv and "_OceanHeight". The strip stands one unit in front
/// of each camera as it begins to draw, so that no camera leaves it out.
class UnderwaterEffect final : public Behaviour {
public:
    static constexpr int GEOM_HORIZ_DIVISIONS = 64;

    static void Describe(TypeBuilder<UnderwaterEffect>& type);

    void ExecuteCheckUnder(Camera& camera);

    /// A grid of divs0 by divs1 cells that spans width0 along axis dim0 and width1 along dim1 (0 is x, 1 y
    /// and 2 z) from (start0, start1), with uv from 0 to 1 over it.
    static Handle<Mesh> Mesh2DGrid(int dim0, int dim1, float start0, float start1, float width0, float width1,
                                   int divs0, int divs1);

    /// Carried; nothing reads it.
    int _guid = 0;
    float oceanHeight = 0;
    Handle<Renderer> _rend;
    /// Carried; nothing reads them.
    std::array<Vector3, 5> fofrustum{};
    std::array<Vector3, 5> heights{};

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Handle<Mesh> m_mesh;
};

} // namespace Game
