/*
 * Makes one particle effect for the chosen intensity and tunes it in place. Creation makes the
 * collision plane before the effect, because the tuning step hands that plane to the particles.
 * Each call to CreateSnow destroys the old effect and tunes a fresh instance once, so the added
 * force does not pile up from call to call. A change to the fields therefore shows only after
 * CreateSnow runs again.
 */
#include "game/render/weather/Snow.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<Snow, Behaviour> registered("Snow");

std::string_view PrefabName(SNOW_INTENSITY intensity) {
    switch (intensity) {
    case SNOW_INTENSITY::LIGHT:
        return "Snow/Snow_light";
    case SNOW_INTENSITY::MODERATE:
        return "Snow/Snow_moderate";
    case SNOW_INTENSITY::BLIZZARD:
        return "Snow/Snow_blizzard";
    default:
        return {};
    }
}

// Shifts the multiplier that the effect came with instead of replacing it: 2 with an amount of 3
// becomes 5.
void AddToMultiplier(MinMaxCurve& curve, float amount) {
    curve.SetMultiplier(curve.Multiplier() + amount);
}

} // namespace

std::vector<EnumName> EnumNames(SNOW_INTENSITY) {
    return {{"NONE", SNOW_INTENSITY::NONE},
            {"LIGHT", SNOW_INTENSITY::LIGHT},
            {"MODERATE", SNOW_INTENSITY::MODERATE},
            {"BLIZZARD", SNOW_INTENSITY::BLIZZARD}};
}

void Snow::Describe(TypeBuilder<Snow>& type) {
    type.Field<&Snow::intensity>("intensity")
        .Field<&Snow::EnableCollision>("EnableCollision")
        .Field<&Snow::EnableForce>("EnableForce")
        .Field<&Snow::WorldForce_XZ>("WorldForce_XZ");
}

Handle<Template> Snow::GetSnowPrefab(SNOW_INTENSITY intensity) {
    const std::string_view name = PrefabName(intensity);
    return name.empty() ? nullptr : Resources::Load<Template>(name);
}

Vector3 Snow::GetAdjustForce2DByType(SNOW_INTENSITY type) const {
    switch (type) {
    case SNOW_INTENSITY::BLIZZARD:
        return WorldForce_XZ * 10;
    case SNOW_INTENSITY::MODERATE:
        return WorldForce_XZ * 3;
    default:
        return WorldForce_XZ;
    }
}

void Snow::OnCreate() {
    m_CollisionPlane = SceneObject::Create("snowCollision")->GetTransform();
    CreateSnow();
}

void Snow::CreateSnow() {
    if (snowObject)
        Destroy(Handle<Object>(snowObject));
    // Cleared before the early returns below, so that NONE or a missing prefab leaves both handles
    // empty.
    snowObject = nullptr;
    snowParticleSystem = nullptr;
    if (intensity == SNOW_INTENSITY::NONE)
        return;
    const Handle<Template> prefab = GetSnowPrefab(intensity);
    if (!prefab) {
        Log::Error(std::string("No snow effect ") + std::string(PrefabName(intensity)) + " in the package");
        return;
    }
    snowObject = Instantiate(prefab->Root());
    snowParticleSystem = snowObject->GetComponent<ParticleSystem>();
    // The object stays in snowObject even so, untuned, and is destroyed by the next CreateSnow or
    // by OnDestroy.
    if (!snowParticleSystem)
        return Log::Error(snowObject->Name() + " has no particle system for the snow");
    Adjust(*snowParticleSystem);
}

void Snow::Adjust(ParticleSystem& particles) const {
    if (EnableCollision && m_CollisionPlane && intensity != SNOW_INTENSITY::BLIZZARD) {
        CollisionModule& collision = particles.collision;
        collision.type = CollisionType::Planes;
        if (collision.planes.empty())
            collision.planes.resize(1);
        // Only the first plane is replaced; further ones that the effect brings stay in use.
        collision.planes[0] = m_CollisionPlane;
        collision.enabled = true;
    }
    if (EnableForce) {
        // With a WorldForce_XZ of (0.5, 0, 1), moderate snow adds 1.5 in x and 3 in z. The y part
        // is ignored.
        const Vector3 force = GetAdjustForce2DByType(intensity);
        AddToMultiplier(particles.forceOverLifetime.x, force.x);
        AddToMultiplier(particles.forceOverLifetime.z, force.z);
    }
}

void Snow::OnDestroy() {
    if (snowObject)
        Destroy(Handle<Object>(snowObject));
    if (m_CollisionPlane)
        Destroy(Handle<Object>(m_CollisionPlane->Owner()));
}

} // namespace Game
