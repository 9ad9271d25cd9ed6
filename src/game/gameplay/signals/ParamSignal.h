#pragma once

#include "engine/animation/timeline/Marker.h"
#include "game/gameplay/signals/SignalParams.h"

namespace Game {

/// A timeline's marker for a SignalReceiverTemplate.
struct ParamSignal final : Marker {
    static void Describe(TypeBuilder<ParamSignal>& type);

    std::string id = "Signal";
    SignalParams param;
};

} // namespace Game
