/*
 * Opens, clicks and closes pages of a local HTTP peer in a web view panel, and places one bare
 * view without a page. The fixture builds the panel inactive, wires its close button and then
 * activates it, so a test starts with an empty panel and opens the page itself. Loading takes many
 * frames, so the tests wait with StepUntil for a pixel or a title. A handle turns false once its
 * object is destroyed, which is how closing is seen.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/input/Inject.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "game/ui/web/CustomWebView.h"
#include "support/HttpPeer.h"
#include "support/WebPages.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

class WebViewTest : public Testing::CanvasTest {
protected:
    WebViewTest() {
        m_peer.Always(Testing::HttpPeer::Header("Content-Type", "text/html"));
        m_peer.Serve("/notice.html", Testing::kButtonsPage);
        m_peer.Serve("/other.html", "<!DOCTYPE html><title>Other</title><body style='background: #208040'>");
        SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();

        m_panelObject = SceneObject::Create("Panel", m_canvas->GetTransform());
        m_panelObject->SetActive(false);
        UI::RectTransform& area = UI::RectTransform::Of(*m_panelObject);
        // Anchors at opposite corners and no size of its own stretch the panel over the whole
        // canvas, hence the page size of 400 by 300 expected below.
        area.SetAnchorMin({0, 0});
        area.SetAnchorMax({1, 1});
        area.SetSizeDelta({0, 0});
        // The button fills the top right corner, 360 to 400 by 260 to 300, as y counts up from the
        // bottom.
        m_close = Add<UI::Image>({360, 260, 40, 40}, Handle<Component>(m_panelObject->GetTransform()))
                      ->Owner()
                      .AddComponent<UI::Button>();
        m_panel = m_panelObject->AddComponent<CustomWebView>();
        m_panel->closeButton = m_close;
        m_panelObject->AddComponent<UI::Canvas>();
        m_panelObject->SetActive(true);
        Step();
    }

    // Allows 0.1 on each channel and ignores alpha. The two page colours #204080 and #208040 lie
    // 0.25 apart in both green and blue, so one cannot pass for the other.
    static bool Near(Color shown, Color colour) {
        return std::abs(shown.r - colour.r) < 0.1f && std::abs(shown.g - colour.g) < 0.1f &&
               std::abs(shown.b - colour.b) < 0.1f;
    }

    /// The page's colour at a point of the screen, once the view shows anything.
    bool Shows(Color colour, int x, int y) {
        return m_panel && m_panel->webView && m_panel->webView->PageTexture() &&
               Near(m_panel->webView->PageTexture()->GetPixel(x, y), colour);
    }

    // The end of loading is not taken as enough: the pixel near the right edge must have turned
    // the page's blue as well.
    bool Loaded() { return m_panel->webView && !m_panel->webView->IsLoading() && Shows(kBlue, 390, 150); }

    void Click(Vector2 position) {
        Inject::Tap(position);
        Step(3);
    }

    static constexpr Color kBlue{0x20 / 255.0f, 0x40 / 255.0f, 0x80 / 255.0f, 1};

    Testing::HttpPeer m_peer;
    Handle<SceneObject> m_panelObject;
    Handle<UI::Button> m_close;
    Handle<CustomWebView> m_panel;
};

TEST_F(WebViewTest, ShowsThePageAboveTheOtherPanelsAndReplacesItsWebViewForAnotherPage) {
    m_panel->OpenUrl(m_peer.Url("/notice.html"));
    const Handle<UI::Canvas> canvas = m_panelObject->GetComponent<UI::Canvas>();
    EXPECT_EQ(canvas->sortingLayerName, "Popup");
    EXPECT_EQ(canvas->sortingOrder, 1000);
    // The browser is still starting: a ring of grey dots turns on the blank, one of them above the centre.
    const Color dot = Graphics::CaptureScreen().At(200, 165);
    EXPECT_LT(dot.r, 0.95f);
    ASSERT_TRUE(StepUntil([&] { return Loaded(); }));
    // The screen shows what the page does: blue beside the white text.
    const Image screen = Graphics::CaptureScreen();
    EXPECT_TRUE(Near(screen.At(390, 150), kBlue)) << screen.At(390, 150).r;
    EXPECT_EQ(m_panel->webView->PageSize(), Vector2(400, 300));
    EXPECT_EQ(m_panel->webView->Title(), "Notice");

    m_panel->OpenUrl(m_peer.Url("/other.html"));
    ASSERT_TRUE(StepUntil([&] { return Shows({0x20 / 255.0f, 0x80 / 255.0f, 0x40 / 255.0f, 1}, 200, 150); }));
    // Handles of destroyed views count as false and are not added, so a total of 1 means that the
    // first page's view is gone.
    int views = 0;
    for (const Handle<UI::WebView>& view : m_panelObject->GetComponentsInChildren<UI::WebView>())
        views += view ? 1 : 0;
    EXPECT_EQ(views, 1);
    EXPECT_EQ(m_panel->webView->Url(), m_peer.Url("/other.html"));
    EXPECT_THROW(m_panel->OpenUrl("file:///etc/passwd"), ArgumentError);
}

TEST_F(WebViewTest, AClickOnThePageRunsItsScript) {
    m_panel->OpenUrl(m_peer.Url("/notice.html"));
    ASSERT_TRUE(StepUntil([&] { return Loaded(); }));
    // Page coordinates count down from the top and taps up from the bottom, so a spot 175 down the
    // page is tapped at 300 - 175 = 125.
    Click({150, 300 - 175});
    ASSERT_TRUE(StepUntil([&] { return m_panel->webView->Title() == "clicked"; }));
    EXPECT_TRUE(StepUntil([&] { return Shows({0xc0 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1}, 390, 150); }));
}

TEST_F(WebViewTest, ThePagesCloseActionAndTheCloseButtonBothDestroyThePanel) {
    for (const bool byPage : {true, false}) {
        // The first round destroys the fixture's panel, so the second builds a bare one without a
        // close button and calls the close method directly.
        if (!m_panel) {
            m_panelObject = SceneObject::Create("Panel", m_canvas->GetTransform());
            m_panel = m_panelObject->AddComponent<CustomWebView>();
        }
        m_panel->OpenUrl(m_peer.Url("/notice.html"));
        ASSERT_TRUE(StepUntil([&] { return Loaded(); }));
        // Copied because the panel dies with its object, after which its webView member can no
        // longer be reached.
        const Handle<UI::WebView> view = m_panel->webView;
        if (byPage)
            Click({150, 300 - 245});
        else
            m_panel->OnCloseClicked();
        EXPECT_TRUE(StepUntil([&] { return !m_panelObject && !view; })) << byPage;
    }
}

TEST_F(WebViewTest, TheCloseButtonClosesThePanel) {
    m_panel->OpenUrl(m_peer.Url("/notice.html"));
    // The page is not awaited, so the button, tapped at its centre, has to work while the load is
    // still going on.
    Click({380, 280});
    EXPECT_FALSE(m_panelObject);
}

TEST_F(WebViewTest, ScriptsOpenAndCloseThePanelByMessage) {
    EXPECT_TRUE(m_panelObject->SendMessage("OpenUrl", Value(m_peer.Url("/notice.html"))));
    ASSERT_TRUE(StepUntil([&] { return Loaded(); }));
    const Handle<UI::WebView> view = m_panel->webView;
    EXPECT_TRUE(m_panelObject->SendMessage("OnCloseClicked"));
    EXPECT_TRUE(StepUntil([&] { return !m_panelObject && !view; }));

    // An address that is no web page closes the panel rather than leave it empty, and says why.
    m_panelObject = SceneObject::Create("Panel", m_canvas->GetTransform());
    m_panel = m_panelObject->AddComponent<CustomWebView>();
    // Called directly, OpenUrl throws for such an address; sent as a message, the refusal ends in
    // the log. The view is missing at once, and the panel object is expected to be gone after the
    // next step.
    m_panelObject->SendMessage("OpenUrl", Value("file:///etc/passwd"));
    EXPECT_FALSE(m_panel->webView);
    EXPECT_TRUE(
        m_log.Contains("Panel cannot show the page: the web view opens only http and https addresses"));
    Step();
    EXPECT_FALSE(m_panelObject);
}

TEST_F(WebViewTest, AViewWhoseRectangleLeavesEveryCanvasKeepsItsLastPlace) {
    const auto area = Add<UI::Image>({100, 50, 200, 100});
    const auto view = SceneObject::Create("View", m_canvas->GetTransform())->AddComponent<UI::WebView>();
    view->FollowRect(Handle<UI::RectTransform>(area->GetRectTransform()));
    Step();
    const UI::RectTransform& placed = view->GetRectTransform();
    EXPECT_EQ(placed.OffsetMin(), Vector2(100, 50));
    EXPECT_EQ(placed.OffsetMax(), Vector2(300, 150));

    // Without a parent the area lies in no canvas. The view must log no error and stay at (100,
    // 50) to (300, 150), the rectangle it took while the area still had one.
    area->GetTransform().SetParent(nullptr);
    Step(3);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
    EXPECT_EQ(placed.OffsetMin(), Vector2(100, 50));
    EXPECT_EQ(placed.OffsetMax(), Vector2(300, 150));
}

} // namespace
} // namespace Game
