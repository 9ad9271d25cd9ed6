#pragma once

#include "engine/particles/settings/ParticleModule.h"

#include <vector>

namespace Engine {

class Transform;

/// Planes only; the world's colliders are not consulted here.
enum class CollisionType { Planes, World };
enum class CollisionMode { Collision3D, Collision2D };
enum class CollisionQuality { High, Medium, Low };

/// Keeps particles on the upper side (+y) of each plane's transform. A particle that meets a plane loses
/// `dampen` of its speed along the plane, bounces back with `bounce` of its speed into it, and loses
/// `lifetimeLoss` of its whole lifetime; one slower than `minKillSpeed` or faster than `maxKillSpeed` after
/// that dies. A particle's radius is half its size times `radiusScale`.
struct CollisionModule : ParticleModule {
    static void Describe(TypeBuilder<CollisionModule>& type);

    CollisionType type = CollisionType::Planes;
    CollisionMode mode = CollisionMode::Collision3D;
    MinMaxCurve dampen;
    MinMaxCurve bounce = 1;
    MinMaxCurve lifetimeLoss;
    float minKillSpeed = 0;
    float maxKillSpeed = 10000;
    /// The rest is stored only, for collisions with the world.
    std::uint32_t collidesWith = 0xFFFFFFFF;
    bool enableDynamicColliders = true;
    int maxCollisionShapes = 256;
    CollisionQuality quality = CollisionQuality::High;
    float voxelSize = 0.5f;
    float radiusScale = 1;
    bool sendCollisionMessages = false;
    float colliderForce = 0;
    bool multiplyColliderForceByCollisionAngle = true;
    bool multiplyColliderForceByParticleSpeed = false;
    bool multiplyColliderForceByParticleSize = false;
    std::vector<Handle<Transform>> planes;
};

} // namespace Engine
