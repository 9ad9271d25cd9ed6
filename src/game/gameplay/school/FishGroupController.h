#pragma once

#include "engine/assets/Template.h"
#include "game/gameplay/school/FishGroup.h"

namespace Game {

/// Fills the school beside it with instances of one fish template, at random scales, when it starts.
class FishGroupController final : public Behaviour {
public:
    static void Describe(TypeBuilder<FishGroupController>& type);

    /// Removes or adds fish until there are `initNum`, gives each a new scale, and starts `animState`.
    void ResetFish();

    Handle<Template> fishPrefab;
    int initNum = 0;
    /// Played by every fish whose animator has such a state.
    std::string animState = "idle2";
    /// The range of the scales.
    Vector2 scale{0.5f, 1};
    Handle<FishGroup> fishGroup;
    Handle<FishSchoolController> controller;
    Vector2 _lastScale;

private:
    void OnStart() override;
};

} // namespace Game
