#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"
#include "game/render/screen/ScreenUtility.h"

namespace Engine {
class Camera;
}

/// The screen's size, and points on it.
namespace Game::Util {

/// The screen as the first GetScreenSize found it, before any script made it smaller.
inline bool ScreenRawSizeInit = false;
inline int ScreenRawSizeW = 0;
inline int ScreenRawSizeH = 0;
inline bool ResolutionFullScreen = true;

/// That size fitted into SD for the type 0, HD for 1 and full HD for 2, and else into the present screen.
ScreenUtility::Size GetScreenSize(int type);
void SetScreenSize(int type);

/// In the user interface's units, with z 0. False without a camera, or if x is not finite.
bool WorldPosToScreenPos(const Handle<Camera>& camera, Vector3 worldPos, Vector3& screenPos);

} // namespace Game::Util
