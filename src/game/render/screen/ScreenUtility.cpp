/*
 * Works out drawing sizes from presets or limits, and creates render textures of a given size.
 * Presets are written with the long side first and turned to match the screen, while
 * FitScreenAspect scales by the longer side alone.
 */
#include "game/render/screen/ScreenUtility.h"

#include "base/Numeric.h"
#include "engine/host/Screen.h"

namespace Game::ScreenUtility {
namespace {

Size TurnedLikeTheScreen(int longSide, int shortSide) {
    // A square screen counts as landscape.
    return Screen::Width() < Screen::Height() ? Size{shortSide, longSide} : Size{longSide, shortSide};
}

int ShortSideFor(int newLongSide, int longSide, int shortSide) {
    // Dividing as floats keeps the ratio: 2400 by 1080 fitted to a long side of 1920 gives 0.45 *
    // 1920 = 864.
    return RoundToInt(static_cast<float>(shortSide) / longSide * newLongSide);
}

} // namespace

Size GetResolutionSize(CameraResolution resolution) {
    switch (resolution) {
    case CameraResolution::SD:
        return TurnedLikeTheScreen(960, 540);
    case CameraResolution::HD:
        return TurnedLikeTheScreen(1280, 720);
    case CameraResolution::FULLHD:
        return TurnedLikeTheScreen(1920, 1080);
    // None, RAWRT and RAW all end up here.
    default:
        return {Screen::Width(), Screen::Height()};
    }
}

Size FitScreenAspect(int width, int height, int maxWidth, int maxHeight) {
    if (width <= maxWidth && height <= maxHeight)
        return {width, height};
    // A square size takes the branch below and is fitted by its height. If only the short side is
    // over its limit, the size comes back unchanged.
    if (width > height) {
        const int fitted = std::min(width, maxWidth);
        return {fitted, ShortSideFor(fitted, width, height)};
    }
    const int fitted = std::min(height, maxHeight);
    return {ShortSideFor(fitted, height, width), fitted};
}

Handle<RenderTexture> GetRenderTextureColorDepth(int width, int height) {
    return Asset::Create<RenderTexture>(width, height, 24);
}

Handle<RenderTexture> GetRenderTextureColorOnly(int width, int height) {
    return Asset::Create<RenderTexture>(width, height, 0);
}

} // namespace Game::ScreenUtility
