#pragma once

#include "engine/graphics/resources/RenderTexture.h"
#include "game/core/Prelude.h"

namespace Game {

/// The blurred grab that UI panels copy, shared by all of them.
struct UIGrabPassTarget {
    /// Named "UIGrabPassTarget"; none until the first grab.
    Handle<RenderTexture> RT;
};

} // namespace Game
