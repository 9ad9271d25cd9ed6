#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A behaviour that keeps its own rectangle at hand.
class ViewController : public Behaviour {
public:
    /// Found on first use, then kept.
    UI::RectTransform& CachedRectTransform();

private:
    Handle<UI::RectTransform> cachedRectTransform;
};

} // namespace Game
