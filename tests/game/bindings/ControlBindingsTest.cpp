/*
 * Drives the game's own controls from scripts: virtual button, swipe, animated widgets, web page
 * and downloads. Each test creates its objects in Lua, lets steps pass so that input, tweens or
 * replies from a local server can arrive, and then asserts on globals that the script's callbacks
 * filled in. Tests with touches create an object with the input module first.
 */
#include "engine/graphics/resources/Image.h"
#include "engine/host/Screen.h"
#include "engine/input/Inject.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "support/HttpPeer.h"
#include "support/WebPages.h"
#include "support/game/BindingTest.h"

namespace Game {
namespace {

using ControlBindingsTest = Testing::BindingTest;

TEST_F(ControlBindingsTest, AScriptHearsAVirtualButtonAndASwipe) {
    SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
    // Button and swipe detector sit on the same object, so one finger serves both: it goes down
    // here and moves in the next chunk. Adding a function to an event keeps the handlers that are
    // already there.
    Run(R"(
        local SceneObject = Engine.SceneObject
        local root = SceneObject.New("Canvas")
        root:AddComponent(Engine.UI.Canvas)
        local pad = SceneObject.New("Pad", root.transform)
        pad:AddComponent(Engine.UI.Image)
        local button = pad:AddComponent(UI.VirtualButton)
        button.OnButtonDown = button.OnButtonDown + function(self, event) pressed = { self, event.position } end
        local swipes = pad:AddComponent(UI.DragDir)
        swipes.OnLeft = swipes.OnLeft + function(self) swiped = self end
        centre = button.rectTransform:GetScreenRect().center
        Engine.Inject.TouchDown(0, centre)
    )");
    Step();
    Run(R"(
        assert(pressed[1].isHold and pressed[2] == centre)
        Engine.Inject.TouchMove(0, centre - Engine.Vector2.New(40, 0))
    )");
    Step(2);
    // The finger has not been lifted. The swipe to the left is reported while it is still down,
    // and the detector has already left its dragging state.
    Run("assert(swiped.IsDrag == false)");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ControlBindingsTest, AScriptDrivesTheAnimatedWidgets) {
    // The text component holds the whole of the text as soon as the effect starts, although the
    // effect is given 0.2 seconds. The second rotation covers an object without a curve component
    // and a nil callback, and neither may log an error.
    Run(R"(
        local Util = Corvid.Lua.Util
        local line = Engine.SceneObject.New("Line")
        line:AddComponent(Engine.UI.Text)
        writer = line:AddComponent(TypeWriterEffect)
        writer.TotalTime = 0.2
        writer:StartEffect("Bite")
        assert(writer.m_text.text == "Bite" and Util.GetAutoDisableTime(line.transform) == 0)
        local reel = Engine.SceneObject.New("Reel")
        reel:AddComponent(CustomAnimationCurve)
        Util.RotateWithCustomCurve(reel.transform, Engine.Vector3.New(0, 0, 90), 0.1, Engine.RotateMode.Fast,
                                   function() turned = reel.transform.eulerAngles.z end)
        Util.RotateWithCustomCurve(line.transform, Engine.Vector3.New(0, 0, 90), 0.1, Engine.RotateMode.Fast, nil)
    )");
    Step(10);
    // The callback sets turned when the rotation ends. Had it not run, turned would be nil and the
    // subtraction would fail the test.
    Run("assert(math.abs(turned - 90) < 0.01, turned)");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ControlBindingsTest, AnAnimationProxyTakesAnAnimatorAddedAfterItWhenAScriptCallsItsCreation) {
    // The first Play comes before there is an animator and must leave the list alone. The script
    // then adds one and calls OnCreate, after which Play does hide the list. The second Play runs
    // under pcall so that an error from the missing controller does not end the chunk.
    Run(R"(
        local panel = Engine.SceneObject.New("Panel")
        local proxy = panel:AddComponent(UIAnimProxy)
        hidden = Engine.SceneObject.New("Hidden")
        proxy.needCloseList = { hidden }
        proxy:Play("Open")
        assert(hidden.activeSelf, "without an animator nothing happens")
        panel:AddComponent(Engine.Animator)
        proxy:OnCreate()
        -- The animator has no controller to play, but the proxy hides the list before it asks.
        pcall(proxy.Play, proxy, "Open")
        assert(not hidden.activeSelf)
    )");
}

TEST_F(ControlBindingsTest, AScriptOpensAPageAndDecidesWhetherItsCloseActionClosesIt) {
    Testing::HttpPeer peer;
    peer.Always(Testing::HttpPeer::Header("Content-Type", "text/html"));
    peer.Serve("/notice.html", Testing::kButtonsPage);
    SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
    // The address goes to Lua as a global, so that the next chunk can load it and a later one can
    // compare it with what the page reports.
    Run("url = '" + peer.Url("/notice.html") + "'");
    Run(R"(
        local root = Engine.SceneObject.New("Canvas")
        root:AddComponent(Engine.UI.Canvas)
        view = Engine.SceneObject.New("Page", root.transform):AddComponent(Engine.UI.WebView)
        view:SetFrame(Engine.Rect.New(0, 0, Engine.Screen.width, Engine.Screen.height))
        view.OnPageFinished = view.OnPageFinished + function(self, status, address) finished = { self, status, address } end
        asked = 0
        view.OnShouldClose = function(self) asked = asked + 1 return asked > 1 end
        view:Load(url)
        view:Show()
    )");
    // Turns a Lua condition into a bool: ErrorOf gives an empty text when the assertion passes. A
    // condition that raises an error also counts as false, so one written too early is simply
    // tried again.
    const auto holds = [&](const std::string& condition) {
        return ErrorOf("assert(" + condition + ")").empty();
    };
    // Loading takes an unknown number of steps, so the test waits for both the callback and the
    // title before it taps.
    ASSERT_TRUE(StepUntil([&] { return holds("finished ~= nil and view.title == 'Notice'"); }));
    Run("assert(finished[1] == view and finished[2] == 200 and finished[3] == url)");
    // The page's Close button, which calls window.close(): the first time the script says no.
    const Vector2 close{150, static_cast<float>(Screen::Height()) - 245};
    // OnShouldClose counts its calls and agrees from the second on: the first tap leaves the view
    // alive and the second one closes it.
    for (const int asked : {1, 2}) {
        Inject::Tap(close);
        ASSERT_TRUE(StepUntil([&] { return holds("asked == " + std::to_string(asked)); }));
        // One more step lets the view act on the answer before the test asks whether it is alive.
        Step();
        EXPECT_EQ(holds("view:IsAlive()"), asked == 1);
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ControlBindingsTest, AScriptGetsARemotePictureAndText) {
    Testing::HttpPeer peer;
    peer.Serve("/face.png", Engine::Image(4, 4, Color::White()).EncodePng());
    peer.Serve("/notice.txt", "Tight lines");
    Run("url, notice = '" + peer.Url("/face.png") + "', '" + peer.Url("/notice.txt") + "'");
    Run(R"(
        local loader = UI.AsyncImageDownload.Instance
        loader:GetImageAsync(url, function(result, sprite) got = { result, sprite } end)
        local texts = Engine.SceneObject.New("Texts"):AddComponent(UI.AsyncBufferDownload)
        texts:DownLoadBuffer(notice, function(result, text) read = text end)
    )");
    // The picture and the text may finish in either order, so the wait is for both. It has to be
    // an ASSERT, because the next chunk indexes got.
    ASSERT_TRUE(StepUntil([&] { return ErrorOf("assert(got ~= nil and read ~= nil)").empty(); }));
    // The cache must return the very sprite that the callback received, and the text download must
    // not add to the count.
    Run(R"(
        assert(got[1] == 1 and got[2].rect.width == 4 and read == "Tight lines")
        assert(UI.AsyncImageDownload.Instance:GetImageFromCache(url) == got[2])
        assert(UI.AsyncImageDownload.Instance:GetCacheCount() == 1)
    )");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Game
