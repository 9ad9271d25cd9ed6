/*
 * Copies one flag into three class-wide switches, so it holds for every instance of those features
 * and stays until something writes the switches again.
 */
#include "game/render/shadow/atlas/PerObjectShadowUtil.h"

#include "game/render/shadow/atlas/BlitRenderFeature.h"
#include "game/render/shadow/atlas/PerObjectShadowRendererFeature.h"
#include "game/render/shadow/atlas/PerObjectShadowResolveRendererFeature.h"

namespace Game::PerObjectShadowUtil {

void SetShadowEnable(bool enable) {
    PerObjectShadowRendererFeature::IsEnable = enable;
    PerObjectShadowResolveRendererFeature::IsEnable = enable;
    BlitRenderFeature::IsEnable = enable;
}

} // namespace Game::PerObjectShadowUtil
