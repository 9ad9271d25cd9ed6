#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/images/SpriteInfo.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// Lets LuaAssetHelper give the sprite renderer of its object a sprite by path.
class CorvidSpriteRendererShield final : public Behaviour {
public:
    static void Describe(TypeBuilder<CorvidSpriteRendererShield>& type);

    /// Shows the record's sprite, and keeps it loaded for that long. Nothing for the record that it has.
    void SetSprite(std::shared_ptr<SpriteInfo> spriteInfo);

    /// Finds the object's sprite renderer, or adds one.
    void CheckSpriteRenderer();

private:
    void OnCreate() override { CheckSpriteRenderer(); }
    void OnDestroy() override;

    /// Scenes carry these two for the art tools.
    bool _isBundleSprite = false;
    std::string _spritePath;
    Handle<SpriteRenderer> _renderer;
    SpriteHold _curSpriteInfo;
};

} // namespace Game
