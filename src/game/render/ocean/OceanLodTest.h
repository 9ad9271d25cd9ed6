#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// For comparing the ocean's two qualities: W turns the global keyword "_OCEAN_LOW" on, and E turns it off.
class OceanLodTest final : public Behaviour {
    void OnUpdate() override;
};

} // namespace Game
