#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Finds the mouth bone, "HH_mouth", of the fish model that it sits on.
class FishInfo final : public Behaviour {
public:
    static void Describe(TypeBuilder<FishInfo>& type);

    /// Searches the object and all below it, unless the mouth is known; it stays empty when there is none.
    void TryFindMouthHH();

    Handle<Transform> TransMouth;

private:
    void OnCreate() override { TryFindMouthHH(); }
};

} // namespace Game
