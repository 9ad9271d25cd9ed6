/*
 * Plays the sample game and checks its log, its pictures and its scene objects. Some tests open
 * the client inside this process, with SampleGame's Open, and step it by RunUntil; the others
 * start it, or sample/play.py, as a process and read its output. Lua code given to SampleGame
 * plays the game and usually ends it through Application.Quit, whose status carries the verdict.
 * Where the whole log matters, LogCapture is made before Open and read after the host is reset.
 */
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"
#include "engine/input/Inject.h"
#include "engine/scene/SceneObject.h"
#include "game/core/diagnostics/FPSDisplay.h"
#include "game/render/effects/look/ServerTimerDisplay.h"
#include "game/render/ocean/OceanPlanarReflection.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/Wait.h"
#include "support/game/SampleGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace Testing {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr char kDownloads[] = "totalMB";
constexpr char kLoggedError[] = "Internal_LogError";
constexpr double kPatience = 300;

/// Runs this process's client faster than the clock.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition condition) {
    // Each poll runs one frame worth 40 ms of game time and then asks the condition, so even a
    // condition that already holds costs one frame.
    return WaitUntil(
        [&] {
            Frame::Run(0.04);
            return condition();
        },
        kPatience);
}

int RunToEnd() {
    // QuitStatus gives an optional, so a quit with status 0 also ends the wait. -1 stands for a
    // game that did not quit in time and differs from the 0 that the tests expect.
    return RunUntil(Application::QuitStatus) ? *Application::QuitStatus() : -1;
}

std::string MainWith(std::string_view code) {
    // The code comes after Main.lua's own, so a GameRoot function it defines replaces one of the
    // same name. The line break before it keeps it off a last line that has none.
    return ReadFile(SourcePath("sample/scripts/Main.lua")) + "\n" + std::string(code) + "\n";
}

/// sample/play.py without a display, over this build and a copy of the sample with this Main.lua.
Process PlayTour(const TempFolder& folder, std::string_view main) {
    copy(SourcePath("sample"), folder / "sample", std::filesystem::copy_options::recursive);
    // The chat server reads the client's message definitions beside the sample.
    create_directory_symlink(SourcePath("src"), folder / "src");
    // Replaces the file in the copy, so the copying has to come first and the real sample stays as
    // it is.
    WriteFile(folder / "sample/scripts/Main.lua", main);
    return Process({Python(), folder / "sample/play.py", BuildPath(""), "--folder", folder / "play"},
                   {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "LC_ALL=C.UTF-8"});
}

/// The tables with the member set in every row of "fish", however many the table has.
std::string WithEveryFish(std::string_view tables, std::string_view member, const Value& value) {
    Value::Record changed = ParseJson(tables).AsRecord();
    for (auto& [name, rows] : changed) {
        if (name != "fish")
            continue;
        Value::List fish = rows.AsList();
        for (Value& row : fish) {
            Value::Record members = row.AsRecord();
            // A record is a list of pairs and would take the same name twice, so an old member is
            // removed before the new one is appended. {"tpId": 1, "strain": 5} with strain 400
            // becomes {"tpId": 1, "strain": 400}, and a row without the member gains it.
            std::erase_if(members, [&](const auto& entry) { return entry.first == member; });
            members.emplace_back(member, value);
            row = std::move(members);
        }
        // The rows were changed in copies, so each level is stored back into the one above it.
        rows = std::move(fish);
    }
    return ToJson(std::move(changed));
}

std::vector<int> ChildrenOf(int id) {
    // Linux lists here the direct children that the process's main thread has started, as numbers
    // between spaces. A process that is gone gives an empty vector, as the stream fails to open.
    std::ifstream list(Format("/proc/{0}/task/{0}/children", id));
    return {std::istream_iterator<int>(list), {}};
}

TEST(Sample, OneCommandPlaysACastAndASecondStartDownloadsNothing) {
    const TempFolder folder;
    // Both launches share the folder, so the second finds what the first downloaded.
    const auto launch = [&] {
        return Process({Python(), SourcePath("sample/play.py"), BuildPath(""), "--folder", folder.Path()},
                       {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "LC_ALL=C.UTF-8"});
    };

    Process first = launch();
    ASSERT_EQ(first.Wait(kPatience), 0) << first.Output();
    EXPECT_THAT(first.Output(), AllOf(HasSubstr("There is no display"), HasSubstr(kDownloads),
                                      HasSubstr("Chat: Guest: Tight lines"), HasSubstr("Game: caught"),
                                      HasSubstr("Exit Game"), Not(HasSubstr(kLoggedError))));
    for (const char* name :
         {"data/privacy.png", "data/opening.png", "data/update.png", "data/notice.png", "data/rain.png",
          "data/battle.png", "data/catch.png", "data/list.png", "data/debug.png"}) {
        EXPECT_THAT(first.Output(), HasSubstr(name));
        EXPECT_GT(file_size(folder / name), 50'000u) << name << " is all but blank";
    }

    Process second = launch();
    second.WaitForLine("Game: ready", kPatience);
    // Read while the launcher still runs, since its entry under /proc goes with it.
    const std::vector<int> children = ChildrenOf(second.Id());
    second.Signal();
    // 128 plus the signal's number, 15 for SIGTERM, gives 143.
    EXPECT_EQ(second.Wait(), 128 + SIGTERM);
    EXPECT_THAT(second.Output(),
                AllOf(Not(HasSubstr(kDownloads)), HasSubstr("Exit Game"), HasSubstr("stopped by SIGTERM")));
    // Signal 0 delivers nothing and only asks whether the process exists; a result other than 0
    // means it is gone.
    for (const int child : children)
        EXPECT_NE(kill(child, 0), 0) << "a child outlived the launcher";
}

TEST(Sample, AHeadlessTourEndsWithTheLineOfAScriptThatIsStuck) {
    const TempFolder folder;
    // The script takes the tick over and enters its loop inside a frame, at the 60th tick. From
    // there the client neither finishes the frame nor ends by itself, and play.py has to notice.
    Process play = PlayTour(folder, MainWith(R"(
        local frames = 0
        function GameRoot:CSCALL_Tick()
            frames = frames + 1
            if frames == 60 then print("Stuck") while true do end end
        end
    )"));
    play.WaitForLine("Stuck", kPatience);
    EXPECT_EQ(play.Wait(60), 1);
    EXPECT_THAT(play.Output(), HasSubstr("play.py: the game made no frame for 30 s"));
#if !defined(__SANITIZE_THREAD__)
    // The thread sanitizer holds a signal back until its thread calls into the C library, which a loop of the
    // interpreter never does, so there the stop cannot break in and play.py ends the client outright.
    EXPECT_THAT(play.Output(), testing::ContainsRegex("Main\\.lua:[0-9]+: stopped by a signal"));
#endif
}

// Before the tour has begun there are none of its frames to watch, and the start-up stops logging.
TEST(Sample, AHeadlessPlayEndsWithTheLineOfAStartUpThatIsStuck) {
    const TempFolder folder;
    Process play = PlayTour(folder, "while true do end\n" + ReadFile(SourcePath("sample/scripts/Main.lua")));
    EXPECT_EQ(play.Wait(kPatience), 1);
    EXPECT_THAT(play.Output(),
                HasSubstr("play.py: the start-up logged nothing and downloaded nothing for 60 s"));
#if !defined(__SANITIZE_THREAD__)
    EXPECT_THAT(play.Output(), HasSubstr("E Main.lua:1: stopped by a signal"));
#endif
}

TEST(Sample, AHeadlessTourEndsAtItsFirstErrorAndLetsTheClientFinishItsLog) {
    const TempFolder folder;
    Process play =
        PlayTour(folder, MainWith("function GameRoot:CSCALL_Enter() error('the bait is gone') end"));
    play.WaitForLine("the bait is gone", kPatience);
    EXPECT_EQ(play.Wait(20), 1);
    // The client writes the second text as it closes, so it shows that play.py let it end instead
    // of killing it.
    EXPECT_THAT(play.Output(), AllOf(HasSubstr("play.py: the tour logged an error: "),
                                     HasSubstr("Game Root OnApplicationQuit")));
}

TEST(Sample, SaysThatTheGameServerHasGoneAndReconnects) {
    // A time scale of 0 freezes the battle before the line is printed, so it cannot end while the
    // server is being killed. In Lua 0 counts as true, so the last line quits with 0 on a catch
    // and with 1 otherwise.
    SampleGame game(R"(
        Engine.Time.scale = 4
        Robot.Cast()
        Engine.Time.scale = 0
        print("In mid-battle")
        Robot.Await("offline")
        Robot.Tap()
        Robot.Await("offline")
        print("The prompt: " .. Shown("Prompt/Label"))

        Engine.Time.scale = 4
        Robot.Cast()
        Engine.Application.Quit(Robot.Fight(Robot.Carefully) == "caught" and 0 or 1)
    )");
    const auto client = game.Start();
    client->WaitForLine("In mid-battle", kPatience);
    game.KillGameServer();
    // The server must stay away until this line has come: the player taps while offline and
    // expects to be offline again.
    EXPECT_EQ(client->WaitForLine("The prompt: "), "No connection. Tap to reconnect");
    game.StartGameServer();
    EXPECT_EQ(client->Wait(kPatience), 0) << client->Output();
    EXPECT_THAT(client->Output(), Not(HasSubstr("stack traceback")));
}

TEST(Sample, IsLostAndWonAndTranslatedWithoutAWarning) {
    // The script does not choose which fish bites, so it plays on until each of the three tpIds
    // has been caught and removed from unseen. catches counts repeats as well and must match the
    // score shown.
    SampleGame game(R"(
        local function expect(actual, expected) assert(actual == expected, actual) end
        local function round(shouldReel)
            Robot.Cast()
            return Robot.Fight(shouldReel)
        end

        expect(round(function() return true end), "snapped")
        expect(round(function() return false end), "escaped")
        local unseen = { true, true, true }
        local catches = 0
        while next(unseen) do
            expect(round(Robot.Carefully), "caught")
            local seconds = Game.battle.steps * Game.battle.STEP
            assert(seconds > 9 and seconds < 22, seconds)
            unseen[Game.battle.fish.tpId], catches = nil, catches + 1
        end
        while Shown("Score/Count") ~= tostring(catches) do coroutine.step() end

        coroutine.wait(1)
        expect(Shown("Card/Title"), "Nice catch!")
        Robot.Tap("Hud/Safe/Language")
        coroutine.step(2)
        expect(Shown("Card/Title"), "钓到了！")
        expect(Game.state, "caught")
        -- The catch log names its fish in the language shown.
        local rows = Engine.SceneObject.Find("Hud").transform:Find("Safe/Board/Pages/Log/View/Rows")
        local logged = rows:GetChild(1):Find("Fish"):GetComponent(Engine.UI.Text).text
        expect(logged, require("Texts").FishName(Game.battle.fish.tpId))
        assert(not logged:find("%a"), logged)

        Engine.Inject.KeyDown(Engine.Key.Space)
        coroutine.step(3)
        expect(Shown("Language/Label"), "English")
        Engine.Application.Quit(0)
    )");
    const LogCapture log;
    auto host = game.Open();
    EXPECT_EQ(RunToEnd(), 0);
    // Closing the client first brings its shutdown into the captured log, so a warning there fails
    // the test as well.
    host.reset();
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

// The frame's own work after a tick of the scripts still runs when that tick fails every time.
TEST(Sample, PlaysOnPastATickOfTheScriptsThatFailsInEveryFrame) {
    struct Case {
        const char* tick;
        const char* player;
    };
    const Case cases[] = {
        // The login's answer and the chat come by the event bus's and the chat's ticks, after the game's.
        {"CSCALL_Tick", R"(
            Robot.Cast()
            assert(Robot.Fight(Robot.Carefully) == "caught", "no catch")
            while not Shown("Chat/Label"):find("landed a fish") do Robot.Check() coroutine.step() end
            Engine.Application.Quit(0)
        )"},
        // The asset helper unloads what nothing shows in its late tick, after the game's.
        {"CSCALL_LateTick", R"(
            while Game.state == "loading" do coroutine.step() end
            local Assets, path = Corvid.Lua.LuaAssetHelper.Instance, "Assets/Hud/Fish.png"
            local image = Engine.SceneObject.New("Image"):AddComponent(Engine.UI.CorvidImage)
            Assets:SetImageSprite(image, path)
            assert(image.sprite and Assets:IsSpriteLoaded(path), "the sprite did not load")
            Engine.Object.Destroy(image.gameObject)
            for _ = 1, 30 do
                if not Assets:IsSpriteLoaded(path) then Engine.Application.Quit(0) return end
                coroutine.step()
            end
            error("the sprite is still loaded")
        )"},
    };
    for (const Case& row : cases) {
        SampleGame game(row.player);
        game.Write("scripts/Main.lua",
                   MainWith(Format("function GameRoot:{0}() error('boom') end", row.tick)));
        const LogCapture log;
        auto host = game.Open();
        EXPECT_EQ(RunToEnd(), 0) << row.tick;
        host.reset();
        // Without this a row could pass even if the replaced function were not called at all.
        EXPECT_TRUE(log.Contains("boom")) << row.tick;
    }
}

// A network listener's error costs the listeners after it that message, and the rest of the frame nothing:
// each frame, between two resumes of the player, ticks the scripts once and delivers the event queued before
// it.
TEST(Sample, PlaysOnPastANetworkListenerThatFailsForEveryMessage) {
    // The second of three listeners fails. heard, counted before it, reaches 20 for the 20 casts
    // sent, while recorded, counted after it, must stay 0.
    SampleGame game(R"(
        local Server, Thrift, Tables = require "Network.Server", require "Network.Thrift", require "Tables"
        Robot.Await("ready")
        local session, events = Corvid.Network.CorvidSession.Instance, GameEventManager.Instance
        local heard, recorded, delivered = 0, 0, 0
        session.LuaThriftReceiver:Listen(function() heard = heard + 1 end)
        session.LuaThriftReceiver:Listen(function() error("the line is tangled") end)
        session.LuaThriftReceiver:Listen(function() recorded = recorded + 1 end)
        events:RegisterEvent("PROBE", function() delivered = delivered + 1 end)
        local cast = Thrift.Encode(Server.CAST.fields, { fisheryId = Tables.fishery.tpId })
        for _ = 1, 20 do session.LuaThriftSender:Send(Server.CAST.id, cast) end
        while heard < 20 do
            local ticked, before = ticks, delivered
            events:SendEvent("PROBE")
            coroutine.step()
            assert(ticks == ticked + 1 and delivered == before + 1,
                   ("after %d replies: %d ticks, %d events"):format(heard, ticks - ticked, delivered - before))
        end
        assert(recorded == 0, "the listener after the failing one heard a reply")
        Engine.Application.Quit(0)
    )");
    // Setting ticks as the file is loaded gives the counter a number before the first tick; it is
    // global so that the player's script can read it.
    game.Write("scripts/Main.lua",
               MainWith("ticks = 0 function GameRoot:CSCALL_Tick() ticks = ticks + 1 end"));
    const LogCapture log;
    auto host = game.Open();
    EXPECT_EQ(RunToEnd(), 0);
    host.reset();
    EXPECT_TRUE(log.Contains("the line is tangled"));
}

TEST(Sample, AFailedLoginSaysWhyAndASuccessfulOneShowsNoToken) {
    const std::string services = ReadFile(SourcePath("sample/package/Config/services.json"));
    const std::string setting = "\"DesktopBridge.LoginByType\"";
    std::string renamed = services;
    // One letter is changed, so the client finds no setting of the expected name. If services.json
    // no longer has it, find gives npos, replace throws std::out_of_range and the test fails here.
    renamed.replace(renamed.find(setting), setting.size(), "\"DesktopBridge.LoginByTypo\"");
    struct Case {
        std::string services;
        const char* state;
        std::vector<std::string> logged, unlogged;
    };
    // The first row must fail at login and log the reason; the second must succeed, and neither
    // the token nor the jwt may turn up in its log.
    const Case cases[] = {
        {renamed,
         "offline",
         {"[aggregationSDK]LoginCallBack code: -1",
          "[aggregationSDK]LoginCallBack failed: the setting \"DesktopBridge.LoginByType\" is missing",
          "Account: the login failed: the setting \"DesktopBridge.LoginByType\" is missing"},
         {}},
        {services, "ready", {"[aggregationSDK]LoginCallBack code: 0"}, {"made-up-token", "made-up-jwt"}},
    };
    for (const Case& row : cases) {
        SampleGame game(Format("Robot.Await('{0}') Engine.Application.Quit(0)", row.state));
        game.Write("package/Config/services.json", row.services);
        const LogCapture log;
        auto host = game.Open();
        EXPECT_EQ(RunToEnd(), 0) << row.state;
        host.reset();
        for (const std::string& text : row.logged)
            EXPECT_TRUE(log.Contains(text)) << text;
        for (const std::string& text : row.unlogged)
            EXPECT_FALSE(log.Contains(text)) << text;
    }
}

TEST(Sample, ItsDebugButtonShowsTheFrameRateAndTheServersClock) {
    // The first tap shows both overlays and the second hides them. The 1.5 seconds between are
    // about 37 frames of 40 ms, in which the checks below have to find them shown.
    SampleGame game(R"(
        Robot.Await("ready")
        Robot.Tap("Hud/Safe/Debug")
        coroutine.wait(1.5)
        Robot.Tap("Hud/Safe/Debug")
        Engine.Application.Quit(0)
    )");
    const auto host = game.Open();
    Handle<Game::ServerTimerDisplay> clock;
    ASSERT_TRUE(RunUntil([&] {
        clock = SceneObject::FindOfType<Game::ServerTimerDisplay>();
        return clock && clock->bShow;
    }));
    // "Server HH:MM:SS", from what the server said at login.
    int hours = 0, minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(clock->content.c_str(), "Server %d:%d:%d", &hours, &minutes, &seconds), 3)
        << clock->content;
    // Compares times of day in UTC across midnight: shown 23:59:50 is 86390 and now 00:00:05 is 5,
    // which gives 86385 one way and 15 the other, and the smaller is taken.
    const long shown = hours * 3600L + minutes * 60L + seconds, now = std::time(nullptr) % 86400;
    EXPECT_LT(std::min((shown - now + 86400) % 86400, (now - shown + 86400) % 86400), 60) << clock->content;

    // The bay's own overlay, placed beside the clock; frames of 40 ms are 25 a second.
    const Handle<Game::FPSDisplay> rate = SceneObject::FindOfType<Game::FPSDisplay>();
    ASSERT_TRUE(rate);
    EXPECT_TRUE(rate->IsEnabled());
    EXPECT_EQ(rate->startRect.x, 424);
    // The rate reads nan until there is a first measurement.
    ASSERT_TRUE(RunUntil([&] { return rate->sFPS != "nan"; }));
    EXPECT_EQ(rate->sFPS, "25.0");

    // The host is still open after the quit, so the components can be asked: the second tap has
    // switched them off, and there is still just one FPSDisplay.
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_FALSE(rate->IsEnabled());
    EXPECT_FALSE(clock->bShow);
    EXPECT_EQ(SceneObject::FindAllOfType<Game::FPSDisplay>().size(), 1u);
}

// The rod's buttons hide at a battle's end, so a finger that lets go of one then is not heard by it.
TEST(Sample, ALeanButtonHeldAsTheBattleEndsLeansNoMoreInTheNext) {
    // Waiting for Lean() to reach -1 makes sure that the press was taken before the battle ends;
    // otherwise the later check for 0 would prove nothing.
    SampleGame game(R"(
        local Hud = require "View.Hud"
        Robot.Cast()
        Robot.AwaitShown("Hud", "Safe/Rod/LeanLeft")
        local button = Engine.SceneObject.Find("Hud").transform:Find("Safe/Rod/LeanLeft")
        local place = button:GetScreenRect().center
        -- The button reels at full as it leans, so the battle soon ends.
        Engine.Inject.TouchDown(1, place)
        while Hud.Lean() ~= -1 do Robot.Check() coroutine.step() end
        while Game.state == "fighting" do Robot.Check() coroutine.step() end
        assert(not button.gameObject.activeInHierarchy, "the rod's buttons are still shown")
        Engine.Inject.TouchUp(1, place)
        coroutine.step(3)

        Robot.Cast()
        for _ = 1, 10 do
            assert(Hud.Lean() == 0, "leaning with no finger down")
            coroutine.step()
        end
        Engine.Application.Quit(0)
    )");
    const auto host = game.Open();
    EXPECT_EQ(RunToEnd(), 0);
}

TEST(Sample, TheTourEndsWithTheFailingLineWhenTheGameStops) {
    SampleGame game("");
    std::string battle = ReadFile(SourcePath("sample/scripts/Battle.lua"));
    const std::string step = "function Battle:Step(command)\n";
    battle.insert(battle.find(step) + step.size(),
                  "    if self.steps > 20 then error('the line is tangled') end\n");
    game.Write("scripts/Battle.lua", battle);
    std::string launch = ReadFile(game.Data() / "launch.json");
    // Starts the sample's Tour in place of the empty Player; 6 is the length of the old name. The
    // file has to be changed before the client is started.
    launch.replace(launch.find("Player"), 6, "Tour");
    WriteFile(game.Data() / "launch.json", launch);

    const auto client = game.Start();
    EXPECT_EQ(client->Wait(60), 1);
    EXPECT_THAT(client->Output(), HasSubstr("Tour: the game has stopped: Battle:53: the line is tangled"));
}

TEST(Sample, TheTourCastsAgainWhenTheFishEscapesAndSaysSoOnceEveryFishHas) {
    SampleGame game("");
    game.Write("tables/elementdata.json",
               WithEveryFish(ReadFile(SourcePath("sample/tables/elementdata.json")), "strain", 400));
    std::string launch = ReadFile(game.Data() / "launch.json");
    launch.replace(launch.find("Player"), 6, "Tour");
    WriteFile(game.Data() / "launch.json", launch);

    const auto client = game.Start();
    EXPECT_EQ(client->Wait(kPatience), 1);
    const std::string output = client->Output();
    std::size_t escapes = 0;
    for (std::size_t at = output.find("Game: escaped"); at != std::string::npos;
         at = output.find("Game: escaped", at + 1))
        ++escapes;
    // One escape for each of the sample's three fish, after which the tour gives up with status 1.
    EXPECT_EQ(escapes, 3u) << output;
    EXPECT_THAT(output, AllOf(HasSubstr("the fish escaped 3 times"), HasSubstr("Exit Game")));
}

TEST(Sample, TheSeaMirrorsTheBoatBelowItOnlyWhileItReflects) {
    // The HUD is hidden so that none of it lies over the pixels measured, and the camera is moved
    // to look at the boat. The long wait at the end keeps the script from ending while the test
    // takes its pictures.
    SampleGame game(R"(
        Robot.Await("ready")
        Engine.SceneObject.Find("Hud"):SetActive(false)
        local rig = Engine.SceneObject.Find("Angler/CameraRig").transform
        local boat = Engine.SceneObject.Find("Boat").transform.position
        rig.position = boat + Engine.Vector3(6, 1.5, -16)
        rig.rotation = Engine.Quaternion.LookRotation(boat - rig.position)
        coroutine.wait(0.3)
        print("Looking at the boat")
        coroutine.wait(1000)
    )");
    const LogCapture log;
    const auto host = game.Open();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Looking at the boat"); }));
    const Handle<Game::OceanPlanarReflection> mirror = SceneObject::FindOfType<Game::OceanPlanarReflection>();
    ASSERT_TRUE(mirror);

    // The sea beneath the boat's stern, where the hull's mirror image lies.
    const Vector3 below = Camera::Main()->WorldToScreenPoint({0.3f, -0.5f, 2.8f - 3});
    // Averages a square of 20 by 20 pixels, 400 in all, around the point, so that single ripples
    // count for little.
    const auto meanColour = [&] {
        const Image picture = Graphics::CaptureScreen();
        Color sum(0, 0, 0, 0);
        for (int y = static_cast<int>(below.y) - 10; y < static_cast<int>(below.y) + 10; ++y) {
            for (int x = static_cast<int>(below.x) - 10; x < static_cast<int>(below.x) + 10; ++x)
                sum = sum + picture.At(x, y);
        }
        return sum / 400.0f;
    };
    // The boat rides the swell, so its image is taken at its brightest of a few frames.
    float mirroredRed = meanColour().r;
    for (int frame = 0; frame < 4; ++frame) {
        Frame::Run(0.04);
        mirroredRed = std::max(mirroredRed, meanColour().r);
    }
    // A frame has to follow the switch, so that the next picture is drawn without the mirror.
    mirror->SetEnabled(false);
    Frame::Run(0.04);
    const Color plain = meanColour();
    // The sea and the sky hold little red, the white hull's image much.
    EXPECT_GT(mirroredRed, 0.35f) << "at " << below.x << ", " << below.y;
    EXPECT_LT(plain.r, 0.2f);
}

// In a window, since a headless run gives up at the box.
TEST(Sample, ShowsTheErrorBoxUntilTheResourceServerIsBack) {
    // Has to be set before Open creates the window; SDL's offscreen driver gives one without a
    // display. The variable stays set for the rest of this process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetResolution(90, 160, false);
    SampleGame game("Robot.Await('ready') Engine.Application.Quit(0)");
    // Stopped before Open, so the first update already fails and brings up the box.
    game.StopServer();
    const auto host = game.Open(false);
    // Makes a condition that looks the object up anew at each poll, since it need not exist at
    // first.
    const auto shows = [](const char* name) { return [name] { return bool(SceneObject::Find(name)); }; };

    ASSERT_TRUE(RunUntil(shows("ButtonOk")));
    game.StartServer();
    // The place is read while the box is up and used for both taps, as ButtonOk may be gone by the
    // second.
    const Vector2 button = SceneObject::Find("ButtonOk")->GetTransform().Position().XY();
    Inject::Tap(button);
    ASSERT_TRUE(RunUntil(shows("TapPrompt")));
    Inject::Tap(button);
    EXPECT_EQ(RunToEnd(), 0);
}

} // namespace
} // namespace Testing
