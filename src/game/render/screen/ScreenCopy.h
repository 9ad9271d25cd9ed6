#pragma once

#include "engine/graphics/shading/PropertyId.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
class RenderContext;
class RenderTexture;
} // namespace Engine

namespace Game {

/// What the screen passes share: copies the target into the temporary `copy`, of its size without depth,
/// through the material's first pass, and copies that back; then releases `copy`.
void CopyThrough(RenderContext& context, RenderTexture& target, PropertyId copy, Material& material);

} // namespace Game
