#pragma once

#include "engine/web/DevTools.h"
#include "engine/web/WebSurface.h"

namespace Engine {

/// One web page in a browser of its own, drawn off screen into frames. Main thread only.
///
/// The page is a target of the browser. When its renderer crashes, or a command finds it hung, the page is
/// opened anew in a fresh target at the address it had; a browser that ends on its own is started again once.
/// Positions are page pixels from the top left corner.
class WebPage final : public WebSurface {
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

    /// Starts the browser. Throws IoError when it cannot. The folder is removed when the page closes.
    explicit WebPage(Options options);
    ~WebPage() override;
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    void Load(std::string url) override;
    /// Throws ArgumentError for a side outside 1 to 16384.
    void Resize(int width, int height);
    /// The page takes the size; the view draws it where it stands.
    void Place(Rect screenPixels, bool shown) override;

    void Mouse(MouseAction action, float x, float y, MouseButton button = MouseButton::None,
               int clickCount = 1) override;
    void Wheel(float x, float y, float deltaX, float deltaY) override;
    /// A key that types nothing by itself, such as an arrow; keys without a meaning to pages are ignored.
    void PressKey(Key key) override;
    void TypeText(std::string_view text) override;

    /// Delivers what the browser has sent, and returns the newest frame if one has come since the last call.
    /// Frames come only when the page changes, so whoever shows them keeps the last.
    std::optional<BrowserFrame> Pump() override;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    const std::string& Url() const override { return m_url; }
    const std::string& Title() const override { return m_title; }
    bool IsLoading() const override { return m_loading; }
    /// Until the browser is given up, after it has ended twice in a short while.
    bool IsAlive() const { return m_devTools != nullptr; }
    /// The browser's process, which leads a process group of its own; -1 while there is none.
    int BrowserId() const { return m_devTools ? m_devTools->ProcessId() : -1; }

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
