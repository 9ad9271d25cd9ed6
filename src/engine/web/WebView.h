#pragma once

#include "base/Delegate.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/web/WebPage.h"

namespace Engine {
class Texture2D;
}

namespace Engine::UI {

class Canvas;

/// A web page on the canvas. Its picture is the page's own, kept from the last frame that the page sent, and
/// the pointer and the keys that reach it go on to the page. The page has the rectangle's size in screen
/// pixels, and runs in a browser of its own, which starts with the first address and ends with the view; the
/// browser's profile lives under the data folder until then. Only http and https addresses open.
///
/// It stays hidden until it is shown. The page's own close action asks OnShouldClose, and a yes, or no
/// handler, destroys the view's object.
class WebView : public RawImage,
                public PointerDownHandler,
                public PointerUpHandler,
                public BeginDragHandler,
                public DragHandler,
                public ScrollHandler,
                public SelectHandler,
                public DeselectHandler {
public:
    static void Describe(TypeBuilder<WebView>& type);

    /// Throws ArgumentError for another kind of address, and IoError when the browser cannot start.
    void Load(const std::string& url);
    void Reload();

    /// Places the view over that part of the screen, in pixels from the bottom left, and stops following.
    void SetFrame(Rect screenPixels);
    /// Keeps the view over the rectangle, wherever it goes; an empty handle leaves the view where it is.
    void FollowRect(Handle<RectTransform> rect);

    /// With a fade, the view comes in over that many seconds.
    void Show(bool fade = false, float duration = 0.4f);
    void Hide();
    bool IsShown() const { return m_shown; }

    /// Empty before the first address.
    std::string Url() const { return m_page ? m_page->Url() : ""; }
    std::string Title() const { return m_page ? m_page->Title() : ""; }
    bool IsLoading() const { return m_page && m_page->IsLoading(); }
    /// The page's size in pixels, which follows the view's size on the screen.
    Vector2 PageSize() const;

    /// What the page shows, once it has shown anything.
    Handle<Texture2D> PageTexture() const { return m_pageTexture; }

    /// Until the page first shows itself, a ring of dots turns over the view's blank.
    bool showSpinnerWhileLoading = false;

    Base::Event<void(WebView& view, const std::string& url)> OnPageStarted;
    Base::Event<void(WebView& view, int status, const std::string& url)> OnPageFinished;
    Base::Event<void(WebView& view, int code, const std::string& message)> OnLoadingErrorReceived;
    /// The page's renderer ended; it opens again by itself.
    Base::Event<void(WebView& view)> OnContentProcessTerminated;
    Base::Delegate<bool(WebView& view)> OnShouldClose;

    /// The browser to start; tests and unusual installs change it.
    static std::filesystem::path& BrowserBinary();
    /// Makes what a view shows its page with, for a page of that size in pixels. Empty, as it is until a
    /// platform sets it, starts a browser of its own in that folder.
    using SurfaceMaker = std::function<std::shared_ptr<WebSurface>(const std::filesystem::path& folder,
                                                                   int width, int height)>;
    static SurfaceMaker& Surfaces();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    bool IsMeshStale() const override { return SpinnerTurns(); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool SpinnerTurns() const;
    void AddSpinner(UIMesh& mesh) const;
    void StartPage();
    void ShowFrame(BrowserFrame frame);
    void PassKeys();
    void AskToClose();
    Canvas* FindCanvas() const;
    std::optional<Rect> ScreenRect() const;
    /// A point of the screen in page pixels from the top left.
    std::optional<Vector2> PagePoint(Vector2 screenPoint) const;
    void SendMouse(WebSurface::MouseAction action, const PointerEvent& event);

    /// Shared so that a handler that destroys the view in the middle of a delivery leaves the page whole
    /// until the delivery ends.
    std::shared_ptr<WebSurface> m_page;
    Handle<Texture2D> m_pageTexture;
    Handle<RectTransform> m_follow;
    bool m_shown = false;
    bool m_selected = false;
    float m_fadeLeft = 0;
    float m_fadeDuration = 0;
};

} // namespace Engine::UI
