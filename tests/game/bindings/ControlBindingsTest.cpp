#include "engine/graphics/resources/Image.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "support/HttpPeer.h"
#include "support/game/BindingTest.h"

namespace Game {
namespace {

using ControlBindingsTest = Testing::BindingTest;

TEST_F(ControlBindingsTest, AScriptHearsAVirtualButtonAndASwipe) {
    SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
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
    Run("assert(swiped.IsDrag == false)");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ControlBindingsTest, AScriptDrivesTheAnimatedWidgets) {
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
    Run("assert(math.abs(turned - 90) < 0.01, turned)");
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
    ASSERT_TRUE(StepUntil([&] { return ErrorOf("assert(got ~= nil and read ~= nil)").empty(); }));
    Run(R"(
        assert(got[1] == 1 and got[2].rect.width == 4 and read == "Tight lines")
        assert(UI.AsyncImageDownload.Instance:GetImageFromCache(url) == got[2])
        assert(UI.AsyncImageDownload.Instance:GetCacheCount() == 1)
    )");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Game
