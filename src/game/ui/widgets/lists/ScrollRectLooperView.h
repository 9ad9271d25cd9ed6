#pragma once

#include "base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A row of a ScrollRectLooper's pool, by its place in the pool.
class ScrollRectLooperView : public Behaviour {
public:
    int index = 0;
    /// Kept for the scripts; the looper never calls it.
    Action onRefresh;
};

} // namespace Game
