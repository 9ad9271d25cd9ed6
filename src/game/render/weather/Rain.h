#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/types/Codec.h"
#include "game/core/Prelude.h"

namespace Engine {
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Game {

enum class RAIN_INTENSITY { NONE = 0, LIGHT = 1, MODERATE = 2, HEAVY = 3 };
std::vector<EnumName> EnumNames(RAIN_INTENSITY);

/// Falling rain made of a fixed set of drop objects, the children named "Raindrop" with a mesh filter, which
/// fall along their local y and start again from the top. The intensity picks the drops' mesh; the child
/// named "Rain", which holds them, leans away from the wind. Main thread only.
class Rain final : public Behaviour {
public:
    static void Describe(TypeBuilder<Rain>& type);

    /// Gathers the drops, the splashes and the parent that leans, inactive ones too.
    void GetObjects();

    /// Applied on the next frame after it changes.
    RAIN_INTENSITY intensity = RAIN_INTENSITY::NONE;
    /// Local units per second along y; negative falls.
    float dropSpeed = -1;
    /// A drop at or below this local height starts again from `swapStartPosY`, less what it fell too far.
    float swapThresholdPosY = -15;
    float swapStartPosY = 5;
    /// Kept for the scenes; nothing reads it.
    float splashPlaneY = 0;
    /// The drops' mesh for LIGHT, MODERATE and HEAVY in turn. An intensity with no mesh here hides every
    /// drop.
    std::vector<Handle<Mesh>> rainMeshes;

    std::vector<Handle<MeshFilter>> _rainDropMeshFilters;
    std::vector<Handle<Transform>> _rainDrops;
    std::vector<Handle<Transform>> _splashes;
    Handle<Transform> _rainDropsParent;
    RAIN_INTENSITY _lastIntensity = RAIN_INTENSITY::NONE;

    Rain() { rainMeshes.reserve(3); }

private:
    void OnEnable() override;
    void OnUpdate() override;

    void ShowIntensity(std::size_t drop);
    void Fall(Transform& drop, float seconds);
    void LeanWithTheWind();
};

} // namespace Game
