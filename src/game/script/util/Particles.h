#pragma once

#include "engine/scene/Transform.h"
#include "game/core/Prelude.h"

namespace Engine {
class Sprite;
}

/// Adjusts the particle effects of the user interface. Both do nothing where any part is missing.
namespace Game::Util {

/// If there is a particle system at or below the transform, gives every renderer there that sorting order.
void SetParticleLayer(const Handle<Transform>& transform, int layer);

/// Switches the emission of every particle system at or below the transform: off for 0, on otherwise. Adds a
/// ParticleHelper to the object if it has none.
void SetParticleEmit(const Handle<Transform>& transform, int count);

/// Shows the sprite's whole texture on the object's particles.
void ReplaceParticleTexture(const Handle<Transform>& transform, const Handle<Sprite>& sprite);

} // namespace Game::Util
