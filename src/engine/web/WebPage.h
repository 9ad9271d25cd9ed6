#pragma once

#include "base/Event.h"
#include "engine/input/Key.h"
#include "engine/web/DevTools.h"

namespace Engine {

/// One web page in a browser of its own, drawn off screen into frames. Main thread only.
///
/// The page is a target of the browser. When its renderer crashes, or a command finds it hung, the page is
/// opened anew in a fresh target at the address it had; a browser that ends on its own is started again once.
/// Positions are page pixels from the top left corner.
class WebPage {
public:
    struct Options {
        BrowserLaunch launch;
        int width = 800;
        int height = 600;
        Base::Clock clock = Base::SteadySeconds;
        /// For every command; a page that lets one pass unanswered counts as hung.
        double timeoutSeconds = 5;
        /// How often a page that is otherwise left alone is asked whether it still answers.
        double heartbeatSeconds = 3;
    };

    enum class MouseAction { Moved, Pressed, Released };
    enum class MouseButton { None, Left, Middle, Right };

    /// Starts the browser. Throws IoError when it cannot. The folder is removed when the page closes.
    explicit WebPage(Options options);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// Only http and https addresses with a host open; others throw ArgumentError.
    static bool IsWebAddress(std::string_view url);
    void Load(std::string url);
    /// Throws ArgumentError for a side outside 1 to 16384.
    void Resize(int width, int height);

    void Mouse(MouseAction action, float x, float y, MouseButton button = MouseButton::None,
               int clickCount = 1);
    void Wheel(float x, float y, float deltaX, float deltaY);
    /// A key that types nothing by itself, such as an arrow; keys without a meaning to pages are ignored.
    void PressKey(Key key);
    void TypeText(std::string_view text);

    /// Delivers what the browser has sent, and returns the newest frame if one has come since the last call.
    /// Frames come only when the page changes, so whoever shows them keeps the last.
    std::optional<BrowserFrame> Pump();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Url() const { return m_url; }
    const std::string& Title() const { return m_title; }
    bool IsLoading() const { return m_loading; }
    /// Until the browser is given up, after it has ended twice in a short while.
    bool IsAlive() const { return m_devTools != nullptr; }
    /// The browser's process, which leads a process group of its own; -1 while there is none.
    int BrowserId() const { return m_devTools ? m_devTools->ProcessId() : -1; }

    /// The main frame has committed to an address.
    Base::Event<void(const std::string& url)> PageStarted;
    /// The page has loaded, with the HTTP status of its document.
    Base::Event<void(int status, const std::string& url)> PageFinished;
    /// The page could not be loaded at all.
    Base::Event<void(int code, const std::string& message)> LoadError;
    /// The page's own close action, window.close().
    Base::Event<void()> CloseRequested;
    /// Its renderer ended; the page is opening again.
    Base::Event<void()> ContentProcessTerminated;

private:
    void StartBrowser();
    void Attach(const std::string& target);
    void ListenToPage();
    void SetUpPage();
    void Navigate();
    void OnMainFrameNavigated(const Base::Value& params);
    void CallPage(std::string_view method, Base::Value params, DevTools::OnReply onReply = {});
    void Recover(std::string_view why);
    void Beat();
    void RestartAfterEnd();

    Options m_options;
    int m_width;
    int m_height;
    std::unique_ptr<DevTools> m_devTools;
    std::string m_target;
    std::string m_session;
    std::string m_mainFrame;
    std::string m_url;
    std::string m_title;
    int m_status = 0;
    /// Counts the targets attached, so that a late answer for an earlier one is ignored.
    int m_generation = 0;
    bool m_loading = false;
    bool m_recovering = false;
    /// Commands of the page's set-up not yet answered.
    int m_setUpLeft = 0;
    double m_nextBeat = 0;
    double m_lastRestart = -1e9;
};

} // namespace Engine
