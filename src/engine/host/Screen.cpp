/*
 * Holds the picture's size, orientation, safe area and sleep timeout as plain values that the host
 * and the game both read and set. Setters check their input before storing it, so a throw leaves
 * the former state. The safe area is worked out on each call from the current size, orientation
 * and notch, so it follows a change to any of them.
 */
#include "engine/host/Screen.h"

#include "base/text/Format.h"

#include <cmath>

namespace Engine::Screen {
namespace {

constexpr int kLongestSide = 16384;

struct {
    int width = 540;
    int height = 960;
    bool fullScreen = false;
    int sleepTimeout = kSystemSleepTimeout;
    Orientation orientation = Orientation::Portrait;
    std::optional<Rect> safeArea;
    float notch = 0;
} screen;

bool IsPortrait(Orientation orientation) {
    return orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
}

// Takes the notch off the side where the device's top now lies. With the origin at the bottom
// left, a notch of 40 on 540 by 960 gives a height of 920 in Portrait; PortraitUpsideDown also
// moves y up to 40.
Rect LessNotch(Rect area) {
    const float inset = screen.notch;
    switch (screen.orientation) {
    case Orientation::Portrait:
        return {area.x, area.y, area.width, area.height - inset};
    case Orientation::PortraitUpsideDown:
        return {area.x, area.y + inset, area.width, area.height - inset};
    case Orientation::LandscapeLeft:
        return {area.x + inset, area.y, area.width - inset, area.height};
    case Orientation::LandscapeRight:
        return {area.x, area.y, area.width - inset, area.height};
    }
    return area;
}

} // namespace

int Width() {
    return screen.width;
}

int Height() {
    return screen.height;
}

bool IsFullScreen() {
    return screen.fullScreen;
}

void SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide)
        throw ArgumentError(Format("{0} by {1} is no screen size", width, height));
    screen.width = width;
    screen.height = height;
    screen.fullScreen = fullScreen;
    // Turns only when the shape disagrees: going from 540 by 960 to 1280 by 720 changes Portrait
    // to LandscapeLeft, while PortraitUpsideDown survives another tall size. A square counts as
    // landscape.
    if (IsPortrait(screen.orientation) != (height > width))
        screen.orientation = height > width ? Orientation::Portrait : Orientation::LandscapeLeft;
}

Orientation GetOrientation() {
    return screen.orientation;
}

// Leaves width and height alone; only SetResolution keeps the two in step.
void SetOrientation(Orientation orientation) {
    screen.orientation = orientation;
}

Rect SafeArea() {
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Clipped here and not when set, because the picture may be resized afterwards.
    return Rect::Intersection(whole, LessNotch(screen.safeArea.value_or(whole)));
}

void SetSafeArea(std::optional<Rect> area) {
    if (area && !(std::isfinite(area->x) && std::isfinite(area->y) && std::isfinite(area->width) &&
                  std::isfinite(area->height)))
        throw ArgumentError("a safe area needs finite edges");
    screen.safeArea = area;
}

void SimulateNotch(float pixels) {
    // The negated comparison also catches NaN, and the second test catches infinity.
    if (!(pixels >= 0) || !std::isfinite(pixels))
        throw ArgumentError(Format("{0} pixels is no notch", pixels));
    screen.notch = pixels;
}

int SleepTimeout() {
    return screen.sleepTimeout;
}

void SetSleepTimeout(int timeout) {
    screen.sleepTimeout = timeout;
}

} // namespace Engine::Screen
