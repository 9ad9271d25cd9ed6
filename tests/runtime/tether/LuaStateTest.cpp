/*
 * Runs a LuaState from C++ through its main uses: loading chunks, holding references, binding
 * engine objects and letting a LuaLooper drive beats and coroutines. A typical test runs a script
 * and then looks at globals, the captured log or the exception. A failed assert inside a script
 * leaves DoString as a LuaException and so fails the test.
 */
#include "runtime/tether/LuaState.h"

#include "runtime/tether/LuaFileUtils.h"
#include "runtime/tether/LuaLooper.h"
#include "runtime/tether/binding/Class.h"
#include "support/engine/EngineTest.h"

#include <lua.hpp>

namespace Tether {
namespace {

using Engine::Behaviour;
using Engine::SceneObject;
using Engine::Transform;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LuaStateTest : public Testing::EngineTest {
protected:
    // As a member of the derived fixture, the state is destroyed before the base class and its
    // log.
    LuaState m_lua;
};

TEST_F(LuaStateTest, AnErrorTellsFileLineAndTracebackAndRestoresTheStack) {
    m_data.Write("deep/Reel.lua", "function Wind()\n  error('tangled')\nend");
    m_data.Write("Main.lua", "require 'deep.Reel'\nWind()\n");
    m_lua.AddSearchPath(m_data.Path().string());
    m_lua.InstallLoader();
    EXPECT_THAT([&] { m_lua.DoFile("Main.lua"); },
                ThrowsMessage<LuaException>(
                    AllOf(HasSubstr("deep/Reel:2: tangled\nstack traceback:"), HasSubstr("Main.lua:2"))));
    EXPECT_THAT([&] { m_lua.Require("a.b"); },
                ThrowsMessage<LuaException>(HasSubstr("no file '" + (m_data / "a/b.lua").string() + "'")));
    EXPECT_THROW(m_lua.DoString("error {}"), LuaException);
    // The call itself succeeds with the string "1"; the conversion to bool is what fails, and it
    // too must leave the stack empty.
    EXPECT_THROW(m_lua.GetFunction("tostring").Call<bool>(1), LuaException);
    EXPECT_EQ(lua_gettop(m_lua.Raw()), 0);
}

TEST_F(LuaStateTest, TheLoaderGivesChunksItsEnvironment) {
    m_data.Write("A.lua", "mark = 1");
    m_data.Write("B.lua", "mark = 2");
    m_lua.AddSearchPath(m_data.Path().string());
    m_lua.InstallLoader();
    const LuaTable environment = m_lua.NewTable();
    // Globals that a chunk assigns now land in this table, until the empty one below sends them
    // back to the real globals.
    m_lua.SetLoaderEnv(environment);
    m_lua.Require("A");
    m_lua.SetLoaderEnv({});
    m_lua.Require("B");
    EXPECT_EQ(environment.Get<int>("mark"), 1);
    EXPECT_EQ(m_lua.Globals().Get<int>("mark"), 2);
}

TEST_F(LuaStateTest, LooksUpDottedNamesThroughMetatables) {
    m_lua.DoString(
        "Game = { Root = setmetatable({}, { __index = { Twice = function(n) return n, 2 * n end } }) }");
    // Twice is found only through __index, so a raw lookup would miss it. LazyCall hands back both
    // results, 4 and 2 * 4.
    EXPECT_EQ(m_lua.GetFunction("Game.Root.Twice").LazyCall({4}), (Value::List{4.0, 8.0}));
    EXPECT_FALSE(m_lua.GetFunction("Game.Root.Twice.Deeper"));
    EXPECT_TRUE(m_log.Contains("Lua function Game.Root.Twice.Deeper not exists"));
}

TEST_F(LuaStateTest, ReferencesOutliveTheirStateAndStayInIt) {
    LuaState other;
    const LuaTable table = other.NewTable();
    const LuaFunction function = other.GetFunction("print");
    EXPECT_THROW(m_lua.Globals().Set("stray", table), LuaException);

    // The script disposes of its own state while it runs. The chunk must still reach its return,
    // and the references go dead afterwards.
    other.Globals().Set("quit", Action([&] { other.Dispose(); }));
    EXPECT_EQ(other.DoString("quit() return 'finished'").front(), "finished");
    EXPECT_FALSE(table);
    EXPECT_THAT([&] { function.Call(); }, ThrowsMessage<LuaException>("LuaFunction has been disposed"));
    EXPECT_EQ(LuaState::Main(), &m_lua);
}

TEST(LuaStateThreaded, ReferencesMayBeDroppedOnAnyThread) {
    LuaState lua;
    // Weak keys do not keep their tables alive, so an entry left after a full collection betrays a
    // reference that was not given up.
    lua.DoString("alive = setmetatable({}, { __mode = 'k' })");
    std::vector<std::jthread> threads;
    for (int round = 0; round < 50; ++round) {
        LuaTable table = lua.NewTable();
        lua.GetTable("alive").Set(table, true);
        // The move leaves the loop without a reference, so Dispose on the thread drops the last
        // one while this thread keeps using the state.
        threads.emplace_back([table = std::move(table)]() mutable { table.Dispose(); });
        lua.Collect();
    }
    // Clearing joins the threads, so the last Dispose is done before the collection.
    threads.clear();
    lua.CollectGarbage();
    EXPECT_TRUE(lua.GetTable("alive").Entries().empty());
}

// LuaLooper is not bound itself, so Lua sees it as Behaviour. Pivot takes the place of the
// object's transform, and the value that Lua already holds for the old transform must become the
// same object as the new one.
TEST_F(LuaStateTest, EngineObjectsArriveAsTheirNearestBoundClassAndFollowASuccessor) {
    struct Pivot : Transform {};
    Module root;
    Class<Engine::Component>(root, "Component").Variable<&Engine::Component::Name>("name");
    Class<Behaviour, Engine::Component>(root, "Behaviour");
    Class<Pivot, Engine::Component>(root, "Pivot");
    m_lua.Install(root);

    const auto object = SceneObject::Create("Boat");
    m_lua.Globals().Set("looper", object->AddComponent<LuaLooper>());
    m_lua.Globals().Set("plain", &object->GetTransform());
    const auto pivot = object->AddComponent<Pivot>();
    Step();
    m_lua.DoString("assert(getmetatable(looper) == Behaviour and plain.name == 'Boat')");
    m_lua.Globals().Set("pivot", pivot);
    m_lua.DoString("assert(rawequal(plain, pivot) and getmetatable(plain) == Pivot)");
    // Reading back goes by the C++ type: the looper comes out although Lua sees a Behaviour, and a
    // Pivot is refused.
    EXPECT_TRUE(m_lua.Globals().Get<Engine::Handle<LuaLooper>>("looper"));
    EXPECT_THROW(m_lua.Globals().Get<Engine::Handle<LuaLooper>>("pivot"), LuaException);
}

TEST_F(LuaStateTest, TheLooperDrivesBeatsAndCoroutines) {
    m_lua.Start();
    // In frames of 0.021 s the trace is "ful", "fuWl", "fl": the wait of 0.03 s ends in the second
    // frame, at 0.042 s, and takes the "u" note away. The failing listener must not keep the later
    // ones from running.
    m_lua.DoString(R"(
        trace = ""
        local function note(text) trace = trace .. text end
        UpdateBeat:Add(function() error("snapped") end)
        UpdateBeat:Add(note, "u")
        FixedUpdateBeat:Add(note, "f")
        LateUpdateBeat:Add(note, "l")
        coroutine.start(function() coroutine.wait(0.03) note("W") UpdateBeat:Remove(note, "u") end)
        coroutine.stop(coroutine.start(function() coroutine.step() note("never") end))
    )");
    SceneObject::Create("Root")->AddComponent<LuaLooper>()->SetState(m_lua);
    Step(3, 0.021);
    EXPECT_EQ(m_lua.Globals().Get<std::string>("trace"), "fulfuWlfl");
    EXPECT_TRUE(m_log.Contains("snapped\nstack traceback:"));

    // The looper outlives the state here, and its next frame must pass without logging anything.
    m_lua.Dispose();
    m_log.Clear();
    Step();
    EXPECT_EQ(m_log.Text(), "");
}

TEST_F(LuaStateTest, AWaitCountsLaterFramesOnlyAndEndsWithAnyResume) {
    m_lua.Start();
    // The resume ends the first step at once, so "A" precedes the first frame and step(3) ends in
    // the third. If the first wait were still pending, frame 1 would cut step(3) short. The step
    // begun in the fixed update of frame 1 ends in frame 2, hence "S" after one bar.
    m_lua.DoString(R"(
        trace = ""
        local function note(text) trace = trace .. text end
        local function beforeTheBeat()
            FixedUpdateBeat:Remove(beforeTheBeat)
            coroutine.start(function() coroutine.step() note("S") end)
        end
        FixedUpdateBeat:Add(beforeTheBeat)
        LateUpdateBeat:Add(note, "|")
        coroutine.resume(coroutine.start(function() coroutine.step() note("A") coroutine.step(3) note("B") end))
        UpdateBeat:Clear()
    )");
    SceneObject::Create("Root")->AddComponent<LuaLooper>()->SetState(m_lua);
    Step(4, 0.021);
    EXPECT_EQ(m_lua.Globals().Get<std::string>("trace"), "A|S|B||");
    EXPECT_EQ(m_log.Text(), "");
}

TEST_F(LuaStateTest, TheProfilerFindsTheBusyScript) {
    m_lua.OpenNativeModules();
    // The report is searched for the chunk name "busy". Without samples the deadline ends the
    // loop, so the test fails instead of hanging.
    m_lua.DoString(R"(
        jit.off() -- samples are delivered only once a compiled loop is left
        local profiler, deadline = require "tether.profiler", os.time() + 30
        -- A compiled loop is sampled only when it is left.
        jit.off(true)
        profiler:start()
        while not next(profiler.samples) and os.time() < deadline do end
        profiler:stop()
    )",
                   "busy");
    EXPECT_TRUE(m_log.Contains("%  busy"));
}

TEST_F(LuaStateTest, LongIntegersAreExactAndWrap) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, hence the string. New(0,
    // 0x40000000) takes the low half first: 0x40000000 * 2^32 is 2^62.
    m_lua.DoString(R"(
        local big = int64.New("9007199254740993")
        assert(tostring(big + 1) == "9007199254740994" and "#" .. big == "#9007199254740993")
        assert(big % 10 == int64.New(3) and -big < big and int64.New(2) ^ 62 == int64.New(0, 0x40000000))
        local lowest = int64.New("9223372036854775807") + 1
        assert(lowest / -1 == lowest and not pcall(function() return big / 0 end))
        assert(tostring(uint64.New(0) - 1) == "18446744073709551615" and not pcall(int64.New, "12x"))
    )");
}

TEST_F(LuaStateTest, NativeModulesWriteAndReadTheirFormats) {
    m_lua.OpenNativeModules();
    // Packed numbers are big-endian: 258 is 1 * 256 + 2, so "\1\2". A shift by 33 counts as 1,
    // which takes -8 to -4. The tag is 2 * 8 + 2 = 18; zigzag turns -150 into 299, written as 299
    // % 128 + 128 = 171 and then 2. "\5hi" promises five bytes but holds two.
    m_lua.DoString(R"(
        assert(require("cjson").decode('{"a":[1]}').a[1] == 1 and not require("cjson.safe").decode("{"))
        assert(require("lpeg").P("ab"):match("abc") == 3 and require("bit").bor(1, 2) == 3)
        assert(require("socket.core").gettime() > 0 and require("mime.core").b64("abc") == "YWJj")

        local pack, bits, long = require "libluabpack", require "libluabitwise", require "liblualongnumber"
        for _, case in ipairs {
            { "c", -2, "\254" }, { "s", 258, "\1\2" }, { "i", bits.bor(0x80010000, 1), "\128\1\0\1" },
            { "I", 0xFFFFFFFE, "\255\255\255\254" }, { "d", -2, "\192\0\0\0\0\0\0\0" },
            { "l", long.new("-9007199254740993"), "\255\223\255\255\255\255\255\255" },
        } do
            assert(pack.bpack(case[1], case[2]) == case[3] and pack.bunpack(case[1], case[3]) == case[2], case[1])
        end
        assert(bits.shiftr(-8, 33) == -4 and not pcall(pack.bunpack, "i", "abc") and not pcall(pack.bpack, "", 1))

        local pb = require "pb"
        local message = pb.EncodeTag(2, 2) .. pb.EncodeBytes("hi") .. pb.EncodeVarint(pb.ZigZag(-150))
        assert(message == "\18\2hi\171\2")
        local field, wireType, position = pb.DecodeTag(message)
        local text, position = pb.DecodeBytes(message, position)
        assert(field == 2 and wireType == 2 and text == "hi")
        assert(pb.UnZigZag(pb.DecodeVarint(message, position)):Equals(-150))
        assert(not pcall(pb.DecodeBytes, "\5hi") and not pcall(pb.DecodeVarint, ("\255"):rep(11)))
    )");
}

} // namespace
} // namespace Tether
