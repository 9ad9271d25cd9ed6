/*
 * Moves a fixed set of raindrop objects downwards and recycles them at the top, so that nothing is
 * created while it rains. OnEnable finds the drops, their mesh filters and their parent by name.
 * OnUpdate then swaps the meshes if the intensity has changed, moves each drop, and finally tilts
 * the parent against the wind.
 */
#include "game/render/weather/Rain.h"

#include "engine/graphics/components/MeshFilter.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/weather/WindForceManager.h"

namespace Game {
namespace {

const RegisterType<Rain, Behaviour> registered("Rain");

constexpr float kShortestTarget = 0.00001f;
// Half the width and depth of the column that a recycled drop restarts in.
constexpr float kSpread = 2;

} // namespace

std::vector<EnumName> EnumNames(RAIN_INTENSITY) {
    return {{"NONE", RAIN_INTENSITY::NONE},
            {"LIGHT", RAIN_INTENSITY::LIGHT},
            {"MODERATE", RAIN_INTENSITY::MODERATE},
            {"HEAVY", RAIN_INTENSITY::HEAVY}};
}

void Rain::Describe(TypeBuilder<Rain>& type) {
    type.Field<&Rain::intensity>("intensity")
        .Field<&Rain::dropSpeed>("dropSpeed")
        .Field<&Rain::swapThresholdPosY>("swapThresholdPosY")
        .Field<&Rain::swapStartPosY>("swapStartPosY")
        .Field<&Rain::splashPlaneY>("splashPlaneY")
        .Field<&Rain::rainMeshes>("rainMeshes");
}

void Rain::OnEnable() {
    GetObjects();
}

// Starts from empty lists, so enabling again does not double them. Drops and filters are added in
// pairs, because ShowIntensity uses one index for both.
void Rain::GetObjects() {
    _rainDropMeshFilters.clear();
    _rainDrops.clear();
    _splashes.clear();
    _rainDropsParent = nullptr;
    for (int child = 0; child < GetTransform().ChildCount() && !_rainDropsParent; ++child)
        if (GetTransform().Child(child).Name() == "Rain")
            _rainDropsParent = GetTransform().Child(child);
    for (const auto& filter : Owner().GetComponentsInChildren<MeshFilter>(true)) {
        if (filter->Name() != "Raindrop")
            continue;
        _rainDrops.emplace_back(filter->GetTransform());
        _rainDropMeshFilters.emplace_back(filter);
    }
    for (const auto& transform : Owner().GetComponentsInChildren<Transform>(true))
        if (transform->Name() == "Splash")
            _splashes.emplace_back(transform);
}

void Rain::OnUpdate() {
    // Meshes and active states are touched only on a change; hidden drops go on falling.
    const bool changed = intensity != _lastIntensity;
    _lastIntensity = intensity;
    const float seconds = Time::Delta();
    for (std::size_t drop = 0; drop < _rainDrops.size(); ++drop) {
        if (!_rainDrops[drop])
            continue;
        if (changed)
            ShowIntensity(drop);
        Fall(*_rainDrops[drop], seconds);
    }
    LeanWithTheWind();
}

void Rain::ShowIntensity(std::size_t drop) {
    // An intensity of 1 picks the first mesh. A value of 0 gives -1, which hides the drop, as does
    // an index past the list or an empty entry.
    const int index = static_cast<int>(intensity) - 1;
    const bool shown = index >= 0 && index < std::ssize(rainMeshes) && rainMeshes[index];
    _rainDrops[drop]->Owner().SetActive(shown);
    if (shown && drop < _rainDropMeshFilters.size() && _rainDropMeshFilters[drop])
        _rainDropMeshFilters[drop]->sharedMesh = rainMeshes[index];
}

void Rain::Fall(Transform& drop, float seconds) {
    Vector3 position = drop.LocalPosition();
    // The speed is added, so it must be negative for drops to fall.
    position.y += dropSpeed * seconds;
    if (position.y <= swapThresholdPosY) {
        const float x = Random::Shared().Range(-kSpread, kSpread);
        const float z = Random::Shared().Range(-kSpread, kSpread);
        // Keeps the overshoot: with a threshold of -2 and a start of 8, a drop at -2.3 restarts at
        // 7.7, so long frames do not bunch the drops together.
        position = {x, position.y - swapThresholdPosY + swapStartPosY, z};
    }
    drop.SetLocalPosition(position);
}

void Rain::LeanWithTheWind() {
    if (!WindForceManager::current || !_rainDropsParent)
        return;
    Transform& parent = *_rainDropsParent;
    const Vector4 wind = WindForceManager::current->CalculateWindForce(parent.Position());
    // The parent's up axis leans away from where the wind blows, so its down axis leans with it:
    // wind (1, 0, 0) gives an up of about (-0.71, 0.71, 0). Wind (0, 1, 0) cancels up and leaves
    // no direction to normalise.
    const Vector3 away = Vector3::Up() - wind.XYZ();
    const Vector3 target = away.Magnitude() > kShortestTarget ? away.Normalized() : Vector3();
    // The turn is found in world space, so it goes on the left; under an unturned parent either side agrees.
    parent.SetRotation(Quaternion::FromToRotation(parent.Up(), target) * parent.Rotation());
}

} // namespace Game
