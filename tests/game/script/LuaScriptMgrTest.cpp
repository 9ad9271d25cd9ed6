/*
 * Starts the script host on scripts, pools and bundles that the tests supply, and checks start-up,
 * module loading and calls from C++ into script managers. Main.lua and the pools must be in place
 * before StartHost, which runs the frames of the start-up stages before it returns. Later checks
 * are mostly Lua assertions in the same state.
 */
#include "game/script/LuaScriptMgr.h"

#include "game/app/CGameSetting.h"
#include "support/game/ScriptHostTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ScriptHost = Testing::ScriptHostTest;

TEST_F(ScriptHost, RunsMainHandsOverThePoolsAndCallsOneStageAFrame) {
    AddPool("elementdata.dpc", R"({"fish": [{"name": "Perch"}]})");
    AddPool("LanguageDPC/language_split_en.dpc", "{}");
    CGameSetting::CurLanguage = "en";
    // Notes carry the number of frames since Main.lua ran, so "4@4" means that Main4 was called
    // four frames later. The pools come before Main0, in the same frame.
    AddScript("Main.lua", R"(
        local first, calls = Engine.Time.frameCount, {}
        local function note(what) calls[#calls + 1] = what .. "@" .. Engine.Time.frameCount - first end
        function InitDataPool(id, pool, dictionary)
            note("pool" .. id)
            if id == 0 then fish = libluaDataPool.GetRow(pool, "fish", 1) end
        end
        for stage = 0, 9 do _G["Main" .. stage] = function() note(stage) end end
        function Calls() return table.concat(calls, " ") end
        UpdateBeat:Add(function() beats = (beats or 0) + 1 end)
    )");
    StartHost();

    EXPECT_EQ(Lua().GetFunction("Calls").Call<std::string>(),
              "pool0@0 pool1@0 pool4@0 pool3@0 0@0 1@1 2@2 3@3 4@4 5@5 6@6 7@7 8@8 9@9");
    Run("assert(fish.name == 'Perch' and beats > 9)");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(ScriptHost, FindsScriptsAlongTheSearchPathsWhateverTheirCase) {
    AddScript("Network/Msg/Foo.lua", "return 'msg'");
    AddScript("Network/Thrift/Both.lua", "return 'thrift'");
    // Both exists in two search folders: the short name finds the Thrift one, and the data one
    // needs its full path.
    AddScript("Network/Handlers/data/Both.lua", "return 'data'");
    AddScript("Broken.lua", "return return");
    m_tetherBundle["assets/_luabuild/tether/x64/tether/lua/list.bytes"] = "return 'tether'";
    // A module for x32 is not found here, and the error names the x64 paths that were tried.
    m_gameBundle["assets/_luabuild/lua/x32/lua/narrow.bytes"] = "return true";
    m_data.Write("Lua/x64/Lua/Loose.lua", "return true");
    StartHost();

    Run(R"(
        assert(require "Network.Msg.FOO" == "msg" and require "Foo" == "msg" and require "List" == "tether")
        assert(require "Both" == "thrift" and require "Network.Handlers.data.Both" == "data")
        assert(require "cjson.safe" and require "libluaDataPool")
    )");
    EXPECT_THAT(ErrorOf("require 'Narrow'"), HasSubstr("/Lua/x64/Lua/Network/Msg/Narrow.lua'"));
    EXPECT_THAT(ErrorOf("require 'Loose'"),
                testing::AllOf(HasSubstr("not found"), testing::Not(HasSubstr("./Loose"))));
    EXPECT_THAT(ErrorOf("require 'Broken'"), HasSubstr("Broken:1:"));
}

TEST_F(ScriptHost, GivesModulesTheLoaderEnvironmentUntilItIsCleared) {
    // require keeps a module's result, so checking another environment takes a file that has not
    // been loaded yet.
    for (const char* name : {"A.lua", "B.lua", "C.lua"})
        AddScript(name, "return where");
    StartHost();
    // A value that is neither a table nor nil leaves the environment as it was, and nil clears it.
    // The integers round to the nearest double: -(2^53 + 1) becomes -2^53, and 2^64 - 1 becomes
    // 2^64.
    Run(R"(
        local internal = LuaInternalFunction
        where = "global"
        internal.SetLoaderEnv(nil)
        internal.SetLoaderEnv({ where = "own" })
        assert(require "A" == "own")
        internal.SetLoaderEnv(5)
        assert(require "B" == "own")
        internal.SetLoaderEnv(nil)
        assert(require "C" == "global")

        assert(internal.Int64ToNumber(int64.New("-9007199254740993")) == -2 ^ 53)
        assert(internal.UInt64ToNumber(uint64.New("18446744073709551615")) == 2 ^ 64)
        assert(not pcall(internal.Int64ToNumber, {}))
    )");
}

TEST_F(ScriptHost, StopsAtAMissingStage) {
    // Main5 would set late, so an unset late shows that the stages end at the gap and do not skip
    // over it.
    AddScript("Main.lua", std::string(kEmptyMain) + "Main4 = nil function Main5() late = true end");
    StartHost();
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Main4")));
    Run("assert(not late)");
}

TEST_F(ScriptHost, LooksUpTheScriptsManagers) {
    StartHost();
    LuaScriptMgr& host = LuaScriptMgr::Instance();
    Run(R"(
        game_character_id, asked = 42, 0
        managers = { DataMgr = { GetDBWithName = function(_, name)
            asked = asked + 1
            return name == "bag" and { GetData = function(_, ...) return table.concat({ ... }, "/") end } or nil
        end } }
        UIFacade = { Get = function(name) return managers[name] end }
    )");
    // Until InitFunc has run, the character id reads as "none" and a lookup throws, though the Lua
    // globals are already there.
    EXPECT_EQ(host.GetCharID(), "none");
    EXPECT_THROW(host.GetDB("bag"), StateError);

    host.InitFunc();
    EXPECT_EQ(host.GetData("bag"), "42");
    EXPECT_EQ(host.GetData("bag", "rod", 3), "42/rod/3");
    EXPECT_TRUE(host.GetData("box").IsNull());
    // Three GetData calls asked the manager twice: the object for bag is kept after the first
    // call, and box accounts for the other.
    Run("assert(asked == 2)");

    EXPECT_THROW(host.IsNetworkFine(), Tether::LuaException);
    Run("managers.NetworkMgr = { up = true, IsFine = function(self) return self.up end }");
    EXPECT_TRUE(host.IsNetworkFine());

    EXPECT_TRUE(host.Release());
    Step();
    EXPECT_EQ(LuaScriptMgr::GetMainState(), nullptr);
    EXPECT_EQ(LuaScriptMgr::GetLuaTraceback(), "");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(ScriptHost, OffersBitOperationsAndTheFolderLayout) {
    StartHost();
    // Shift counts use their low five bits: 33 counts as 1, and -1 as 31, which sets the sign bit.
    // The right shift keeps the sign, so -8 becomes -4.
    Run(R"(
        local bits = Corvid.Lua.BitUtil
        assert(bits.LeftShift(1, 33) == 2 and bits.LeftShift(1, -1) == -2 ^ 31 and bits.RightShift(-8, 1) == -4)
        assert(LuaConst.zbsDir == Engine.Application.dataFolder .. "/Android/Lua/mobdebug/")
        LuaConst.osDir = "Other"
        assert(LuaConst.osDir == "Other")
    )");
}

} // namespace
} // namespace Game
