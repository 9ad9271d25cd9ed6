#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Stretches its rectangle over its parent's at start.
class AutoFixCanvas : public Behaviour {
private:
    void OnStart() override;
};

} // namespace Game
