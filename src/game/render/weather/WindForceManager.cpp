/*
 * Keeps a list of wind zones and adds up their forces on request. Zones enter and leave through
 * AddZone and RemoveZone, and the managed flag set there tells a zone whether to go on asking.
 * Zones and receivers reach the manager through the static handle, which is claimed on creation
 * and given up on destruction.
 */
#include "game/render/weather/WindForceManager.h"

#include "engine/scene/types/RegisterType.h"
#include "game/render/weather/WindForceZone.h"

namespace Game {
namespace {

const RegisterType<WindForceManager, Behaviour> registered("WindForceManager");

} // namespace

Handle<WindForceManager> WindForceManager::Create() {
    return SceneObject::Create("WindForceManager")->AddComponent<WindForceManager>();
}

void WindForceManager::OnCreate() {
    if (current && current != this) {
        Destroy(Handle<Object>(Owner()));
        return;
    }
    current = *this;
    _isValid = true;
}

void WindForceManager::OnDestroy() {
    // A duplicate that destroyed itself in OnCreate must not clear the handle of the one that
    // holds it.
    if (current == this)
        current = nullptr;
}

void WindForceManager::AddZone(WindForceZone& zone) {
    if (!IsActiveAndEnabled())
        return;
    _windZones.emplace_back(zone);
    zone.SetManaged(true);
}

void WindForceManager::RemoveZone(WindForceZone& zone) {
    std::erase(_windZones, Handle<WindForceZone>(zone));
    zone.SetManaged(false);
}

Vector4 WindForceManager::CalculateWindForce(Vector3 position) const {
    if (!_isValid || !IsActiveAndEnabled())
        return {};
    const auto time = static_cast<float>(Time::SinceSceneLoad());
    Vector4 sum;
    for (const Handle<WindForceZone>& zone : _windZones)
        if (zone)
            sum += zone->CalculateWindForce(time, position);
    return sum;
}

} // namespace Game
