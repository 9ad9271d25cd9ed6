/*
 * Drives the script-facing components with functions that write down what reaches them. Most tests
 * fire events from C++ and compare the text that Lua functions gathered, so a wrong order shows as
 * well as a missing call. The long-press test gathers its text in a C++ string.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "game/script/components/CUIEventTrigger.h"
#include "game/script/components/LuaBehaviour.h"
#include "game/script/components/UILuaEvent.h"
#include "support/game/ScriptHostTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScriptComponents : public Testing::ScriptHostTest {
protected:
    ScriptComponents() {
        StartHost();
        // Reading an absent field of Panel yields a function that appends the field's name and a
        // space to story, so a call to Panel.Awake adds "Awake ".
        Run(R"(
            story = ""
            function Tell(what) return function() story = story .. what .. " " end end
            Panel = setmetatable({}, { __index = function(_, name) return Tell(name) end })
        )");
        Lua().Globals().Set("target", m_target);
    }

    std::string Story() { return Lua().Globals().Get<std::string>("story"); }

    Handle<SceneObject> m_target = SceneObject::Create("Target");
    UI::PointerEvent m_pointer;
};

TEST_F(ScriptComponents, ForwardAnObjectsLifeToTheTableOfItsName) {
    const auto panel = SceneObject::Create("Panel");
    panel->AddComponent<UI::RectTransform>();
    panel->AddComponent<LuaBehaviour>();
    Run("assert(Panel.transform == Panel.gameObject.transform and Panel.script.transform == "
        "Panel.transform)");
    Step();
    panel->SendMessage("OnClickEvent", m_target);
    DestroyImmediate(panel);
    EXPECT_EQ(Story(), "Awake OnEnable Start OnClick OnDisable OnDestroy ");

    SceneObject::Create("Panel")->AddComponent<LuaBehaviour>();
    // A plain read would get a recording function from __index, so rawget is needed to see that
    // the destroyed panel's transform is gone.
    Run("assert(rawget(Panel, 'transform') == nil)");
    m_target->AddComponent<LuaBehaviour>();
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Lua table Target not exists")));
}

TEST_F(ScriptComponents, DetachTheFunctionsThatTheyRelease) {
    const auto button = m_target->AddComponent<UI::Button>();
    const auto behaviour = SceneObject::Create("Panel")->AddComponent<LuaBehaviour>();
    // Adding the LuaBehaviour can already write to story, so it starts afresh here. A second click
    // function for the same object raises until RemoveClick has taken out the first.
    Run(R"(
        local script = Panel.script
        story = ""
        script:AddClick(target, Tell("removed"))
        assert(not pcall(script.AddClick, script, target, Tell("second")))
        script:RemoveClick(target)
        script:AddClick(target, function(clicked) Tell(clicked.name)() end)
        for _, event in ipairs { "click", "drag", "press" } do script:AddEventListener(target, Tell(event), event) end
        script:AddEventListener(target, function(data) Tell(data.pointerId)() end, Engine.UI.EventTriggerType.PointerDown)
    )");
    const auto trigger = m_target->GetComponent<UI::EventTrigger>();
    button->Press();
    trigger->OnPointerDown(m_pointer);
    trigger->OnDrag(m_pointer);
    trigger->OnPointerClick(m_pointer);
    EXPECT_EQ(Story(), "Target 0 drag click ");

    trigger->AddEntry(UI::EventTriggerType::Drag, [](const auto&) {});
    // The script's functions go from the button and the trigger, while one entry, matching the one
    // added from C++, stays until RemoveEventListener clears the object.
    behaviour->ClearClick();
    EXPECT_TRUE(button->onClick.Empty());
    EXPECT_EQ(trigger->EntryCount(), 1);
    behaviour->RemoveEventListener(m_target);
    EXPECT_EQ(trigger->EntryCount(), 0);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(ScriptComponents, PassOnTheEditsOfAnInputField) {
    const auto events = m_target->AddComponent<UILuaEvent>();
    Run("function Typed(text) story = story .. text end");
    events->InputOnValueChange(Lua().GetFunction("Typed"));
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Can not find \"input\" script")));

    const auto field = m_target->AddComponent<UI::InputField>();
    events->InputOnValueChange(Lua().GetFunction("Typed"));
    field->SetText("pike");
    events->Release();
    field->SetText("perch");
    EXPECT_EQ(Story(), "pike");
}

TEST_F(ScriptComponents, TellClicksFromLongPresses) {
    const auto trigger = CUIEventTrigger::Get(*m_target);
    std::string heard;
    // Holds the pointer down for two frames that share the given time, then runs two more so that
    // a report after the release still counts. Emptying heard readies it for the next press.
    const auto press = [&](double seconds) {
        trigger->OnPointerDown(m_pointer);
        Step(2, seconds / 2);
        trigger->OnPointerUp(m_pointer);
        Step(2);
        return std::exchange(heard, "");
    };
    trigger->OnEventClick = [&](auto) { heard += "click"; };
    EXPECT_EQ(press(0.6), "click");

    // A listener for presses changes what a long hold means: 0.6 s was a click before and is now a
    // begin and an end. At 0.2 s the hold is too long for a click but is over before a begin is
    // reported.
    trigger->OnEventPressed = [&](bool begins, auto) { heard += begins ? "begin " : "end"; };
    EXPECT_EQ(press(0.1), "click");
    EXPECT_EQ(press(0.2), "end");
    EXPECT_EQ(press(0.6), "begin end");
}

} // namespace
} // namespace Game
