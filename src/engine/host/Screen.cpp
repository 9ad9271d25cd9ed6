#include "engine/host/Screen.h"

#include "base/text/Format.h"

namespace Engine::Screen {
namespace {

constexpr int kLongestSide = 16384;

struct {
    int width = 540;
    int height = 960;
    bool fullScreen = false;
    int sleepTimeout = kSystemSleepTimeout;
} screen;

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
    screen = {width, height, fullScreen, screen.sleepTimeout};
}

int SleepTimeout() {
    return screen.sleepTimeout;
}

void SetSleepTimeout(int timeout) {
    screen.sleepTimeout = timeout;
}

} // namespace Engine::Screen
