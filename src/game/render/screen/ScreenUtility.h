#pragma once

#include "engine/graphics/resources/RenderTexture.h"
#include "game/core/Prelude.h"

namespace Game {

enum class CameraResolution { None, SD, HD, FULLHD, RAWRT, RAW };
enum class GrabPass { NONE, GrabPassHalf, GrabPassFull };

struct ScreenSetting {
    CameraResolution cameraResolution = CameraResolution::None;
    GrabPass grabPass = GrabPass::NONE;
    bool allowDynamicResolution = false;
};

/// Helps to choose the size at which the game draws.
namespace ScreenUtility {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The preset's size, turned the way the screen is; the screen's own size for a value that has no preset.
Size GetResolutionSize(CameraResolution resolution);

/// Shrinks a size, keeping its shape, until its long side fits. The short side may still exceed its maximum.
Size FitScreenAspect(int width, int height, int maxWidth, int maxHeight);

Handle<RenderTexture> GetRenderTextureColorDepth(int width, int height);
Handle<RenderTexture> GetRenderTextureColorOnly(int width, int height);

} // namespace ScreenUtility
} // namespace Game
