/*
 * Works out one zone's wind at a point and keeps the zone signed up with the current manager. The
 * wind is a direction times the main strength times a pulse, and the same pulse scales the
 * turbulence. Signing up is tried on enabling and again on updates while the managed flag is
 * unset; disabling withdraws the zone.
 */
#include "game/render/weather/WindForceZone.h"

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/weather/WindForceManager.h"

#include <cmath>

namespace Game {
namespace {

const RegisterType<WindForceZone, Behaviour> registered("WindForceZone");

constexpr float kShortestDirection = 0.00001f;

} // namespace

std::vector<EnumName> EnumNames(WIND_FORCE_ZONE_MODE) {
    return {{"DIRECTIONAL", WIND_FORCE_ZONE_MODE::DIRECTIONAL},
            {"SPHERICAL", WIND_FORCE_ZONE_MODE::SPHERICAL}};
}

void WindForceZone::Describe(TypeBuilder<WindForceZone>& type) {
    type.Field<&WindForceZone::mode>("mode")
        .Field<&WindForceZone::radius>("radius")
        .Field<&WindForceZone::windMain>("windMain")
        .Field<&WindForceZone::windTurbulence>("windTurbulence")
        .Field<&WindForceZone::windPulseMagnitude>("windPulseMagnitude")
        .Field<&WindForceZone::windPulseFrequency>("windPulseFrequency");
}

Vector4 WindForceZone::CalculateWindForce(float time, Vector3 position) const {
    // Ten units along x or z shift the phase by 1 radian; a frequency of 2 adds two pi each
    // second, one full cycle.
    const float phase = position.x * 0.1f + time * Math::kPi * windPulseFrequency + position.z * 0.1f;
    // The slower cosines delay the repeat: all three line up again after 40 cycles of the fastest.
    // Their sum is at most 3, so a magnitude of 0.5 peaks near 1.5.
    float pulse = 1 + windPulseMagnitude * 0.333f *
                          (std::cos(phase) + std::cos(0.375f * phase) + std::cos(0.05f * phase));
    Vector3 direction;
    if (mode == WIND_FORCE_ZONE_MODE::DIRECTIONAL) {
        direction = GetTransform().Forward();
    } else {
        const Vector3 away = position - GetTransform().Position();
        // With a radius of 3, a point 1.5 away gets 1 - 2.25 / 9 = 0.75.
        const float falloff = 1 - away.SqrMagnitude() / (radius * radius);
        // Written so that a NaN, from a zone of no radius, counts as outside too.
        if (!(falloff > 0))
            return {};
        pulse *= falloff;
        const float distance = away.Magnitude();
        // At the very centre there is no direction to blow in, so the wind is zero there while the
        // turbulence remains.
        direction = distance > kShortestDirection ? away / distance : Vector3();
    }
    const Vector3 wind = direction * windMain * pulse;
    return {wind.x, wind.y, wind.z, windTurbulence * pulse};
}

void WindForceZone::OnEnable() {
    JoinCurrentManager();
}

void WindForceZone::OnUpdate() {
    if (!_isManaged)
        JoinCurrentManager();
}

void WindForceZone::OnDisable() {
    if (WindForceManager::current)
        WindForceManager::current->RemoveZone(*this);
}

void WindForceZone::JoinCurrentManager() {
    if (WindForceManager::current)
        WindForceManager::current->AddZone(*this);
}

} // namespace Game
