#pragma once

#include "engine/math/Rect.h"

/// The picture's size in pixels, with its origin at the bottom left. The host follows what is set here, and
/// sets it when the window changes. Main thread only.
namespace Engine::Screen {

/// Which edge of the device is up. The Landscape ones name the side that the device's top has turned to.
enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

constexpr int kNeverSleep = -1;
constexpr int kSystemSleepTimeout = -2;

/// 540 by 960 until it is set.
int Width();
int Height();
bool IsFullScreen();
/// Throws ArgumentError for a side outside 1 to 16384.
void SetResolution(int width, int height, bool fullScreen);

/// Portrait for a picture taller than wide, LandscapeLeft otherwise, until the host or a test sets it. A size
/// that turns the picture across from the orientation set turns the orientation with it.
Orientation GetOrientation();
void SetOrientation(Orientation orientation);

/// The part of the picture that no notch, rounded corner or system bar covers, in pixels. It is the whole
/// picture, less the notch, until the host sets one; it is clipped to the picture.
Rect SafeArea();
/// Empty goes back to the whole picture. Throws ArgumentError for a rectangle that is not finite.
void SetSafeArea(std::optional<Rect> area);
/// Covers that many pixels along the device's top edge, wherever the orientation has turned it; 0 for none.
/// For trying layouts on a machine without a notch. Throws ArgumentError for a negative or non-finite inset.
void SimulateNotch(float pixels);

/// Seconds without input before the screen may sleep, or one of the constants above.
int SleepTimeout();
void SetSleepTimeout(int timeout);

} // namespace Engine::Screen
