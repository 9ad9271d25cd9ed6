/*
 * Runs the automation server's commands against a small canvas of known layout. Most tests hand
 * JSON text straight to the request handler through Call and ErrorOf, which both go by way of
 * Reply; the last ones use the real sockets for pushed lines and shutdown. Rectangles in the
 * engine count pixels from the bottom left, while the commands answer in fractions of the screen
 * counted from the top left, so the expected heights are one minus the engine's. Static settings
 * that a test may change are put back by the fixture's destructor.
 */
#include "base/crypto/Base64.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "engine/input/Inject.h"
#include "engine/scene/types/RegisterType.h"
#include "game/tools/automation/LocatorPath.h"
#include "game/tools/automation/TellisGlobalVariables.h"
#include "game/tools/automation/TellisManager.h"
#include "game/tools/automation/TellisUtil.h"
#include "support/engine/RenderTest.h"
#include "support/game/AutomationLink.h"

namespace Game::Tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Expects a list of x and y as the commands return it; the tolerance is in the same unit as the
// pair, mostly a fraction of the screen.
bool Near(const Value& pair, float x, float y, float tolerance = 1e-4f) {
    return std::abs(pair.AsList()[0].AsFloat() - x) < tolerance &&
           std::abs(pair.AsList()[1].AsFloat() - y) < tolerance;
}

/// Keeps where the last click reached it, in pixels from the bottom left.
struct Touched : Behaviour, UI::PointerClickHandler {
    void OnPointerClick(UI::PointerEvent& event) override { where = event.position; }
    // Starts outside the screen, so a touch that never arrived cannot pass for one at the corner.
    Vector2 where{-1, -1};
};
// Being a constant at namespace scope, it registers the type before the tests run.
const RegisterType<Touched, Behaviour> registered("Touched");

/// The bounds of the red pixels in the picture, in pixels from the bottom left.
Rect RedBounds(const Image& picture) {
    // Starts inside out, so that the first red pixel sets both corners. With no red pixel the
    // bounds stay infinite and no comparison can hold.
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color color = picture.At(x, y);
            if (color.r > 0.5f && color.g < 0.3f && color.b < 0.3f) {
                min = Vector2::Min(min, {float(x), float(y)});
                // A pixel covers a whole square: a single red one at (3, 4) gives 3 to 4 by 4 to
                // 5.
                max = Vector2::Max(max, {float(x + 1), float(y + 1)});
            }
        }
    }
    return Rect::FromCorners(min, max);
}

/// An overlay canvas "UICanvas" of 400 by 300 pixels with the automation server on it:
///
///     UICanvas > Default > BattlePanel (button, red image)  > Label "甲"
///                        > BattlePanel                      > Label "乙"
///              > Other   > Label "丙", Hidden (inactive) > Label
class AutomationCommands : public Testing::EngineTest {
protected:
    AutomationCommands() {
        Screen::SetResolution(400, 300, false);
        SceneObject::Create("UICamera_Front")->AddComponent<Camera>();
        m_canvas = SceneObject::Create("UICanvas");
        m_canvas->AddComponent<UI::Canvas>();
        const auto preset = Add("Default", *m_canvas, {0, 0, 400, 300});
        // Spans 100 to 300 by 100 to 200, with its centre at (200, 150), the middle of the screen.
        m_panel = Add("BattlePanel", *preset, {100, 100, 200, 100});
        m_panel->AddComponent<UI::Image>()->SetColor({1, 0, 0});
        m_button = m_panel->AddComponent<UI::Button>();
        m_button->onClick += [this] { ++m_clicks; };
        AddLabel(*m_panel, "甲");
        // A sibling of the same name but without a button or an image, to tell lookups that take
        // the first match from those that take each one.
        AddLabel(*Add("BattlePanel", *preset, {0, 0, 50, 50}), "乙");
        const auto other = Add("Other", *m_canvas, {0, 0, 400, 300});
        AddLabel(*other, "丙");
        const auto hidden = Add("Hidden", *other, {0, 0, 10, 10});
        AddLabel(*hidden, "丁");
        // Switched off last; lookups by the commands must then pass it over.
        hidden->SetActive(false);

        TellisUtil::port = 0;
        TellisUtil::Init();
        Step();
    }

    ~AutomationCommands() override {
        TellisUtil::Release();
        TellisUtil::port = 5001;
        // One test sets this static to 0.75, and the bots in later tests would read it.
        TellisGlobalVariables::tension = 0.9f;
    }

    static Handle<SceneObject> Add(std::string name, SceneObject& parent, Rect area) {
        const auto object = SceneObject::Create(std::move(name), parent.GetTransform());
        UI::RectTransform& rect = UI::RectTransform::Of(*object);
        // With both anchors in the parent's bottom left corner, the offsets below are plain pixel
        // distances from there.
        rect.SetAnchorMin({});
        rect.SetAnchorMax({});
        rect.SetOffsetMin(area.Min());
        rect.SetOffsetMax(area.Max());
        return object;
    }

    static void AddLabel(SceneObject& parent, std::string text) {
        Add("Label", parent, {0, 0, 10, 10})->AddComponent<UI::Text>()->SetText(std::move(text));
    }

    /// The reply's result; fails the test on an error reply.
    Value Call(std::string_view method, std::string_view params) {
        const Value reply = Reply(method, params);
        EXPECT_EQ(reply.Find("error"), nullptr) << method << " " << params << ": " << ToJson(reply);
        // On an error reply the test is already marked as failed, and an empty value is returned
        // instead of a result.
        return reply.MemberOr("result", {});
    }

    std::string ErrorOf(std::string_view method, std::string_view params) {
        const Value reply = Reply(method, params);
        const Value* error = reply.Find("error");
        // Empty when the call succeeded, so a test that expects some error text fails then.
        return error ? error->Member("message").AsString() : "";
    }

    Value Reply(std::string_view method, std::string_view params) {
        // The parameters are pasted in as they are and must be valid JSON already.
        const std::string request =
            "{\"method\":\"" + std::string(method) + "\",\"params\":" + std::string(params) + ",\"id\":1}";
        // Handled at once on the test's thread, without a socket. The request has an id, so there
        // is a reply to read.
        return ParseJson(*TellisUtil::tellisMgr->Rpc().HandleMessage(request));
    }

    Handle<SceneObject> m_canvas;
    Handle<SceneObject> m_panel;
    Handle<UI::Button> m_button;
    int m_clicks = 0;
};

TEST_F(AutomationCommands, LocatesByChildPathDescendantPathAndInstanceId) {
    // The result has one list per query. Both panels match the first path, and a path that leads
    // nowhere gives an empty list and not an error.
    EXPECT_EQ(
        ToJson(Call("GetName", R"([[{"locator":"UICanvas>Default>BattlePanel"},{"locator":"Nowhere>A"}]])")),
        R"([["BattlePanel","BattlePanel"],[]])");
    // An empty name stands for any child on that one level. UICanvas>>Label thus finds 丙 under
    // Other but not the labels under the panels, which lie one level deeper.
    EXPECT_EQ(
        ToJson(Call("GetText", R"([[{"locator":"UICanvas>>Label"},{"locator":"UICanvas>Default>>"}]])")),
        R"([["丙"],["甲","乙"]])");
    // An offspring path may skip levels, here Default, and stops at the first match: 甲 without 乙.
    EXPECT_EQ(ToJson(Call("GetText", R"([[{"offspring_locator":"UICanvas>BattlePanel>Label"}]])")),
              R"([["甲"]])");
    // An inactive object and a query without a path are no errors either; both give empty lists.
    EXPECT_EQ(ToJson(Call("GetText", R"([[{"offspring_locator":"UICanvas>Hidden"},{"camera":"x"}]])")),
              "[[],[]]");

    const int panel = m_panel->InstanceId();
    const std::string ids =
        "[[" + std::to_string(panel) + "," + std::to_string(m_canvas->InstanceId()) + ",-5]";
    // The id -5 belongs to no object and gives an empty list in its place, so the results still
    // line up with the ids.
    EXPECT_EQ(ToJson(Call("GetNameById", ids + ",\"\"]")), R"([["BattlePanel"],["UICanvas"],[]])");
    // The path starts at the object itself. The canvas has no direct child called Label, hence its
    // empty list.
    EXPECT_EQ(ToJson(Call("GetTextById", ids + ",\"Label\"]")), R"([["甲"],[],[]])");
    EXPECT_EQ(ToJson(Call("GetParentIdById", "[[" + std::to_string(panel) + "],\"\"]")),
              "[[" + std::to_string(m_panel->Parent()->InstanceId()) + "]]");
    // One id without a parent fails the whole call, although the panel before it has one.
    EXPECT_THAT(ErrorOf("GetParentIdById", ids + ",\"\"]"), HasSubstr("UICanvas has no parent"));
    EXPECT_THAT(ErrorOf("GetTextById", R"([["a"],""])"), HasSubstr("instance ids"));
    EXPECT_THAT(ErrorOf("GetText", R"([[1]])"), HasSubstr("JSON object"));
}

TEST_F(AutomationCommands, ReadsPositionsAndSizesInScreenUnits) {
    // The panel spans 100 to 300 by 100 to 200 of 400 by 300; y grows downwards.
    const Value::List positions =
        Call(
            "GetPosition",
            R"([[{"locator":"UICanvas>Default>BattlePanel"}, {"locator":"UICanvas>Default>BattlePanel", "focus":[0,0]}]])")
            .AsList();
    // The centre (200, 150) over 400 by 300 is 0.5 and 1 - 0.5.
    EXPECT_TRUE(Near(positions[0].AsList()[0], 0.5f, 0.5f)) << ToJson(positions[0]);
    // Focus counts from the right edge and from the bottom, so [0, 0] is the corner (300, 100),
    // giving 0.75 and 1 - 1/3.
    EXPECT_TRUE(Near(positions[1].AsList()[0], 0.75f, 2 / 3.0f)) << ToJson(positions[1]);
    EXPECT_TRUE(
        Near(Call("GetSize", R"([[{"locator":"UICanvas>Default>BattlePanel"}]])").AsList()[0].AsList()[0],
             0.5f, 1 / 3.0f));
    EXPECT_THAT(ErrorOf("GetPosition", R"([[{"locator":"UICanvas","camera":"Nobody"}]])"),
                HasSubstr("no camera"));
}

TEST_F(AutomationCommands, MeasuresElementsAsTheyAreDrawnAfterAResizeAndAtAnyCanvasScale) {
    struct Row {
        int width, height;
        float scaleFactor;
        /// Of a canvas scaler, which then sets the scale.
        std::optional<Vector2> reference;
    };
    // The rows with a canvas scaler have to come last: once added, it stays on the canvas and sets
    // the scale. In the last row it halves everything, so the panel spans 50 to 150 by 50 to 100.
    const Row rows[] = {{800, 600, 1, {}},
                        {800, 600, 2, {}},
                        {800, 600, 1, Vector2{400, 300}},
                        {200, 150, 1, Vector2{400, 300}}};
    const auto touched = m_panel->AddComponent<Touched>();
    const std::string panel = R"({"locator":"UICanvas>Default>BattlePanel")";
    const std::string id = std::to_string(m_panel->InstanceId());
    for (const auto& [width, height, scaleFactor, reference] : rows) {
        const std::string row = Format("{0} by {1} at {2}, reference {3}", width, height, scaleFactor,
                                       reference ? reference->x : 0);
        Screen::SetResolution(width, height, false);
        m_canvas->GetComponent<UI::Canvas>()->scaleFactor = scaleFactor;
        if (reference)
            m_canvas->GetOrAddComponent<UI::CanvasScaler>()->referenceResolution = *reference;
        // The expected values are measured in the drawn picture and not worked out from the
        // layout, so a wrong scale cannot hide on both sides.
        const Rect drawn = RedBounds(Testing::Picture());
        // One and a half pixels as a fraction of the height. At 800 by 600 that is 0.0025, which
        // allows 2 pixels across.
        const float w = static_cast<float>(width), h = static_cast<float>(height), pixel = 1.5f / h;
        // This command answers in pixels, not in fractions.
        EXPECT_EQ(Call("GetScreenSize", "[]"), Value(Value::List{width, height})) << row;

        // From the top left, over the screen's size as it is now.
        const Value::List positions =
            Call("GetPosition", "[[" + panel + "}," + panel + R"(,"focus":[0.1,0.9]}]])").AsList();
        EXPECT_TRUE(Near(positions[0].AsList()[0], drawn.Center().x / w, 1 - drawn.Center().y / h, pixel))
            << row << ": " << ToJson(positions[0]);
        EXPECT_TRUE(Near(Call("GetPositionById", "[[" + id + "],\"\",\"\"]").AsList()[0].AsList()[0],
                         drawn.Center().x / w, 1 - drawn.Center().y / h, pixel))
            << row;
        // Focus [0.1, 0.9] is a tenth in from the right, hence 0.9 of the width from the left, and
        // 0.9 of the height up from the bottom.
        const Vector2 focused{drawn.x + 0.9f * drawn.width, drawn.y + 0.9f * drawn.height};
        EXPECT_TRUE(Near(positions[1].AsList()[0], focused.x / w, 1 - focused.y / h, pixel))
            << row << ": " << ToJson(positions[1]);
        const Value size = Call("GetSize", "[[" + panel + "}]]").AsList()[0].AsList()[0];
        EXPECT_TRUE(Near(size, drawn.width / w, drawn.height / h, pixel)) << row << ": " << ToJson(size);

        // The touch lands on the point that GetPosition gave for the focus.
        Call("RayInput", "[[" + panel + R"(,"focus":[0.1,0.9]}],"click"])");
        EXPECT_LT(Vector2::Distance(touched->where, focused), 1.5f)
            << row << ": " << touched->where.x << ", " << touched->where.y;
    }
}

TEST_F(AutomationCommands, RefusesAResultThatHoldsANumberThatIsNotFinite) {
    TellisManager& manager = *TellisUtil::tellisMgr;
    // The bad number sits inside a record inside a list, so the message has to give the whole way
    // to it: result[1].b.
    manager.Rpc().addRpcMethod("Infinite", [](const Value&) {
        return Value(Value::List{1, Value::Record{{"a", 2.5}, {"b", -INFINITY}}});
    });
    manager.Rpc().addRpcMethod("NotANumber", [](const Value&) { return Value(Value::List{NAN}); });
    const std::string camera = std::to_string(SceneObject::Find("UICamera_Front")->InstanceId());
    // The focus 1e300 is valid JSON but far beyond the range of a float, so the computed position
    // is not finite.
    const std::pair<std::string, std::string> cases[] = {
        {R"("method":"Infinite")", "the result[1].b is -Infinity"},
        {R"("method":"NotANumber")", "the result[0] is NaN"},
        {R"("method":"GetPosition","params":[[{"locator":"UICanvas>Default","focus":[1e300,0]}]])",
         "the result[0][0][0] is "},
        // The camera seen through itself.
        {R"("method":"GetPositionById","params":[[)" + camera + R"(],"","UICamera_Front"])",
         "the result[0][0][0] is "},
    };
    for (const auto& [request, named] : cases) {
        const std::optional<std::string> reply = manager.Rpc().HandleMessage("{" + request + ",\"id\":7}");
        ASSERT_TRUE(reply) << request;
        // The raw text is compared to make sure that the reply carries the request's id 7 and an
        // error in place of the result.
        EXPECT_THAT(*reply,
                    testing::StartsWith(
                        R"({"jsonrpc":"2.0","id":7,"error":{"code":1,"message":"RangeError: )" + named))
            << request;
        EXPECT_THAT(*reply, HasSubstr("which JSON cannot hold")) << *reply;
    }
}

TEST_F(AutomationCommands, TakesAPositionAtTheCentreOfTheRectangleWhereverThePivotIs) {
    // Pinned at its top right corner, as the sample's language button is; it spans 250 to 350 by 150 to 250.
    const auto language = SceneObject::Create("Language", m_canvas->GetTransform());
    UI::RectTransform& rect = UI::RectTransform::Of(*language);
    rect.SetAnchorMin({});
    rect.SetAnchorMax({});
    rect.SetPivot({1, 1});
    rect.SetOffsetMin({250, 150});
    rect.SetOffsetMax({350, 250});
    language->AddComponent<UI::Image>();
    int clicks = 0;
    language->AddComponent<UI::Button>()->onClick += [&] { ++clicks; };
    // Gives the new button a frame before it is measured and touched.
    Step();

    const Value::List positions =
        Call("GetPosition",
             R"([[{"locator":"UICanvas>Language"},{"locator":"UICanvas>Language","focus":[0,0]}]])")
            .AsList();
    // The centre is (300, 200), so 0.75 and 1 - 2/3. Taken at the pivot, the corner (350, 250), it
    // would be 0.875 and 1/6.
    EXPECT_TRUE(Near(positions[0].AsList()[0], 0.75f, 1 / 3.0f)) << ToJson(positions[0]);
    // The corner (350, 150) gives 0.875 and 1 - 1/2.
    EXPECT_TRUE(Near(positions[1].AsList()[0], 0.875f, 0.5f))
        << "the bottom right corner " << ToJson(positions[1]);
    const std::string id = std::to_string(language->InstanceId());
    EXPECT_TRUE(
        Near(Call("GetPositionById", "[[" + id + "],\"\",\"\"]").AsList()[0].AsList()[0], 0.75f, 1 / 3.0f));

    Call("RayInput", R"([[{"locator":"UICanvas>Language"}],"click"])");
    // This focus is the point (260, 240), near the top left corner and still on the button.
    Call("RayInput", R"([[{"locator":"UICanvas>Language","focus":[0.9,0.9]}],"click"])");
    Call("RayInputById", "[[" + id + "],\"\",\"click\"]");
    EXPECT_EQ(clicks, 3);

    // Found, but under its point lies another element; found nothing at all: nothing to do.
    EXPECT_THAT(ErrorOf("RayInput", R"([[{"locator":"UICanvas>Other"}],"click"])"), HasSubstr("Other"));
    EXPECT_EQ(Call("RayInput", R"([[{"locator":"UICanvas>Nowhere"}],"click"])"), Value());
}

TEST_F(AutomationCommands, ClicksSetsAndTouchesElements) {
    // Both panels match this path, and they are handled in order: an error does not undo what was
    // done before it.
    EXPECT_THAT(ErrorOf("ClickButton", R"([[{"locator":"UICanvas>Default>BattlePanel"}]])"),
                HasSubstr("no button"));
    EXPECT_EQ(m_clicks, 1) << "the first panel was clicked before the second failed";
    // The offspring path stops at the first panel, so the one without a button does not come up.
    Call("ClickButton", R"([[{"offspring_locator":"UICanvas>BattlePanel"}]])");
    EXPECT_EQ(m_clicks, 2);

    // The four kinds run one after another on the same panel; a down followed by a separate up
    // must not add up to a click.
    for (const char* kind : {"press", "down", "up", "click"})
        Call("RayInput", std::string(R"([[{"locator":"UICanvas>Default>BattlePanel"}],")") + kind + "\"]");
    EXPECT_EQ(m_clicks, 3) << "only the click";

    // Named on the canvas, the command reaches the button two levels below.
    Call("SetBtnEnabled", R"([[{"locator":"UICanvas"}], false])");
    EXPECT_FALSE(m_button->IsEnabled());
    Call("SetText", R"([[{"locator":"UICanvas>Other>Label"}], "新"])");
    EXPECT_EQ(ToJson(Call("GetText", R"([[{"locator":"UICanvas>Other>Label"}]])")), R"([["新"]])");
    Call("SetObjectActive", R"([[{"locator":"UICanvas>Other"}], false])");
    // Once switched off, the object can no longer be found by its path.
    EXPECT_EQ(ToJson(Call("GetObjectId", R"([[{"locator":"UICanvas>Other"}]])")), "[[]]");
    // A number does not pass for a truth value.
    EXPECT_THAT(ErrorOf("SetObjectActive", R"([[{"locator":"UICanvas"}], 0])"), HasSubstr("true or false"));
    EXPECT_THAT(ErrorOf("GetSliderValue", R"([[{"locator":"UICanvas"}]])"), HasSubstr("no slider"));
}

TEST_F(AutomationCommands, TakesTheAskedRectangleAsJpeg) {
    const Value::List shot = Call("Screenshot", "[200,150,40,20]").AsList();
    ASSERT_EQ(shot.size(), 2u);
    EXPECT_EQ(shot[1], Value("jpg"));
    // The reply is a pair: the picture in base64 and its format.
    const Image picture = Image::Decode(FromBase64(shot[0].AsString()));
    EXPECT_EQ(picture.Width(), 40);
    EXPECT_EQ(picture.Height(), 20);
    // The asked rectangle lies well inside the red panel; the tolerance is for the loss in JPEG.
    EXPECT_THAT(picture.At(20, 10), Testing::IsColor({1, 0, 0}, 8 / 255.0f));

    // The first two numbers are the centre: at x = 10 a width of 40 would start at -10, and at y =
    // 295 a height of 20 would end at 305 of 300. The two lowest integers would overflow when half
    // the size is taken off, so the check must not work in 32 bits. The last case has too few
    // numbers.
    for (const char* outside : {"[200,150,0,20]", "[200,150,40,-1]", "[10,150,40,20]", "[200,295,40,20]",
                                "[-2147483648,150,2,2]", "[200,-2147483648,2,2]", "[1,2,3]"})
        EXPECT_NE(ErrorOf("Screenshot", outside), "") << outside;
}

TEST_F(AutomationCommands, TunesTheBotsAndTheCameraByControlCommands) {
    // One bad command does not stop the rest: "many" is no number and leaves 0.75 in place, and
    // the unknown command is passed over. The camera's name is all that follows the command,
    // spaces included.
    Call("CustomCMD", R"([["setTension 0.75", "setTension many", "setCamera Front Camera 2", "unknown"]])");
    EXPECT_EQ(TellisGlobalVariables::tension, 0.75f);
    EXPECT_EQ(TellisUtil::tellisMgr->cameraNameDefault, "Front Camera 2");
    // A command without its argument does fail the call.
    EXPECT_NE(ErrorOf("CustomCMD", R"([["setTension"]])"), "");
    EXPECT_EQ(ToJson(Call("GetDebugProfilingData", "[]")),
              R"({"dump":0,"screenshot":0,"handleRpcRequest":0,"packRpcResponse":0,"sendRpcResponse":0})");
    EXPECT_THAT(ErrorOf("SetTimeScale", "[101]"), HasSubstr("ArgumentError"));
}

TEST_F(AutomationCommands, LuaConsoleSaysSoWhenTheScriptsAreNotRunning) {
    // This fixture starts no script host, and the driver must get an answer that says so.
    EXPECT_THAT(ErrorOf("LuaConsole", R"([["x = 1"]])"), HasSubstr("the scripts are not running"));
}

TEST_F(AutomationCommands, MarksEveryNodeUnderACanvasWithItsPathWhenRGoesDown) {
    // The key is down for one frame and up for the next, since the marking is tied to it going
    // down.
    Inject::KeyDown(KeyOf('r'));
    Step();
    Inject::KeyUp(KeyOf('r'));
    Step();
    // Looked up through the transform, which also finds the inactive Hidden; nodes that are
    // switched off must be marked too.
    const auto hidden = m_canvas->GetTransform().Find("Other/Hidden/Label");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->Owner().GetComponent<LocatorPath>()->locatorPath, "UICanvas>Other>Hidden>Label");
    EXPECT_EQ(m_panel->GetComponent<LocatorPath>()->instanceId, m_panel->InstanceId());
}

TEST_F(AutomationCommands, SavePhotoReplacesALongerFile) {
    const std::filesystem::path file = m_data.Path() / "photo.jpg";
    WriteFile(file, "a much longer older file");
    TellisManager::SavePhotoByString("  ++aGk=", file);
    // The blanks in front of the text are skipped, and nothing of the longer old content may
    // remain after the new bytes.
    EXPECT_EQ(ReadFile(file), "\xfb\xef\xbehi");
}

TEST_F(AutomationCommands, PushesTheNewestLinesOfABurstAndCutsOnlyALineTooLongForTheQueue) {
    TellisManager& manager = *TellisUtil::tellisMgr;
    Testing::AutomationLink requests(manager.port);
    Testing::AutomationLink pushes(manager.portSend);
    requests.Send(R"({"method":"SetSendLogFlag","params":[true],"id":1})");
    // Waits until pushing is switched on, or the burst could be lost for another reason than the
    // queue's limit.
    ASSERT_TRUE(StepUntil([&] { return manager.AbleToSend(); }));
    const auto lastHeard = [&] {
        // Poll gives everything heard so far, not just what is new, so the last entry is the
        // newest line.
        const std::vector<std::string>& heard = pushes.Poll();
        return heard.empty() ? std::string() : heard.back();
    };

    // 60,000 lines of 118 characters in one frame are more than 8 MiB as frames: the oldest give way.
    constexpr int kLines = 60000;
    const std::string tail(106, 'x');
    for (int line = 0; line < kLines; ++line)
        Log::Info("burst " + std::to_string(100000 + line) + " " + tail);
    ASSERT_TRUE(StepUntil([&] { return lastHeard().find("burst 159999") != std::string::npos; }));
    std::vector<int> numbers;
    for (const std::string& message : pushes.Poll()) {
        if (const std::size_t at = message.find("burst "); at != std::string::npos)
            numbers.push_back(std::stoi(message.substr(at + 6, 6)) - 100000);
    }
    // In 8 MiB, 40,000 frames may take 209 bytes each, so this many lines have to survive.
    EXPECT_GE(numbers.size(), 40000u);
    // Numbers without a gap show that lines were dropped from the front and not from the middle.
    for (std::size_t index = 1; index < numbers.size(); ++index)
        ASSERT_EQ(numbers[index], numbers[index - 1] + 1) << "only the oldest are left out";

    // 1.5 million characters, 9 MB once escaped, are cut to fit; the line after them comes too.
    std::string wide;
    for (int character = 0; character < 1'500'000; ++character)
        wide += "汉";
    Log::Info(wide);
    Log::Info("after the wide line");
    ASSERT_TRUE(StepUntil([&] { return lastHeard().find("after the wide line") != std::string::npos; }));
    const std::vector<std::string>& heard = pushes.Poll();
    // The line after the wide one is the last entry, so the cut one stands just before it.
    const std::string& cut = heard[heard.size() - 2];
    // The limit of 1 MiB is for the whole packet, header included. At 6 bytes an escaped
    // character, fewer than 175,000 of the 1.5 million fit.
    EXPECT_LE(AutomationPacketFilter::kHeaderSize + cut.size(), std::size_t{1} << 20);
    EXPECT_THAT(cut, testing::StartsWith(R"({"jsonrpc":"2.0","msg":"\u6c49\u6c49)"));
    // The cut has to fall between two escapes: half of one would make the message invalid JSON.
    // The note on the left out bytes stands inside the string.
    EXPECT_THAT(cut, testing::ContainsRegex(R"(\\u6c49 \[cut: [0-9]+ bytes left out\]",)"));
    // Each character takes three bytes in UTF-8, so nine bytes are the first three.
    EXPECT_EQ(ParseJson(cut).Member("msg").AsString().substr(0, 9), "汉汉汉");
}

TEST_F(AutomationCommands, AnswersOnItsSocketsAndWritesWhatIsReadyWhenItStops) {
    TellisManager& manager = *TellisUtil::tellisMgr;
    // Returns a boxed C++ object, which has no form in JSON.
    manager.Rpc().addRpcMethod("Boxed", [](const Value&) { return Value(std::make_shared<int>(1)); });
    Testing::AutomationLink requests(manager.port);
    Testing::AutomationLink pushes(manager.portSend);
    requests.Send(R"({"method":"SetSendLogFlag","params":[true],"id":1})");
    ASSERT_TRUE(StepUntil([&] { return manager.AbleToSend(); }));
    // A result that JSON cannot hold still gets a reply, so that the driver does not wait for ever.
    requests.Send(R"({"method":"Boxed","id":2})");
    ASSERT_TRUE(StepUntil([&] { return requests.Heard(R"("id":2)"); }));
    EXPECT_TRUE(requests.Heard(R"({"jsonrpc":"2.0","id":2,"error":{"code":1,"message":"CastError: )"));

    requests.Send(R"({"method":"GetSDKVersion","id":3})");
    // Waits without stepping, so the request has arrived but is not yet answered when the last
    // frame runs.
    ASSERT_TRUE(Testing::WaitUntil([&] { return manager.HasWaitingRequests(); }));
    Log::Info("the last line");
    // This one frame makes both the reply and the pushed line ready to send.
    Step();
    // Stopping must still write out what is ready, as both are looked for afterwards. The
    // fixture's destructor releases once more, so a second call has to do no harm.
    TellisUtil::Release();
    EXPECT_TRUE(Testing::WaitUntil([&] { return requests.Heard(R"({"jsonrpc":"2.0","id":3,"result":6})"); }));
    EXPECT_TRUE(Testing::WaitUntil([&] { return pushes.Heard("the last line"); }));
}

} // namespace
} // namespace Game::Tools
