/*
 * Uses the network classes from Lua, through the bindings that game scripts call. C++ starts a
 * server, passes values in as Lua globals and runs script chunks; TickUntil then steps the engine
 * and the network until a Lua condition holds. Globals set by one chunk are what later chunks and
 * conditions read. The sessions are singletons that outlive the Lua state, so their script
 * listeners are cleared on the way out.
 */
#include "Peer.h"
#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "game/core/CoroutineProxy.h"
#include "game/network/CorvidSession.h"
#include "game/network/NetworkManager.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/chat/CorvidChat.h"
#include "support/HttpPeer.h"
#include "support/game/BindingTest.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace Game;
using testing::HasSubstr;

class NetworkScriptsThreaded : public Testing::BindingTest {
protected:
    [[nodiscard]] bool TickUntil(const std::string& condition) {
        return StepUntil([&] {
            NetworkManager::Tick();
            // The double "not" turns whatever the condition yields, nil included, into a boolean
            // for AsBool.
            return m_lua.DoString("return not not (" + condition + ")").at(0).AsBool();
        });
    }
};

TEST_F(NetworkScriptsThreaded, AHundredMegabytesCrossEachWayWholeAndInOrder) {
    constexpr int kTotal = 100'000'000;
    Testing::Peer peer({Testing::kTestPeer, "stream", std::to_string(kTotal)});
    // Declared after the peer, so it runs first: the session disconnects and forgets the script's
    // listener while the server still exists.
    const ScopeExit undone([] {
        CorvidSession::Instance()->Disconnect();
        CorvidSession::Instance()->GetLuaThriftReceiver()->OnReceived.Clear();
    });
    const Value start = m_lua.DoString(ReadFile(Testing::SourcePath("tests/game/network/stream.lua"))).at(0);
    // The script returns a starter, and the starter returns a step function, which is called until
    // it gives true. On failure the server's output is shown.
    const auto step = start.Unbox<Tether::LuaFunction>()->Call<Tether::LuaFunction>(peer.port, kTotal);
    EXPECT_TRUE(Testing::WaitUntil([&] { return step.Call<bool>(); }, 240)) << peer.process.Output();
}

TEST_F(NetworkScriptsThreaded, ChatLogsInWithTheScriptsLanguageAndCarriesTheirLines) {
    Testing::Peer server({"sample/servers/chat_server.py"});
    m_lua.Globals().Set("port", server.port);
    CorvidChat::Instance().Init();
    // The session outlives the scripts, which must not be called once their state is closed.
    const ScopeExit undone([] {
        CorvidChat::Instance().Release();
        CorvidChat::Session().OnDisconnected.Clear();
        CorvidChat::Session().GetLuaThriftReceiver()->OnReceived.Clear();
    });
    // The language comes from the script function in CSCall, and the 7 must turn up in the
    // server's output. The table "heard" is passed along with the function and arrives as its
    // "self", so each message overwrites the id and body of the one before.
    Run(R"(
        CSCall = { host_call_GetLanguage = function() return 7 end }
        session, heard = Corvid.Network.ChatSession.Instance, {}
        local function hear(self, id, body) self.id, self.body = id, body end
        session.LuaThriftReceiver:Listen(Standard.Action_int_TetherRuntime_LuaByteBuffer(hear, heard))
        session.OnDisconnected = session.OnDisconnected + function() heard.disconnected = true end
        Chat.ChatUtil.SetLoginToken("token")
        Chat.ChatUtil.SetPort(port)
        Chat.ChatUtil.ChatStart())");
    ASSERT_TRUE(TickUntil("Chat.ChatUtil.IsOnline()"));
    EXPECT_EQ(server.process.WaitForLine("login accepted with language "), "7");

    // The raw string hands the escapes to Lua, where they are decimal: \11 is the byte 11, not 9
    // as it would be in C++.
    Run(R"(session.LuaThriftSender:Send(53, "\11\0\40\0\0\0\4ahoy\0"))");
    ASSERT_TRUE(TickUntil("heard.id == 61 and heard.body:find('ahoy')"));

    const char emptyLine = 0;
    m_lua.Globals().Set("memory", static_cast<const void*>(&emptyLine));
    // A body that runs from a readable page into a guard page.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* guarded = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(guarded, MAP_FAILED);
    const ScopeExit unmap([&] { munmap(guarded, 2 * page); });
    ASSERT_EQ(mprotect(static_cast<char*>(guarded) + page, page, PROT_NONE), 0);
    // Eight bytes before the guard page, so a body of nine bytes runs one byte into it.
    m_lua.Globals().Set("guarded", static_cast<const void*>(static_cast<char*>(guarded) + page - 8));
    // The first two sends name memory that cannot be read in full, and each must end in a Lua
    // error instead of a crash. The third sends one readable byte, and its answer below shows that
    // the connection still works.
    Run(R"(
        local send = Corvid.Network.Sender_int_int_NativeHandle.Send
        assert(not pcall(send, session.LuaThriftSender, 53, 1, int64.New(4096)))
        assert(not pcall(send, session.LuaThriftSender, 53, 9, guarded))
        send(session.LuaThriftSender, 53, 1, memory))");
    ASSERT_TRUE(TickUntil("heard.body:find('nothing to say')"));

    // The disconnection listener runs within ChatStop, so its flag is already set on the next
    // line.
    Run(R"(
        session.ThriftSender:ProcessCustomData(function() end)
        Chat.ChatUtil.ChatStop()
        assert(heard.disconnected and session.IsDisconnected and session:GetSocketInfo() == nil)
        assert(Corvid.Network.ChatSession.MSG_BODYLENGTH_LENGTH == 10))");
    EXPECT_THAT(ErrorOf("session.LuaThriftSender:Send(1, '')"), HasSubstr("not connected"));
    EXPECT_THAT(ErrorOf("session:Connect(nil, 1)"), HasSubstr("address"));
}

TEST_F(NetworkScriptsThreaded, TheFilterLoadsFromEachSource) {
    m_lua.Globals().Set("path", m_data.Write("words", "bilge").string());
    // The three loads add up, from a path, an asset and a Lua table, as the first assertion needs
    // a word from each. The mask is a character code in C++, so Lua passes it as a number with
    // string.byte.
    Run(R"(
        local filter = Chat.BadWordsUtil
        filter.Init(path, nil)
        filter.Init(Engine.TextAsset.New("scurvy"), nil)
        filter.Init({ "dog" }, "")
        assert(filter.Filter("bilge scurvy d-o-g") == "***** ****** *-*-*")
        assert(filter.Filter("dog", string.byte("#")) == "###")
        assert(not pcall(filter.IsExistBadWords, nil)))");
}

TEST_F(NetworkScriptsThreaded, HttpAnswersReachTheScripts) {
    Testing::HttpPeer peer;
    peer.Serve("/a", R"({"ip": "10.0.0.1"})");
    m_lua.Globals().Set("host", CoroutineProxy::Instance());
    m_lua.Globals().Set("url", peer.Url("/a"));
    // Output parameters come back as extra results after the return value, and the last two nils
    // hold their places in the call. The routine fills the plain table "ret", which is global so
    // that the condition below can see it.
    Run(R"(
        local HttpManager = Corvid.Network.HttpManager
        local result, message, text = HttpManager.HttpGet(url, nil, nil, 60000, nil, nil)
        assert(result and message == "" and text:find("10.0.0.1"))
        local info = HttpManager.Instance:QueryLoginServer(url, "u")
        assert(info.ip == "10.0.0.1" and info.port == nil)
        ret = {}
        host:StartRoutine(HttpManager.AsyncDownloadUTF8FileByUrl(url, 60000, ret)))");
    // While value_0 is unset the "and" stops there, so find is not called on a nil value_1.
    EXPECT_TRUE(TickUntil("ret.value_0 and ret.value_1:find('10.0.0.1')"));
}

} // namespace
