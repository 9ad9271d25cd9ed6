#pragma once

#include "engine/graphics/components/Renderer.h"
#include "game/core/Prelude.h"

namespace Game {

/// Hands the wind at its object's position to the shaders of its renderers, as "_CorvidWindForce" in each
/// material slot's property block, once a frame. Without a manager the last wind stays. A receiver that finds
/// no renderer removes itself. Main thread only.
class WindForceReceiver final : public Behaviour {
public:
    static void Describe(TypeBuilder<WindForceReceiver>& type);

    /// World-space wind in x, y and z, turbulence in w.
    Vector4 windForce;
    /// Those of the object and all below it, inactive ones included, unless a scene lists them.
    std::vector<Handle<Renderer>> cachedRenderers;
    /// Index i belongs to renderer i, j to its material slot j.
    std::vector<std::vector<Handle<Material>>> cachedMaterials;
    std::vector<std::vector<PropertyBlock>> cachedBlocks;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void CacheSlots();
};

} // namespace Game
