/*
 * Works out screen sizes from a single reading of the screen kept in the header's variables, so
 * SetScreenSize can be called again with another type and still start from the raw size.
 */
#include "game/script/util/Display.h"

#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "game/core/resolution/ScreenPlacement.h"

namespace Game::Util {

ScreenUtility::Size GetScreenSize(int type) {
    // The exchange returns the old flag, so only the first call reads the screen; a later reading
    // would see what SetResolution had set.
    if (!std::exchange(ScreenRawSizeInit, true)) {
        ScreenRawSizeW = Screen::Width();
        ScreenRawSizeH = Screen::Height();
    }
    using enum CameraResolution;
    const auto limit = ScreenUtility::GetResolutionSize(type == 0   ? SD
                                                        : type == 1 ? HD
                                                        : type == 2 ? FULLHD
                                                                    : RAW);
    return ScreenUtility::FitScreenAspect(ScreenRawSizeW, ScreenRawSizeH, limit.width, limit.height);
}

void SetScreenSize(int type) {
    const auto size = GetScreenSize(type);
    Screen::SetResolution(size.width, size.height, ResolutionFullScreen);
}

bool WorldPosToScreenPos(const Handle<Camera>& camera, Vector3 worldPos, Vector3& screenPos) {
    // Without the qualifier this function would call itself.
    return Game::WorldPosToScreenPos(camera, worldPos, screenPos);
}

} // namespace Game::Util
