#pragma once

#include "base/Delegate.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Image;
}

namespace Game {

/// How the images that load lazily get their sprites, from the scripts' asset loading, which stands above the
/// user interface and fills these from its own file at static initialisation. Main thread only.
struct SpriteLoading {
    /// Gives the image the sprite at the path at once.
    std::function<void(const Handle<UI::Image>&, const std::string&)> setImageSprite;
    /// The same once it has loaded, and then calls back.
    std::function<void(const Handle<UI::Image>&, const std::string&, Action)> setImageSpriteAsync;

    /// The one set, made on first use, so that it exists whichever file registers first.
    static SpriteLoading& Get();
};

} // namespace Game
