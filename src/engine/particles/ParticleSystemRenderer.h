#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/particles/FacingMesh.h"

namespace Engine {

struct Particle;
class ParticleSystem;

/// A billboard faces the camera; a stretched one lies along its velocity; a horizontal one lies flat, like a
/// ring on water; a vertical one stands upright and turns about the world's y to face the camera. Mesh
/// draws the renderer's mesh at each particle, and None draws nothing.
enum class ParticleRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh, None };

/// The order in which particles are drawn, the last on top.
enum class ParticleSortMode {
    None,
    Distance,
    OldestInFront,
    YoungestInFront,
    Depth,
    DistanceReverse,
    DepthReverse
};

/// What a billboard faces: the view's plane, the world's or the object's axes, the camera's place, or (with
/// its up) the particle's velocity.
enum class ParticleAlignment { View, World, Local, Facing, Velocity };

/// Draws the particles of its object's ParticleSystem, the youngest on top unless sorted otherwise. Their
/// trails take the second material, if there is one. Without any it takes that of "Engine/Particle".
class ParticleSystemRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    ParticleSortMode sortMode = ParticleSortMode::None;
    ParticleAlignment alignment = ParticleAlignment::View;
    /// Of a stretched particle: its length is its size times `lengthScale` plus its speed times
    /// `velocityScale`. The camera's velocity is not counted.
    float velocityScale = 0;
    float lengthScale = 2;
    float cameraVelocityScale = 0;
    /// Shares of the view's height that a particle's size is kept within.
    float minParticleSize = 0;
    float maxParticleSize = 0.5f;
    /// Moves each particle by its size along the axes it faces with.
    Vector3 pivot;
    /// The share of particles whose texture is mirrored in x and in y.
    Vector3 flip;
    Handle<Mesh> mesh;
    /// Stored only.
    float normalDirection = 1;
    bool allowRoll = true;
    float sortingFudge = 0;

    Bounds WorldBounds() const override;

private:
    void OnCreate() override;
    DrawCall PrepareGeometry(const Camera& camera) override;

    void Order(const ParticleSystem& system);
    void AddParticle(const ParticleSystem& system, const Particle& particle, const Camera& camera);
    void AddTrails(const ParticleSystem& system);
    /// Within the size limits for a particle at that place.
    float Limited(float size, Vector3 position, const Camera& camera) const;

    FacingMesh m_mesh;
    /// Scratch memory.
    mutable std::vector<RibbonPoint> m_ribbon;
    std::vector<std::pair<float, const Particle*>> m_order;
};

} // namespace Engine
