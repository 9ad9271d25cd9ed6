#pragma once

#include "base/Event.h"
#include "engine/input/Key.h"
#include "engine/math/Rect.h"

#include <optional>
#include <string>

namespace Engine {

/// One picture of a page: four bytes a pixel, the bottom row first, as Image holds them.
struct BrowserFrame {
    int width = 0;
    int height = 0;
    std::string pixels;
};

/// What a web view shows its page with: on a desktop a browser of its own, whose frames the view draws and to
/// which it passes the pointer and the keys; on a phone the system's web view, which draws itself over the
/// picture where the view stands and takes the touches itself. Main thread only.
class WebSurface {
public:
    enum class MouseAction { Moved, Pressed, Released };
    enum class MouseButton { None, Left, Middle, Right };

    virtual ~WebSurface() = default;

    /// Only http and https addresses with a host open; others throw ArgumentError.
    static bool IsWebAddress(std::string_view url);
    virtual void Load(std::string url) = 0;

    /// Where the view stands on the screen, in pixels from the bottom left, and whether it is shown.
    virtual void Place(Rect screenPixels, bool shown) = 0;
    /// Delivers what has come, and returns the newest frame if one has come since the last call. A surface
    /// that draws itself sends none.
    virtual std::optional<BrowserFrame> Pump() = 0;

    /// Positions are page pixels from the top left.
    virtual void Mouse(MouseAction, float /*x*/, float /*y*/, MouseButton = MouseButton::None,
                       int /*clicks*/ = 1) {}
    virtual void Wheel(float /*x*/, float /*y*/, float /*deltaX*/, float /*deltaY*/) {}
    virtual void PressKey(Key) {}
    virtual void TypeText(std::string_view) {}
    /// The page's size in pixels, by which positions are told.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual const std::string& Url() const = 0;
    virtual const std::string& Title() const = 0;
    virtual bool IsLoading() const = 0;

    /// The main frame has committed to an address.
    Base::Event<void(const std::string& url)> PageStarted;
    /// The page has loaded, with the HTTP status of its document.
    Base::Event<void(int status, const std::string& url)> PageFinished;
    /// The page could not be loaded at all.
    Base::Event<void(int code, const std::string& message)> LoadError;
    /// The page's own close action.
    Base::Event<void()> CloseRequested;
    /// Its renderer ended; the page is opening again.
    Base::Event<void()> ContentProcessTerminated;
};

} // namespace Engine
