#pragma once

#include "game/render/particles/ParticleData.h"

namespace Engine {
class ParticleSystemRenderer;
}

namespace Game::ParticleTransfer {

/// The renderer's settings and its state at capture. Settings that this engine's renderer lacks keep the
/// record's values.
void CaptureRenderer(ParticleSystemRenderer& renderer, ParticleData::RendererModule& record);
/// Writes the settings back, ending with the recorded shared materials; the trail material goes to the
/// second slot, where the renderer takes it.
void ApplyRenderer(const ParticleData::RendererModule& record, ParticleSystemRenderer& renderer);

} // namespace Game::ParticleTransfer
