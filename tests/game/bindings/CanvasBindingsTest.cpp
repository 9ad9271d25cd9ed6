/*
 * Builds a small canvas from a script, taps it and checks that the click, the press event and the
 * fade all arrive. Input and tweens advance only when the test steps, so the script first injects
 * the tap and later chunks look at the results. Those chunks can reach label and press because the
 * script leaves them global.
 */
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "support/game/BindingTest.h"

namespace Game {
namespace {

using CanvasBindingsTest = Testing::BindingTest;

TEST_F(CanvasBindingsTest, AScriptBuildsAScreenAndPlaysIt) {
    SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
    // The scaler's reference of 270 by 480 is drawn at twice its size, which the press position
    // checks later: 270 + 2 * 50 = 370 and 480 - 2 * 100 = 280.
    Run(R"(
        local UI, SceneObject = Engine.UI, Engine.SceneObject
        local root = SceneObject.New("Canvas")
        root:AddComponent(UI.Canvas)
        root:AddComponent(UI.CanvasScaler).referenceResolution = { x = 270, y = 480 }

        local cast = SceneObject.New("Cast", root.transform)
        cast:AddComponent(UI.Image).imageType = UI.ImageType.Filled
        cast.transform.anchoredPosition = Engine.Vector2.New(50, -100)
        label = SceneObject.New("text", cast.transform):AddComponent(UI.Text)
        local button = cast:AddComponent(UI.Button)
        button.onClick = button.onClick + function()
            label.text = "钓鱼"
            Engine.Tween.Fade(label, 0.25, 0.04)
        end
        cast:AddComponent(UI.EventTrigger):AddEntry(UI.EventTriggerType.PointerDown, function(event) press = event end)

        Engine.Inject.Tap(cast.transform:GetScreenRect().center)
    )");
    Step();
    Run("assert(Engine.Input.touches[1].phase == Engine.TouchPhase.Began)");
    // These steps cover the rest of the tap, the click it makes and the fade of 0.04 seconds that
    // the click starts.
    Step(10);
    // The press hits the label, which lies on the image, and still reaches the trigger on the
    // label's parent.
    Run(R"(
        assert(label.preferredWidth == 48 and label.color.a == 0.25)
        assert(press.position == Engine.Vector2.New(370, 280) and press.hit.object == label.gameObject)
    )");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Game
