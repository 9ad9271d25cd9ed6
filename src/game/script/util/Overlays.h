#pragma once

#include <string>

/// The screen's overlays that scripts switch: the frame rate, the server's time and the water splash.
namespace Game::Util {

/// Finds the frame-rate overlay, or makes an object "FPS" with one that survives scene loads, and enables or
/// disables it.
void ShowFPS(bool active);

/// On the first call makes an object "ServerTimeDisplay" that survives scene loads; shows or hides the text.
void DrawOn(bool isShow, const std::string& content);

/// The screen-water manager's splashes; nothing without a manager.
void SetScreenSplash();
void ShowSplashDecay(float decay);

} // namespace Game::Util
