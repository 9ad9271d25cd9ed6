/*
 * Changes the emission, drawing order and texture of interface effects; each call stands alone and
 * looks its components up afresh.
 */
#include "game/script/util/Particles.h"

#include "engine/canvas/images/Sprite.h"
#include "engine/graphics/resources/Texture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "game/ui/widgets/effects/ParticleHelper.h"

namespace Game::Util {

void SetParticleEmit(const Handle<Transform>& transform, int count) {
    // A helper added by an earlier call is reused, so repeated calls do not pile up components.
    if (transform)
        transform->Owner().GetOrAddComponent<ParticleHelper>()->SetEmit(count);
}

void SetParticleLayer(const Handle<Transform>& transform, int layer) {
    if (!transform || !transform->Owner().GetComponentInChildren<ParticleSystem>())
        return;
    // Asks for Renderer and not ParticleSystemRenderer, so other renderers within the effect get
    // the same order as its particles.
    for (const auto& renderer : transform->Owner().GetComponentsInChildren<Renderer>())
        renderer->sortingOrder = layer;
}

void ReplaceParticleTexture(const Handle<Transform>& transform, const Handle<Sprite>& sprite) {
    if (!transform || !sprite || !sprite->GetTexture())
        return;
    const auto renderer = transform->Owner().GetComponent<ParticleSystemRenderer>();
    // A missing renderer and a missing material end in the same test.
    if (const auto material = renderer ? renderer->OwnMaterial() : nullptr)
        material->SetMainTexture(sprite->GetTexture());
}

} // namespace Game::Util
