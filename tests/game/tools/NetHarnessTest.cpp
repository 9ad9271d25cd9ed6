/*
 * Runs the network harness on small Lua scripts written to the data folder and, for native mode,
 * against a real loopback socket. An entry component in the scene chooses by its session type
 * between a script host, which calls the script's functions frame by frame, and a direct
 * connection. Scripts and entry settings must be in place before the first step, and results are
 * read back as Lua globals.
 */
#include "base/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "game/network/routing/ThriftSession.h"
#include "game/script/harness/TestLuaScriptMgr.h"
#include "game/tools/harness/NetEntry.h"
#include "runtime/tether/LuaException.h"
#include "support/engine/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Game::Tools {
namespace {

using testing::HasSubstr;

/// The harness on a project whose scripts lie under "Lua" in the data folder.
class NetHarness : public Testing::EngineTest {
protected:
    void AddScript(const std::string& path, std::string_view code) const {
        WriteFile(m_data.Path() / "Lua" / path, code);
    }

    Handle<NetEntry> AddEntry(SessionType type) {
        const Handle<NetEntry> entry = SceneObject::Create("Entry")->AddComponent<NetEntry>();
        // Set after the component has been added, so this relies on the entry reading its type
        // later, during a step.
        entry->sessionType = type;
        return entry;
    }

    // Gives the first result of the expression. A host must be running, because the main state is
    // used unchecked. Lua numbers come back as doubles, hence values such as 5.0 in the
    // comparisons.
    static Value Global(std::string_view expression) {
        return TestLuaScriptMgr::GetMainState()->DoString("return " + std::string(expression)).at(0);
    }
};

TEST(NetHarnessRoot, DropsATrailingAssetsFolderAndNothingElse) {
    const std::pair<const char*, const char*> rows[] = {
        {"/work/game/Assets", "/work/game"},
        {"/work/game/Assets/", "/work/game"},
        {"/work/game/MyAssets", "/work/game/MyAssets"},
        {"/work/data", "/work/data"},
        {"/data", "/data"},
    };
    // Only a whole last folder called Assets is dropped, with or without a trailing slash;
    // MyAssets merely ends in the same letters and stays.
    for (const auto& [folder, root] : rows)
        EXPECT_EQ(TestLuaScriptMgr::ProjectRoot(folder), root) << folder;
}

TEST_F(NetHarness, RunsItsTestScriptOnItsOwnSearcherAndTicksIt) {
    AddScript("NetTest.lua", R"(ticks, lates = 0, 0
        function GameInit() searchers = #package.loaders end
        function GameTick(delta) ticks, lastDelta = ticks + 1, delta end
        function GameLateTick() lates = lates + 1 end
        function Add(a, b) return a + b, "sum" end)");
    // Returns its own chunk name, which shows below that the dots of a.b.c became slashes and that
    // the name carries no extension.
    AddScript("a/b/c.lua", "return { chunk = debug.getinfo(1, 'S').source }");
    AddEntry(SessionType::LUA);
    // Three frames of 0.25 seconds. Three ticks are expected, so the start and the first tick have
    // to fall into the same frame.
    Step(3, 0.25);

    ASSERT_TRUE(TestLuaScriptMgr::GetMainState());
    EXPECT_TRUE(SceneObject::Find("TestLuaScriptMgr"));
    EXPECT_EQ(Global("searchers"), Value(5.0)) << "preload, the harness's, then Lua's three";
    EXPECT_EQ(Global("ticks"), Value(3.0));
    EXPECT_EQ(Global("lates"), Value(3.0));
    EXPECT_EQ(Global("lastDelta"), Value(0.25));
    EXPECT_EQ(Global("require('a.b.c').chunk"), Value("@a/b/c"));
    EXPECT_EQ(Global("LuaInternalFunction.Int64ToNumber(int64.New(-5))"), Value(-5.0));

    // pcall returns false and then the message; select picks the message, which has to name both
    // places that were searched.
    const std::string missing = Global("select(2, pcall(require, 'no.such'))").AsString();
    EXPECT_THAT(missing, HasSubstr((m_data.Path() / "Lua" / "no/such.lua").string()));
    EXPECT_THAT(missing, HasSubstr((m_data.Path() / "Assets/Tether/Lua" / "no/such.lua").string()));

    TestLuaScriptMgr& host = TestLuaScriptMgr::Instance();
    // All results come back, not just the first. A global that is no function, like ticks, gives
    // nullopt just as a missing one does.
    EXPECT_EQ(host.CallFunction("Add", {2, 3}), (Value::List{5.0, "sum"}));
    EXPECT_EQ(host.CallFunction("ticks"), std::nullopt);
    EXPECT_EQ(host.CallFunction("Absent"), std::nullopt);
    EXPECT_TRUE(m_log.Contains("Lua function Absent not exists"));

    host.Close();
    // The scene object is looked up only after another frame, which lets its removal take effect.
    Step();
    EXPECT_FALSE(SceneObject::Find("TestLuaScriptMgr"));
    EXPECT_FALSE(host.luaState());
}

TEST_F(NetHarness, ALoaderEnvironmentTakesTheGlobalsOfModulesRequiredLater) {
    AddScript("NetTest.lua", "function GameInit() end");
    // Each module writes the same global under its own name. Several are needed because require
    // runs a module once and then answers from its cache.
    for (const char* module : {"one", "two", "three", "four"})
        AddScript(std::string("mods/") + module + ".lua", std::string("written = '") + module + "'");
    AddEntry(SessionType::LUA);
    Step();

    // Module one writes into env. The number and the string are ignored, so env stays in force and
    // module two overwrites the value there, while _G stays untouched. Only nil ends it, and
    // module three then writes the real global.
    TestLuaScriptMgr::GetMainState()->DoString(R"(
        env = {}
        LuaInternalFunction.SetLoaderEnv(env)
        require "mods.one"
        LuaInternalFunction.SetLoaderEnv(5)
        LuaInternalFunction.SetLoaderEnv("text")
        require "mods.two"
        inEnv = env.written
        assert(rawget(_G, "written") == nil)
        LuaInternalFunction.SetLoaderEnv(nil)
        require "mods.three")");
    EXPECT_EQ(Global("inEnv"), Value("two"));
    EXPECT_EQ(Global("written"), Value("three"));
    EXPECT_EQ(Global("env.written"), Value("two"));
}

TEST_F(NetHarness, AScriptWithoutGameInitFailsTheStart) {
    AddScript("NetTest.lua", "function GameTick() end");
    // Init is called directly, without an entry, so that the exception reaches the test.
    EXPECT_THROW(TestLuaScriptMgr::Instance().Init(), Tether::LuaException);
    TestLuaScriptMgr::Instance().Close();
    EXPECT_THROW(TestLuaScriptMgr::Instance().Init(), Tether::LuaException) << "no NetTest.lua at all";
}

TEST_F(NetHarness, NativeModeConnectsToTheServerWithoutAScriptHost) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(server, 1), 0);
    socklen_t length = sizeof address;
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);

    const Handle<NetEntry> entry = AddEntry(SessionType::NATIVE);
    EXPECT_EQ(entry->Address, "127.0.0.1");
    EXPECT_EQ(entry->Port, 9001);
    // Replaces the default port before the first step, which is when the entry would connect.
    entry->Port = ntohs(address.sin_port);
    // The system completes a connection to a listening socket by itself, so the session can be
    // connected before accept is called.
    EXPECT_TRUE(StepUntil([&] { return entry->nativeSession->IsConnected(); }));
    // Waits ten seconds at most for the connection, so that accept cannot block the test for good.
    pollfd waiting{server, POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 10000), 1);
    const int accepted = accept(server, nullptr, nullptr);
    EXPECT_GE(accepted, 0);
    EXPECT_FALSE(SceneObject::Find("TestLuaScriptMgr"));

    entry->nativeSession->Disconnect();
    close(accepted);
    close(server);
}

} // namespace
} // namespace Game::Tools
