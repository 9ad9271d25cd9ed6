/*
 * Calls the helpers that scripts reach as Corvid.Lua.Util and checks what they return, log, leave
 * on disk and draw. The fixture starts the host and sets the Lua global Util, which later chunks
 * share. Work that spans frames, such as a download or a counting label, is checked after stepping
 * the host.
 */
#include "base/io/Files.h"
#include "engine/host/Screen.h"
#include "game/platform/SDKInterface.h"
#include "support/HttpPeer.h"
#include "support/engine/RenderTest.h"
#include "support/game/Bundles.h"
#include "support/game/ScriptHostTest.h"
#include "support/game/Sounds.h"

namespace Game {
namespace {

using testing::HasSubstr;
using Testing::HttpPeer;
using Testing::IsColor;

class UtilServices : public Testing::ScriptHostTest {
protected:
    UtilServices() {
        StartHost();
        Run("Util = Corvid.Lua.Util");
    }

    // False, nil and a raised error alike make this return false, so a helper that raises cannot
    // pass for one that holds.
    bool Holds(const std::string& expression) { return ErrorOf("assert(" + expression + ")").empty(); }
};

TEST_F(UtilServices, ConvertsTextsAndNumbers) {
    // Halves go to the even neighbour in Int (2.5 gives 2, 3.5 gives 4) and in Float, which keeps
    // two decimals. The text length of 'ab鱼' is 1 + 1 + 2. The country id joins the character
    // codes 65 and 66. Property formats 3 and 4 take tenths of a percent: 129 is cut to 12% or
    // shown as 12.9%. An address may stand inside a longer text.
    for (const char* expression : {
             "Util.Int(2.5) == 2 and Util.Int(3.5) == 4 and Util.Int('-7') == -7 and Util.Int(nil) == 0",
             "not pcall(Util.Int, 2 ^ 40) and not pcall(Util.Int, 'x') and Util.Long(2 ^ 40):Equals(2 ^ 40)",
             "Util.Float(0.625) == Util.Float(0.62) and Util.Float('1.5') == 1.5",
             "Util.Uid('a_b_12') == '12' and Util.Uid('12') == '12'",
             "Util.md5('a') == '0cc175b9c0f1b6a831c399e269772661'",
             "Util.GetTextLength('ab鱼') == 4 and Util.GetTextLength('?') == 2",
             "Util.GetCountryAutoID('AB') == 6566 and Util.GetCountryAutoID('ABC') == 0",
             "Util.GetPropertyFormat(1.25, 1) == '2' and Util.GetPropertyFormat(3, 2) == '3.0'",
             "Util.GetPropertyFormat(129, 3) == '12%' and Util.GetPropertyFormat(129, 4) == '12.9%'",
             "Util.GetPropertyFormat(12.25, 2) == '12.3' and Util.GetPropertyFormat(-0.4, 4) == '0.0%'",
             "Util.IsIPAddress('host.10.0.255.7:80') and Util.IsIPAddress('999.1.1.999')",
             "not Util.IsIPAddress('1.256.1.1') and not Util.IsIPAddress('1.01.1.1') and not "
             "Util.IsIPAddress('1.1.1')",
             "Util.GetIPFromHostName('127.0.0.1', true) == '127.0.0.1'",
         })
        EXPECT_TRUE(Holds(expression)) << expression;
}

TEST_F(UtilServices, KeepsFilesAndChecksRawPictures) {
    m_data.Write("picture.raw", std::string(3024000, '\xFF'));
    Lua().Globals().Set("folder", m_data.Path().string());
    // Writing nil, or to a path below a file, changes nothing and raises nothing, so the file
    // still holds "a". Loading that one byte as a picture raises, while a missing picture gives
    // nil.
    Run(R"(
        local path = Util.DataPath .. "save.json"
        assert(Util.FileOpen(path) == '{"version":"1.0.0"}' and Util.GetFileText(path) == Util.FileOpen(path))
        Util.FileWrite(path, "a")
        Util.FileWrite(path, nil)
        Util.FileWrite(path .. "/impossible", "b")
        assert(Util.FileOpen(path) == "a" and Util.md5file(path) == Util.md5("a"))

        assert(Util.CreateSpriteFromFile(folder .. "/picture.raw").rect.width == 1800)
        assert(Util.CreateSpriteFromFile(folder .. "/none.raw") == nil and not pcall(Util.CreateSpriteFromFile, path))
    )");
    EXPECT_THAT(ErrorOf("Util.md5file(folder .. '/none')"), HasSubstr("md5file() fail, error:"));
}

TEST_F(UtilServices, AnInterruptedDownloadLeavesNoFile) {
    HttpPeer peer;
    const std::string bytes = Testing::Noise(5000);
    peer.Serve("/a.bin", bytes);
    // Cuts one reply off after 100 of the 5000 bytes; the request after it gets the whole file.
    peer.Next("/a.bin", {HttpPeer::CutAfter(100)});
    Lua().Globals().Set("url", peer.Url("/a.bin?key=secret"));
    Lua().Globals().Set("path", (m_data / "new/a.bin").string());
    constexpr char kDownload[] = "Util.DownloadFileByUrl(url, path, function() done = (done or 0) + 1 end)";

    Run(kDownload);
    ASSERT_TRUE(StepUntil([&] { return m_log.Contains("DownloadFileByUrl "); }));
    EXPECT_FALSE(std::filesystem::exists(m_data / "new/a.bin"));
    EXPECT_FALSE(m_log.Contains("secret"));

    Run(kDownload);
    // The count is 1 after two downloads, so the interrupted one did not call the function.
    ASSERT_TRUE(StepUntil([&] { return Holds("done == 1"); }));
    EXPECT_EQ(ReadFile(m_data / "new/a.bin"), bytes);

    Run(kDownload);
    // This holds without a step in between, and no third request is made: a file that is already
    // there completes the call at once.
    EXPECT_TRUE(Holds("done == 2"));
    EXPECT_EQ(peer.Requests().size(), 2u);
}

TEST_F(UtilServices, FitsTheScreenSizeThatItSawFirst) {
    Screen::SetResolution(1440, 2560, false);
    // Size 1 brings the screen down to 1280 rows. Size 2 still answers 1920, more than the screen
    // now has, because it goes by the 2560 rows seen first.
    Run("Util.SetScreenSize(1)");
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_TRUE(Holds("Util.GetScreenSize(2).y == 1920"));
}

TEST_F(UtilServices, FindsRelativesOfObjectsAndTransformsAndNoneOfNothing) {
    Run(R"(
        local boat = Engine.SceneObject.New("Boat")
        local rod, net = Engine.SceneObject.New("Rod", boat.transform), Engine.SceneObject.New("Net", boat.transform)
        assert(Util.Child(boat, "Rod") == rod and Util.Child(boat.transform, "Net") == net)
        assert(Util.Peer(rod, "Net") == net and Util.Peer(net.transform, "Rod") == rod)
        assert(Util.Child(nil, "Rod") == nil and Util.Peer(nil, "Rod") == nil and Util.Peer(boat, "Rod") == nil)
    )");
}

TEST_F(UtilServices, AsksTheSdkForTheDeviceIdUntilItHasOne) {
    // The id can arrive some frames after this call, so a script has to ask again while the answer
    // is empty.
    SDKInterface::OnBeforeSceneLoadRuntimeMethod();
    EXPECT_TRUE(Holds("Util.GetDeviceId() == ''"));
    EXPECT_TRUE(StepUntil([&] { return Holds("Util.GetDeviceId() ~= ''"); }));
    Run("Util.RestartOrQuitApp()");
}

TEST_F(UtilServices, PlaysSoundsWithTheDefaultsForWhatIsLeftOut) {
    Testing::AddAsset("Reel.wav", Testing::Tone(440, 1));
    Run(R"(
        local id = Util.PlaySound("Reel.wav", "Effect", "reel")
        assert(id >= 0)
        Util.StopSound(id)
        assert(Util.PlayBGMSync("Reel.wav", 0).name == "Reel")
    )");
}

TEST_F(UtilServices, SilencesAllButErrors) {
    Run("Util.EnableLog(false) Util.LogWarning('hushed') Util.LogError('loud') Util.EnableLog(true) "
        "Util.Log('back')");
    EXPECT_TRUE(m_log.Contains("loud") && m_log.Contains("back") && !m_log.Contains("hushed"));
}

TEST_F(UtilServices, SetsWidgets) {
    Screen::SetResolution(300, 100, false);
    // The widgets sit 100 apart around the middle of a screen 300 wide. score is global because
    // later chunks read it. A nil label text leaves both text and colour as they were.
    Run(R"(
        local UI, New, Color = Engine.UI, Engine.SceneObject.New, Engine.Color.New
        local canvas = New("Canvas"):AddComponent(UI.Canvas).transform
        local function add(name, class, x)
            local graphic = New(name, canvas):AddComponent(class)
            graphic.transform.anchoredPosition = Engine.Vector2.New(x, 0)
            return graphic
        end
        local red, blue = Color(1, 0, 0, 1), Color(0, 0, 1, 1)

        local bar = add("Bar", UI.Image, -100).gameObject:AddComponent(UI.GradientTint)
        Util.SetImageGradientColor(bar.transform, red, blue)
        Util.SetPolygon(add("Chart", UI.Polygon, 0).transform, { 1, 0.2, 0.2, 0.2 })

        score = add("Score", UI.Text, 100)
        assert(Util.Peer(bar.gameObject, "Score") == Util.Child(canvas, "Score") and Util.Child(canvas, "None") == nil)
        Util.SetLabelText(score.transform, "10", red)
        Util.SetLabelText(score.transform, nil, blue)
        assert(score.text == "10" and score.color == red)
        Util.SetTextColor(score.transform, "255;255;255")
        Util.SetTextMeshProTextColor(score.transform, "20", red, red, blue, blue)
        Util.DoTextValue(score.transform, 120, 0.1)
    )");
    // The label counts from the 20 it already shows to 120 in 0.1 s: two frames land in between,
    // and five more reach the end.
    Step(2);
    EXPECT_TRUE(Holds("tonumber(score.text) > 20 and tonumber(score.text) < 120"));
    Step(5);
    EXPECT_TRUE(Holds("score.text == '120'"));

    const Image picture = Testing::Picture();
    EXPECT_THAT(picture.At(0, 50), IsColor(Testing::kRed));
    EXPECT_THAT(picture.At(99, 50), IsColor(Testing::kBlue));
    // The chart is centred at x = 150 and its first value points right: 1 reaches past 180, while
    // the 0.2 on the left falls short of 120.
    EXPECT_THAT(picture.At(180, 50), IsColor(Testing::kWhite));
    EXPECT_THAT(picture.At(120, 50), testing::Not(IsColor(Testing::kWhite)));
}

} // namespace
} // namespace Game
