#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/particles/FacingMesh.h"

namespace Engine {

/// A billboard faces the camera; a horizontal one lies flat, like a ring on water.
enum class ParticleRenderMode { Billboard = 0, HorizontalBillboard = 2 };

/// Draws the particles of its object's ParticleSystem as squares, the youngest on top. Their trails take the
/// second material, if there is one. Without any it takes that of "Engine/Particle".
class ParticleSystemRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;

    Bounds WorldBounds() const override;

private:
    void OnCreate() override;
    DrawCall PrepareGeometry(const Camera& camera) override;

    FacingMesh m_mesh;
    /// Scratch memory.
    mutable std::vector<RibbonPoint> m_ribbon;
};

} // namespace Engine
