#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Plays a UI sound each time its object becomes active, and stops it when the object goes, unless AutoStop
/// is off.
class ActiveSound : public Behaviour {
public:
    static void Describe(TypeBuilder<ActiveSound>& type);

    bool AutoStop = true;
    std::string audioName;
    /// "{0}" stands for audioName.
    std::string path = "Assets/InBundle/UI/Sound/{0}.wav";
    /// Of the last sound that was played; -1 before the first.
    int id = -1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
