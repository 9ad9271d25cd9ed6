#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/types/Codec.h"
#include "game/core/Prelude.h"

namespace Engine {
class ParticleSystem;
class Template;
} // namespace Engine

namespace Game {

enum class SNOW_INTENSITY { NONE = 0, LIGHT = 1, MODERATE = 2, BLIZZARD = 3 };
std::vector<EnumName> EnumNames(SNOW_INTENSITY);

/// Falling snow: one of the package's snow effects, by intensity, made when the component is created. Flakes
/// may settle on a plane through the world's origin, and be pushed sideways by a force that grows with the
/// intensity. Main thread only.
class Snow final : public Behaviour {
public:
    static void Describe(TypeBuilder<Snow>& type);

    /// The package's "Snow/Snow_light", "Snow/Snow_moderate" or "Snow/Snow_blizzard"; none for NONE or when
    /// the package lacks it.
    static Handle<Template> GetSnowPrefab(SNOW_INTENSITY intensity);
    /// `WorldForce_XZ`, times 10 in a blizzard and 3 in moderate snow.
    Vector3 GetAdjustForce2DByType(SNOW_INTENSITY intensity) const;

    /// Replaces the effect with one of the present intensity, or with none.
    void CreateSnow();

    /// Read when the snow is created.
    SNOW_INTENSITY intensity = SNOW_INTENSITY::NONE;
    /// Lets the flakes land on the collision plane; a blizzard's never do.
    bool EnableCollision = false;
    /// Adds the intensity's share of `WorldForce_XZ` to the effect's force over lifetime, in x and z.
    bool EnableForce = false;
    Vector3 WorldForce_XZ;

    Handle<SceneObject> snowObject;
    Handle<ParticleSystem> snowParticleSystem;
    /// The object "snowCollision", made at the origin with the component.
    Handle<Transform> m_CollisionPlane;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Adjust(ParticleSystem& particles) const;
};

} // namespace Game
