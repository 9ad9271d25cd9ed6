#pragma once

#include "engine/Prelude.h"

/// The picture's size in pixels, with its origin at the bottom left. The host follows what is set here, and
/// sets it when the window changes. Main thread only.
namespace Engine::Screen {

constexpr int kNeverSleep = -1;
constexpr int kSystemSleepTimeout = -2;

/// 540 by 960 until it is set.
int Width();
int Height();
bool IsFullScreen();
/// Throws ArgumentError for a side outside 1 to 16384.
void SetResolution(int width, int height, bool fullScreen);

/// Seconds without input before the screen may sleep, or one of the constants above.
int SleepTimeout();
void SetSleepTimeout(int timeout);

} // namespace Engine::Screen
