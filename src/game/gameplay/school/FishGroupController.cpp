/*
 * Fills one school of fish when it starts. OnStart looks up the controller through its parents and
 * the FishGroup on its own object, registers the group with the controller, and only then has
 * ResetFish bring the fish to the wanted number. If either is absent, it stops before it registers
 * or adds anything.
 */
#include "game/gameplay/school/FishGroupController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/types/RegisterType.h"
#include "game/gameplay/school/FishSchoolController.h"

namespace Game {
namespace {

const RegisterType<FishGroupController, Behaviour> registered("FishGroupController");

} // namespace

void FishGroupController::Describe(TypeBuilder<FishGroupController>& type) {
    type.Field<&FishGroupController::fishPrefab>("fishPrefab")
        .Field<&FishGroupController::initNum>("initNum")
        .Field<&FishGroupController::animState>("animState")
        .Field<&FishGroupController::scale>("scale");
}

void FishGroupController::OnStart() {
    controller = Owner().GetComponentInParent<FishSchoolController>();
    if (!controller)
        return;
    fishGroup = Owner().GetComponent<FishGroup>();
    if (!fishGroup)
        return;
    controller->AddFishGroup(fishGroup);
    ResetFish();
}

void FishGroupController::ResetFish() {
    if (!fishPrefab || !fishGroup)
        return;
    const auto between = [&] { return Random::Shared().Range(scale.x, scale.y); };
    // The floor of 0 ends this loop for a negative `initNum`, which an empty school would still
    // exceed.
    while (fishGroup->GetFishCount() > std::max(initNum, 0))
        fishGroup->RemoveFish(0);
    // Rescales only the fish that were kept; new ones get their scale from AddFish. With 8 fish
    // and `initNum` 5, three go, five are rescaled and none is added.
    for (int index = 0; index < fishGroup->GetFishCount(); ++index)
        fishGroup->SetScale(index, between());
    // A record without a transform means that no fish was made, and ends the loop, which would
    // otherwise never reach `initNum`.
    while (fishGroup->GetFishCount() < initNum && fishGroup->AddFish(fishPrefab, between()).transform) {
    }
    if (!animState.empty()) {
        for (const FishData& fish : fishGroup->fishesData) {
            const auto animator =
                fish.transform ? fish.transform->Owner().GetComponentInChildren<Animator>() : nullptr;
            if (animator && animator->HasState(Animator::StringToHash(animState)))
                animator->Play(animState);
        }
    }
    _lastScale = scale;
}

} // namespace Game
