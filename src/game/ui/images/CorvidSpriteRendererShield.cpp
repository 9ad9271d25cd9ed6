/*
 * Puts the sprite of a counted record on the object's renderer, finding or adding that renderer
 * first, and on destruction takes the sprite off again if a record was held.
 */
#include "game/ui/images/CorvidSpriteRendererShield.h"

#include "engine/canvas/images/SpriteRenderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CorvidSpriteRendererShield, Behaviour> registered("CorvidSpriteRendererShield");

} // namespace

void CorvidSpriteRendererShield::Describe(TypeBuilder<CorvidSpriteRendererShield>& type) {
    type.Field<&CorvidSpriteRendererShield::_isBundleSprite>("_isBundleSprite")
        .Field<&CorvidSpriteRendererShield::_spritePath>("_spritePath");
}

void CorvidSpriteRendererShield::SetSprite(std::shared_ptr<SpriteInfo> spriteInfo) {
    // A script may call this before OnCreate has filled the handle.
    CheckSpriteRenderer();
    if (_curSpriteInfo.MoveTo(std::move(spriteInfo)))
        _renderer->sprite = _curSpriteInfo.GetSprite();
}

void CorvidSpriteRendererShield::CheckSpriteRenderer() {
    if (!_renderer)
        _renderer = Owner().GetOrAddComponent<SpriteRenderer>();
}

void CorvidSpriteRendererShield::OnDestroy() {
    // MoveTo comes first, so the count drops even without a renderer. If no record was held, the
    // renderer keeps the sprite it has.
    if (_curSpriteInfo.MoveTo(nullptr) && _renderer)
        _renderer->sprite = nullptr;
}

} // namespace Game
