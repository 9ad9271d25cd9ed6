/*
 * Puts a web page on the canvas as a textured image and hands the pointer and keys back to it. The
 * first Load makes the surface and joins its events to the view's own; each update then pumps it,
 * which delivers those events and may yield a frame to upload into the texture. Late update moves
 * the view after a followed rectangle and tells the page its place on the screen. Input reaches
 * the page in its own pixels through PagePoint, and keys go there only while the view is selected.
 * Handlers may destroy the view during a delivery, so the code after them checks again what is
 * left.
 */
#include "engine/web/WebView.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/assets/Asset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

#include <csignal>
#include <unistd.h>

namespace Engine::UI {
namespace {

const RegisterType<WebView, RawImage> registered("WebView");

/// Mouse wheel notches to page pixels.
constexpr float kPixelsPerNotch = 100;

std::filesystem::path BrowsersFolder() {
    return Application::DataFolder() / "WebView";
}

/// The folders of browsers that a killed program left behind: each is named for the process that made it.
void RemoveLeftovers() {
    // With an error code, a folder that does not exist yet gives an empty listing instead of an
    // exception.
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(BrowsersFolder(), failed)) {
        const std::string name = entry.path().filename().string();
        // Reading stops at the dash, so "4312-2" gives 4312; a name that starts with no number
        // gives 0 and its folder is kept.
        const int owner = std::atoi(name.c_str());
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means that
        // it is gone: a refusal for lack of rights comes from a living process, whose folder must
        // stay.
        if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), failed);
    }
}

std::filesystem::path NewBrowserFolder() {
    static int made = 0;
    // Leftovers are looked for once, before this process makes its first folder. The count then
    // keeps its folders apart, as in "4312-1" and "4312-2".
    if (made == 0)
        RemoveLeftovers();
    return BrowsersFolder() / Base::Format("{0}-{1}", getpid(), ++made);
}

WebSurface::MouseButton ButtonOf(PointerButton button) {
    switch (button) {
    case PointerButton::Left:
        return WebSurface::MouseButton::Left;
    case PointerButton::Right:
        return WebSurface::MouseButton::Right;
    case PointerButton::Middle:
        return WebSurface::MouseButton::Middle;
    }
    return WebSurface::MouseButton::None;
}

} // namespace

void WebView::Describe(TypeBuilder<WebView>& type) {
    type.Field<&WebView::showSpinnerWhileLoading>("showSpinnerWhileLoading");
}

std::filesystem::path& WebView::BrowserBinary() {
    static std::filesystem::path binary = BrowserLaunch::kDefaultBinary;
    return binary;
}

void WebView::Load(const std::string& url) {
    // Checked before the page is made, so that a refused address starts no browser.
    if (!WebSurface::IsWebAddress(url))
        throw Base::ArgumentError("the web view opens only http and https addresses");
    if (!m_page)
        StartPage();
    m_page->Load(url);
}

void WebView::Reload() {
    if (m_page && !m_page->Url().empty())
        m_page->Load(m_page->Url());
}

WebView::SurfaceMaker& WebView::Surfaces() {
    // Handed out by reference, so a platform sets its maker by assigning to the result; views that
    // already have a page keep it.
    static SurfaceMaker maker;
    return maker;
}

void WebView::StartPage() {
    const Vector2 size = PageSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    if (Surfaces()) {
        m_page = Surfaces()(NewBrowserFolder(), width, height);
    } else {
        WebPage::Options options;
        options.launch.binary = BrowserBinary();
        options.launch.folder = NewBrowserFolder();
        options.width = width;
        options.height = height;
        m_page = std::make_shared<WebPage>(std::move(options));
    }
    // Joined before Load passes on the first address, so the view hears of that page from its
    // start.
    m_page->PageStarted += [this](const std::string& url) { OnPageStarted(*this, url); };
    m_page->PageFinished +=
        [this](int status, const std::string& url) { OnPageFinished(*this, status, url); };
    m_page->LoadError +=
        [this](int code, const std::string& message) { OnLoadingErrorReceived(*this, code, message); };
    m_page->ContentProcessTerminated += [this] { OnContentProcessTerminated(*this); };
    m_page->CloseRequested += [this] { AskToClose(); };
}

void WebView::AskToClose() {
    // OnShouldClose may destroy the view itself. The handle is then empty, and Owner is not
    // touched again.
    const Handle<WebView> self(*this);
    const bool close = OnShouldClose ? OnShouldClose(*this) : true;
    if (close && self)
        Destroy(Handle<SceneObject>(Owner()));
}

void WebView::SetFrame(Rect screenPixels) {
    // Dropped even when the view cannot be placed below; OnLateUpdate, which also comes through
    // here, puts its rectangle back afterwards.
    m_follow = {};
    Canvas* canvas = FindCanvas();
    SceneObject* parent = Owner().Parent();
    if (!canvas || !parent)
        return;
    const std::optional<Vector2> min = canvas->ScreenToLocal(parent->GetTransform(), screenPixels.Min());
    const std::optional<Vector2> max = canvas->ScreenToLocal(parent->GetTransform(), screenPixels.Max());
    if (!min || !max)
        return;
    const RectTransform* parentRect = RectTransform::On(*parent);
    // Offsets count from the parent's lower left corner, local points from its own origin. With a
    // parent whose rectangle starts at (-400, -300), the local point (-300, -200) becomes the
    // offset (100, 100).
    const Vector2 origin = parentRect ? parentRect->GetRect().Min() : Vector2{};
    RectTransform& rect = GetRectTransform();
    // With both anchors in one corner the offsets are the view's two corners themselves, whatever
    // the parent's size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetOffsetMin(*min - origin);
    rect.SetOffsetMax(*max - origin);
}

void WebView::FollowRect(Handle<RectTransform> rect) {
    m_follow = std::move(rect);
}

void WebView::Show(bool fade, float duration) {
    m_shown = true;
    raycastTarget = true;
    // A negative duration counts as no fade. Time left above zero therefore implies a duration
    // above zero, which OnUpdate divides by.
    m_fadeDuration = fade ? std::max(duration, 0.0f) : 0;
    m_fadeLeft = m_fadeDuration;
    SetColor(GetColor().WithAlpha(m_fadeLeft > 0 ? 0 : 1));
    SetVerticesDirty();
}

void WebView::Hide() {
    m_shown = false;
    // The page is kept and still pumped; only its picture and its hits by the pointer stop, so
    // Show brings it back as it stands.
    raycastTarget = false;
    SetVerticesDirty();
}

Vector2 WebView::PageSize() const {
    const std::optional<Rect> area = ScreenRect();
    // Keeps to the sides that WebPage accepts: 799.6 becomes 800, and a flattened rectangle still
    // gives 1.
    const auto side = [](float pixels) { return std::clamp(std::round(pixels), 1.0f, 16384.0f); };
    return area ? Vector2{side(area->width), side(area->height)} : Vector2{1, 1};
}

Canvas* WebView::FindCanvas() const {
    const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    return canvas ? &*canvas : nullptr;
}

std::optional<Rect> WebView::ScreenRect() const {
    Canvas* canvas = FindCanvas();
    if (!canvas)
        return std::nullopt;
    const auto corners = GetRectTransform().WorldCorners();
    // Corners 0 and 2 lie opposite each other; taking the smaller and larger of each coordinate
    // keeps the rectangle upright when a transform mirrors it.
    const Vector2 a = canvas->WorldToScreen(corners[0]);
    const Vector2 b = canvas->WorldToScreen(corners[2]);
    return Rect::FromCorners(Vector2::Min(a, b), Vector2::Max(a, b));
}

std::optional<Vector2> WebView::PagePoint(Vector2 screenPoint) const {
    Canvas* canvas = FindCanvas();
    if (!canvas || !m_page)
        return std::nullopt;
    const std::optional<Vector2> local = canvas->ScreenToLocal(GetTransform(), screenPoint);
    const Rect rect = GetRectTransform().GetRect();
    if (!local || rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    // Local y grows upwards and page y downwards, so y is measured from the top edge. In a
    // rectangle at (-200, -150) of 400 by 300 with a page of 800 by 600, the local point (0, 75)
    // lands at (400, 150). Points outside are not cut off, so a drag may leave the page.
    return Vector2{(local->x - rect.x) / rect.width * static_cast<float>(m_page->Width()),
                   (rect.y + rect.height - local->y) / rect.height * static_cast<float>(m_page->Height())};
}

void WebView::OnUpdate() {
    // This copy keeps the page alive through Pump when a handler destroys the view and OnDestroy
    // lets go of m_page; hence m_page is asked again below.
    const std::shared_ptr<WebSurface> page = m_page;
    if (!page)
        return;
    std::optional<BrowserFrame> frame = page->Pump();
    if (frame && m_page)
        ShowFrame(std::move(*frame));
    if (m_page && m_selected)
        PassKeys();
    if (m_fadeLeft > 0) {
        // Unscaled time lets the fade run on while the game is paused. With 0.1 of 0.4 seconds
        // left, alpha is 0.75.
        m_fadeLeft = std::max(0.0f, m_fadeLeft - Time::UnscaledDelta());
        SetColor(GetColor().WithAlpha(1 - m_fadeLeft / m_fadeDuration));
    }
}

void WebView::OnLateUpdate() {
    if (m_follow) {
        // A rectangle that has left every canvas has no place on the screen: the view stays where it was.
        if (const Handle<Canvas> canvas = m_follow->Owner().GetComponentInParent<Canvas>()) {
            const auto corners = m_follow->WorldCorners();
            const Vector2 a = canvas->WorldToScreen(corners[0]);
            const Vector2 b = canvas->WorldToScreen(corners[2]);
            // SetFrame ends the following, so the handle is saved and restored around it.
            const Handle<RectTransform> follow = m_follow;
            SetFrame(Rect::FromCorners(Vector2::Min(a, b), Vector2::Max(a, b)));
            m_follow = follow;
        }
    }
    // Told on every late update, after any following, so the page takes up a new size or a hidden
    // state without further calls.
    if (m_page)
        if (const std::optional<Rect> area = ScreenRect())
            m_page->Place(*area, m_shown);
}

void WebView::ShowFrame(BrowserFrame frame) {
    // The texture is replaced only when the frame's size changes; otherwise new pixels go into the
    // one that the image already draws.
    if (!m_pageTexture || m_pageTexture->Width() != frame.width || m_pageTexture->Height() != frame.height) {
        m_pageTexture = Asset::Create<Texture2D>(frame.width, frame.height);
        texture = m_pageTexture;
        SetAllDirty();
    }
    m_pageTexture->LoadRawData(std::move(frame.pixels));
}

void WebView::PassKeys() {
    for (const Input::Keystroke& keystroke : Input::Keystrokes()) {
        // A keystroke goes on either as text or as a key, not as both, or a letter could reach the
        // page twice.
        if (!keystroke.text.empty())
            m_page->TypeText(keystroke.text);
        else
            m_page->PressKey(keystroke.key);
    }
}

void WebView::OnPopulateMesh(UIMesh& mesh) {
    if (!m_shown)
        return;
    RawImage::OnPopulateMesh(mesh);
    if (SpinnerTurns())
        AddSpinner(mesh);
}

bool WebView::SpinnerTurns() const {
    // The texture stays once the first frame has come, so later loads show the old picture and no
    // spinner.
    return m_shown && showSpinnerWhileLoading && !m_pageTexture && IsLoading();
}

void WebView::AddSpinner(UIMesh& mesh) const {
    constexpr int kDots = 8;
    constexpr float kTurnsPerSecond = 1;
    const Rect area = GetRectTransform().GetRect();
    const float radius = std::min(area.width, area.height) * 0.05f;
    const float dot = radius * 0.4f;
    // The brightest dot's number, 0 to 7: at 2.3 seconds, 0.3 of a turn times 8 is 2.4, so dot 2.
    const int lead = static_cast<int>(std::fmod(Time::UnscaledNow() * kTurnsPerSecond, 1.0) * kDots);
    for (int i = 0; i < kDots; ++i) {
        const float angle = 2 * Math::kPi * static_cast<float>(i) / kDots;
        const Vector2 centre = area.Center() + Vector2{std::sin(angle), std::cos(angle)} * radius;
        // How far the dot trails the lead; adding kDots keeps the remainder from going negative.
        // With lead 2, dot 1 gives 1/8 and is nearly opaque, while dot 3 gives 7/8 and is the
        // faintest.
        const float fade = static_cast<float>((lead - i + kDots) % kDots) / kDots;
        mesh.AddQuad({centre.x - dot / 2, centre.y - dot / 2, dot, dot}, {0, 0, 1, 1},
                     Color{0.3f, 0.3f, 0.3f, 1 - fade * 0.85f});
    }
}

void WebView::SendMouse(WebSurface::MouseAction action, const PointerEvent& event) {
    if (const std::optional<Vector2> point = PagePoint(event.position))
        m_page->Mouse(action, point->x, point->y, ButtonOf(event.button), std::max(event.clickCount, 1));
}

void WebView::OnPointerDown(PointerEvent& event) {
    if (!m_page)
        return;
    // Selection brings OnSelect, and with it the keys, to this view.
    if (const Handle<EventSystem> system = EventSystem::Current())
        system->SetSelected(Handle<SceneObject>(Owner()));
    // The page gets the pointer's position before the press, as no moves are sent while the
    // pointer merely hovers.
    SendMouse(WebSurface::MouseAction::Moved, event);
    SendMouse(WebSurface::MouseAction::Pressed, event);
    event.used = true;
}

void WebView::OnPointerUp(PointerEvent& event) {
    if (m_page)
        SendMouse(WebSurface::MouseAction::Released, event);
}

void WebView::OnBeginDrag(PointerEvent& event) {
    OnDrag(event);
}

void WebView::OnDrag(PointerEvent& event) {
    if (m_page)
        SendMouse(WebSurface::MouseAction::Moved, event);
}

void WebView::OnScroll(PointerEvent& event) {
    if (!m_page)
        return;
    // The vertical sign turns because page offsets grow downwards: one notch of +1 becomes -100
    // page pixels.
    if (const std::optional<Vector2> point = PagePoint(event.position))
        m_page->Wheel(point->x, point->y, event.scrollDelta.x * kPixelsPerNotch,
                      -event.scrollDelta.y * kPixelsPerNotch);
}

void WebView::OnSelect(EventData&) {
    m_selected = true;
    Input::SetTextEntryWanted(true);
}

void WebView::OnDeselect(EventData&) {
    m_selected = false;
    Input::SetTextEntryWanted(false);
}

void WebView::OnDestroy() {
    // Only a selected view gives up text entry; otherwise its end would take the keyboard from
    // whatever is selected now.
    if (m_selected)
        Input::SetTextEntryWanted(false);
    m_page.reset();
    m_pageTexture = {};
    texture = {};
    RawImage::OnDestroy();
}

} // namespace Engine::UI
