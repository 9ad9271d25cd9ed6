#pragma once

namespace Game::PerObjectShadowUtil {

/// Switches the caster, the resolve and the blit features together; they start off.
void SetShadowEnable(bool enable);

} // namespace Game::PerObjectShadowUtil
