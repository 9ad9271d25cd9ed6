/*
 * Plays small packed games and judges them by their exit status and by what they print. Scripts
 * given to SetMain record what the engine calls, and often quit with 7, a status that neither a
 * plain end (0) nor a failed start (1) gives. Play returns the outcome of a finished run, while
 * Start hands back a running program that a test can signal, or run beside others. The
 * parameterized part puts one obstacle in the way of a start and expects it to fail before the
 * game is entered.
 */
#include "support/game/PackedGame.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Boot, UpdatesStartsTheScriptsAndTicksThemInOrder) {
    PackedGame game;
    // Events go into `story`, ticks into a string of letters. Each stage notes how many frames
    // after the loading of the script it ran, so "3@3" means one stage a frame. For the ticks, one
    // L at the start is allowed and every run of "F*TEL" is cut out: "LFTELTELFFTEL" leaves
    // nothing, while "FTLE" would stay and show up between the brackets. The late tick quits only
    // after a fixed tick was seen and GameUpdater is gone.
    game.SetMain(R"(
        local first, story, ticks = Engine.Time.frameCount, {}, ""
        local function tell(what) story[#story + 1] = what end
        local events = GameEventManager.Instance

        function InitDataPool(id) tell("pool" .. id) end
        for stage = 0, 9 do
            _G["Main" .. stage] = function() tell(stage .. "@" .. Engine.Time.frameCount - first) end
        end
        events:RegisterEvent("LOAD_STATE_PANELS", function(state, flag) tell(state .. ":" .. tostring(flag)) end)
        events:RegisterEvent("TICKED", function() ticks = ticks .. "E" end)
        events:RegisterEvent("ON_APPLICATION_QUIT", function() tell("quit") end)

        function GameRoot:CSCALL_Enter(previous)
            tell("enter:" .. previous)
            tell(Corvid.Lua.Util.DataPoolFindByKey(E_DATA_POOL.MAIN, "common_language", 140).templateID)
        end
        function GameRoot:CSCALL_FixedTick() ticks = ticks .. "F" end
        function GameRoot:CSCALL_Tick()
            ticks = ticks .. "T"
            events:SendEvent("TICKED")
        end
        function GameRoot:CSCALL_LateTick()
            ticks = ticks .. "L"
            if ticks:find("F") and not Engine.SceneObject.Find("GameUpdater") then Engine.Application.Quit(7) end
        end
        function GameRoot:CSCALL_Exit(following)
            print(table.concat(story, " ") .. " exit:" .. following .. ".")
            print("out of order: <" .. ticks:gsub("^L", ""):gsub("F*TEL", "") .. ">")
        end
    )");
    const Outcome outcome = game.Play();
    EXPECT_EQ(outcome.status, 7) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(" 0@0 1@1 2@2 3@3 4@4 5@5 6@6 7@7 8@8 9@9 INITIALIZE:false "
                                          "enter:INITIALIZE 140 quit exit:.\n"));
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("pool0 pool1 pool4 "), HasSubstr("out of order: <>")));
    EXPECT_TRUE(exists(game.Data() / "settings.ini"));
}

TEST(Boot, TheGameTicksEffectsToTheirEnd) {
    PackedGame game;
    // The script quits only from the effect's OnStop, with 7 if the effect has expired and its
    // second particle system still counts particles, otherwise with 8. Status 7 thus shows both
    // that the effect ended and that it was really simulated.
    game.SetMain(R"(
        function GameRoot:CSCALL_Enter()
            local zero = Engine.Vector3.New(0, 0, 0)
            local splash = Corvid.Lua.Util.PlaySfx("Assets/Effects/Splash.prefab", 0.1, "", "", nil, nil, zero, zero, 0, 0, "")
            splash.OnStop = splash.OnStop + function()
                Engine.Application.Quit(splash.isExpire and splash.particleSystemArray[1].particleCount > 0 and 7 or 8)
            end
        end
    )");
    const Outcome outcome = game.Play();
    EXPECT_EQ(outcome.status, 7) << outcome.output;
}

TEST(Boot, NeedsOnlyTheTenStagesAndEndsInGoodOrderOnASignal) {
    PackedGame game;
    // Defines the ten stage functions and nothing else, so no GameRoot callback exists. The game
    // logs the table error, but still enters and leaves with status 0.
    game.Write("scripts/Main.lua", "for stage = 0, 9 do _G['Main' .. stage] = function() end end");
    const auto program = game.Start();
    program->WaitForLine("Enter Game");
    program->Signal();
    EXPECT_EQ(program->Wait(), 0);
    EXPECT_THAT(program->Output(), AllOf(HasSubstr("LuaDLC Table Error"), HasSubstr("Exit Game")));
}

TEST(Boot, ASignalBreaksIntoAStuckScriptAndASecondOneEndsAtOnce) {
    PackedGame game;
    game.SetMain(R"(
        local function spin()
            while true do end
        end
        function GameRoot:CSCALL_Tick() print("Stuck") spin() end
        function GameRoot:CSCALL_Exit() print("Left in good order") end
    )");
    const auto stuck = game.Start();
    stuck->WaitForLine("Stuck");
    stuck->Signal();
    EXPECT_EQ(stuck->Wait(1), 0) << stuck->Output();
    // The line that was running, not the one that called it.
    EXPECT_THAT(stuck->Output(), AllOf(testing::ContainsRegex(":3: stopped by a signal"),
                                       HasSubstr("Left in good order"), HasSubstr("Exit Game")));

    // Here the tick returns, and it is the exit callback that hangs. The first signal leads into
    // it, and only the second ends the process, with the status that shells give for a death by
    // SIGTERM: 128 + 15 = 143.
    game.SetMain(R"(
        function GameRoot:CSCALL_Tick() print("Ticking") end
        function GameRoot:CSCALL_Exit() print("Leaving") while true do end end
    )");
    const auto hanging = game.Start();
    hanging->WaitForLine("Ticking");
    hanging->Signal();
    hanging->WaitForLine("Leaving");
    hanging->Signal();
    EXPECT_EQ(hanging->Wait(1), 128 + SIGTERM);
}

TEST(Boot, ShowsAnErrorOfTheRunningGameAndGoesOn) {
    PackedGame game;
    game.Write("scripts/Rod/Line.lua", "\nreturn function() error('snapped') end");
    game.SetMain(R"(
        function GameRoot:CSCALL_Enter() require("Rod.Line")() end
        function GameRoot:CSCALL_Tick() Engine.Application.Quit(0) end
        function GameRoot:CSCALL_Exit() error("tangled") end
    )");
    const Outcome outcome = game.Play();
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output,
                AllOf(HasSubstr("Rod/Line:2: snapped\n  stack traceback:"), HasSubstr("Main.lua:2:"),
                      HasSubstr("tangled"), HasSubstr("Exit Game")));
}

// One way to spoil a start: `place` changes the game before it is played, and `logged` must then
// appear in its output.
struct Obstacle {
    const char* name;
    void (*place)(PackedGame& game);
    const char* logged;
};

// GoogleTest finds this by its name and builds the test names from it, so obstacle names must be
// unique and hold only letters, digits or underscores.
void PrintTo(const Obstacle& obstacle, std::ostream* out) {
    *out << obstacle.name;
}

const Obstacle kObstacles[] = {
    {"NoMain", [](PackedGame& game) { game.Remove("scripts/Main.lua"); }, "cannot open Main.lua"},
    {"SyntaxError", [](PackedGame& game) { game.SetMain("\n\nend"); }, "Main.lua:3:"},
    {"FailingStage", [](PackedGame& game) { game.SetMain("\nfunction Main9() error('no bait') end"); },
     "Main.lua:2: no bait\n  stack traceback:"},
    {"FailingLoadHandler",
     [](PackedGame& game) {
         // Lua's own `error` serves as the handler, so it fails whatever arguments the event
         // brings.
         game.SetMain("GameEventManager.Instance:RegisterEvent('LOAD_STATE_PANELS', error)");
     },
     "stack traceback:"},
    {"NoMixer", [](PackedGame& game) { game.Remove("Assets/InBundle/AudioMixer"); }, "CorvidAudioMixer"},
    {"NoServer", [](PackedGame& game) { game.StopServer(); }, "RemoteAppNo is Null"},
};

class BlockedBoot : public testing::TestWithParam<Obstacle> {};

TEST_P(BlockedBoot, EndsAHeadlessRunWithAFailure) {
    PackedGame game;
    GetParam().place(game);
    const Outcome outcome = game.Play();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, AllOf(HasSubstr(GetParam().logged), Not(HasSubstr("Enter Game"))));
}

INSTANTIATE_TEST_SUITE_P(, BlockedBoot, testing::ValuesIn(kObstacles), testing::PrintToStringParamName());

// Worth most under the address sanitizer. The frames in between only show the logo.
TEST(Boot, CanBeLeftAtAnyFrame) {
    // All runs start before the first is waited for, so they overlap, and each gets a data folder
    // of its own to keep their files apart.
    PackedGame game;
    const TempFolder folders;
    std::vector<std::pair<int, std::unique_ptr<Process>>> runs;
    for (const int frames : {0, 2, 4, 95, 105, 115, 125, 135, 145, 155, 165, 172, 178, 184, 190, 200})
        runs.emplace_back(frames,
                          game.Start({"--frames", std::to_string(frames)}, folders / std::to_string(frames)));
    for (const auto& [frames, program] : runs) {
        EXPECT_EQ(program->Wait(), 0) << "after " << frames << " frames:\n" << program->Output();
        EXPECT_THAT(program->Output(), Not(HasSubstr("stack traceback")));
    }
}

} // namespace
} // namespace Testing
