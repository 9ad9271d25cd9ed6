#pragma once

#include "engine/web/WebSurface.h"
#include "game/platform/jni/JavaObject.h"

namespace Game {

/// A phone's own web view, which the application's activity lays over the game's picture where the view
/// stands. The activity must have the methods `void OpenWebView(String url)`, `void PlaceWebView(int x, int
/// y, int width, int height, boolean shown)`, in pixels from the top left, `void CloseWebView()` and `String
/// TakeWebViewEvents()`. That hands over what has happened to the page since it was last asked, a line each,
/// in order: the event's name and its values split by tabs, "started URL", "finished STATUS URL", "title
/// TEXT", "error CODE MESSAGE" for a page that cannot load, "close" for the page's own close action and
/// "crashed". It is asked once a frame, so no event is lost however many come together.
class JniWebSurface final : public Engine::WebSurface {
public:
    explicit JniWebSurface(JavaObject activity);
    ~JniWebSurface() override;

    void Load(std::string url) override;
    void Place(Engine::Rect screenPixels, bool shown) override;
    /// Hears the page's events. The system's view draws itself, so there is never a frame.
    std::optional<Engine::BrowserFrame> Pump() override;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    const std::string& Url() const override { return m_url; }
    const std::string& Title() const override { return m_title; }
    bool IsLoading() const override { return m_loading; }

private:
    void Hear(const std::string& event);

    JavaObject m_activity;
    bool m_opened = false;
    std::string m_url;
    std::string m_title;
    bool m_loading = false;
    int m_width = 1;
    int m_height = 1;
    std::optional<std::pair<Engine::Rect, bool>> m_placed;
};

} // namespace Game
