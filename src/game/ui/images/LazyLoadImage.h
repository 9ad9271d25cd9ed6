#pragma once

#include "base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine::UI {
class Image;
}

namespace Game {

/// Gives the CorvidImage of its object a sprite by path when it is created or, if it is lazy, enabled. It
/// does so only while Util::EnableImageLazyLoad is on and the image has no sprite.
class LazyLoadImage final : public Behaviour {
public:
    static void Describe(TypeBuilder<LazyLoadImage>& type);

    /// Loads now, on the same conditions. `complete` follows a load, whatever its outcome.
    void Load(Action complete = nullptr);

    const std::string& SpritePath() const { return _spritePath; }

private:
    void OnCreate() override;
    void OnEnable() override;

    bool _isAsyncLoad = false;
    bool _isLazyLoad = false;
    std::string _spritePath;
    Handle<UI::Image> _imageComp;
};

} // namespace Game
