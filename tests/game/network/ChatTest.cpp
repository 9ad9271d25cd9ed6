/*
 * Drives the chat client over real sockets against Python servers. Two clocks are kept apart:
 * NetworkManager::Tick, mostly through TickUntil, moves the traffic and delivers messages, while
 * m_chat.Tick advances the seconds that govern pings, time limits and the waits before a new
 * attempt. The chat and its session are singletons, so the fixture counts events through listeners
 * that it removes again. For the test peer, the words after "chat" set how it treats its
 * connections, one word for each in turn, and the connections after those are treated normally.
 */
#include "game/network/chat/CorvidChat.h"

#include "Peer.h"
#include "base/text/Strings.h"
#include "game/core/events/GameEventManager.h"
#include "game/network/NetworkErrors.h"
#include "game/network/NetworkManager.h"
#include "game/network/buffer/LoopBuffer.h"
#include "game/network/chat/ChatMessages.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/chat/ChatUtil.h"
#include "game/network/routing/ThriftCodec.h"
#include "support/LogCapture.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::kTestPeer;

const std::string kSampleServer = "sample/servers/chat_server.py";
// Seconds. Inflating a bomb under the thread sanitizer takes many.
constexpr double kPatience = 240;
// The destructor searches the log for this text, so it must not be a word that could be logged for
// another reason.
const std::string kToken = "secret-token";

class ChatThreaded : public testing::Test {
protected:
    ChatThreaded() {
        m_chat.Init();
        ChatUtil::SetLoginToken(kToken);
        ChatUtil::DebugLog(true);
        m_session.ListenDisconnected(m_countDisconnection);
        m_session.GetThriftReceiver()->Listen(m_countAnswer);
        GameEventManager::Instance()->RegisterEvent(kLoginEvent, m_keepLogin);
    }

    // The session outlives this object, so the listeners that capture it have to go before its
    // members do. The static settings that tests change are put back here too, or they would leak
    // into the next test.
    ~ChatThreaded() override {
        m_chat.Release();
        DropWhatIsLeft();
        m_session.OnDisconnected -= m_countDisconnection;
        m_session.OnConnected -= m_onConnected;
        m_session.GetThriftReceiver()->OnReceived -= m_countAnswer;
        m_session.GetLuaThriftReceiver()->OnReceived -= m_onScriptMessage;
        GameEventManager::Instance()->RemoveEvent(kLoginEvent, m_keepLogin);
        CorvidChat::Address = kAddress;
        CorvidChat::PingDisconnect = true;
        EXPECT_FALSE(m_log.Contains(kToken));
    }

    /// What the closed connection still had to say goes nowhere, rather than into the next test.
    static void DropWhatIsLeft() {
        // A Tick that throws may leave more to deliver, so it is repeated until one returns
        // normally. The limit keeps the teardown from looping for ever.
        for (int tries = 0; tries < 10; ++tries) {
            try {
                return NetworkManager::Tick();
            } catch (const std::exception&) {
            }
        }
    }

    void Start(std::vector<std::string> server) {
        // The constructor returns once the server says that it is listening, so the port is known
        // and the client cannot connect too early.
        m_peer.emplace(std::move(server));
        ChatUtil::SetAddressDomainOrIP("127.0.0.1");
        ChatUtil::SetPort(m_peer->port);
        ChatUtil::ChatStart();
    }

    /// Runs the network while the client's own time stands still.
    [[nodiscard]] bool TickUntil(std::function<bool()> condition) {
        return Testing::WaitUntil(
            [&] {
                try {
                    NetworkManager::Tick();
                } catch (const std::exception& error) {
                    // Kept in order of arrival: tests compare the whole list, or use its length to
                    // tell how many connections have failed.
                    m_errors.push_back(error.what());
                }
                return condition();
            },
            kPatience);
    }

    /// The same, and each wait before a new attempt passes at once.
    [[nodiscard]] bool TickThroughWaits(std::function<bool()> condition) {
        return TickUntil([&] {
            // Time passes only while disconnected, so a live connection neither sends pings nor
            // reaches a time limit here.
            if (m_session.IsDisconnected())
                m_chat.Tick(CorvidChat::LoginRetryTime);
            return condition();
        });
    }

    static constexpr char kLoginEvent[] = "CHATMSG_SCChatLoginMsg";
    inline static const std::string kAddress = CorvidChat::Address;

    // Members rather than temporaries, so that the destructor can remove the same objects that the
    // constructor added.
    const Action m_countDisconnection = [this] { ++m_disconnects; };
    const ThriftReceiver::Listener m_countAnswer = [this](const auto&) { ++m_answers; };
    const GameEventHandler m_keepLogin = [this](const Value::List& args) { m_logins.push_back(args); };
    /// What a test adds, removed with the rest.
    Action m_onConnected;
    LuaThriftReceiver::Listener m_onScriptMessage;

    Testing::LogCapture m_log;
    std::optional<Testing::Peer> m_peer;
    CorvidChat& m_chat = CorvidChat::Instance();
    ChatSession& m_session = CorvidChat::Session();
    std::vector<Value::List> m_logins;
    std::vector<std::string> m_errors;
    int m_disconnects = 0;
    int m_answers = 0;
};

TEST_F(ChatThreaded, LogsInPingsAndStops) {
    Start({kSampleServer, "--token", kToken});
    // A second start while the first is under way must change nothing: one login result follows,
    // not two.
    ChatUtil::ChatStart();
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));
    EXPECT_THAT(m_logins, ElementsAre(Value::List{0, nullptr}));

    for (int ping = 1; ping <= 5; ++ping) {
        m_chat.Tick(6);
        m_chat.Tick(6);
        // The login result was the first answer, so after ping n the count is 1 + n, which makes 6
        // at the end.
        ASSERT_TRUE(TickUntil([&] { return m_answers == 1 + ping; }));
    }
    EXPECT_EQ(m_disconnects, 0);

    ChatUtil::ChatStop();
    EXPECT_TRUE(m_session.IsDisconnected());
    EXPECT_THROW(m_chat.SendMessage({}), SessionDisconnectException);

    m_chat.Release();
    m_chat.Init();
    ChatUtil::ChatReboot();
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));
    EXPECT_EQ(m_logins.size(), 2u);
}

TEST_F(ChatThreaded, ALinesResultGoesToTheScriptsAlone) {
    std::optional<SCChatSendContentMsg> result;
    m_onScriptMessage = [&](int id, const LuaByteBuffer& body) {
        EXPECT_EQ(id, 61);
        DecodeThrift(body.bytes, result.emplace());
    };
    m_session.GetLuaThriftReceiver()->Listen(m_onScriptMessage);
    Start({kTestPeer, "chat"});
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));

    CSChatSendContentMsg line;
    line.__set_chTyp(ChatChannelType::GUILD);
    // Needs more than 32 bits: this is the 1099511627776 in the line that the server prints below.
    line.__set_channelId(1LL << 40);
    line.__set_content("tight lines");
    line.__set_otherArgs({"鱼", ""});
    m_chat.SendMessage(line);
    ASSERT_TRUE(TickUntil([&] { return result.has_value(); }));

    EXPECT_THAT(
        m_peer->process.WaitForLine("line "),
        HasSubstr("source=None, chTyp=3, channelId=1099511627776, msgTyp=None, content='tight lines'"));
    EXPECT_EQ(result->notify.argv, line.otherArgs);
    // That one is the login result. The line's own result reached the script receiver without
    // passing through the ordinary one.
    EXPECT_EQ(m_answers, 1);
}

TEST_F(ChatThreaded, WaitsBeforeRepeatingARefusedLogin) {
    Start({kTestPeer, "chat", "refuse"});
    ASSERT_TRUE(TickUntil([&] { return m_logins.size() == 1; }));
    EXPECT_TRUE(m_session.IsDisconnected());
    // One second short of the wait, nothing may happen yet. The next 1.5 seconds go half a second
    // past it and start the second connection, which the peer accepts. A refusal is a login result
    // and not an exception, so m_errors stays empty.
    m_chat.Tick(CorvidChat::LoginRetryTime - 1);
    EXPECT_TRUE(m_session.IsDisconnected());
    m_chat.Tick(1.5f);
    EXPECT_FALSE(m_session.IsDisconnected());
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));
    EXPECT_THAT(m_logins, ElementsAre(Value::List{1, "wrong token"}, Value::List{0, nullptr}));
    EXPECT_THAT(m_errors, ElementsAre());
}

TEST_F(ChatThreaded, ReconnectsWithTheThirdUnansweredPing) {
    Start({kTestPeer, "chat", "ignore-pings", "ignore-pings"});
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));
    for (int ping = 1; ping <= 3; ++ping) {
        // Each step of 11 seconds is long enough for one more ping to fall due. The client stays
        // online after the first and second, and the third ends the connection.
        m_chat.Tick(11);
        EXPECT_EQ(ChatUtil::IsOnline(), ping < 3);
    }

    ASSERT_TRUE(TickThroughWaits(ChatUtil::IsOnline));
    ChatUtil::SetPingDisconnect(false);
    for (int ping = 1; ping <= 5; ++ping)
        m_chat.Tick(11);
    // With the switch off, five more unanswered pings end nothing, so the count stays at the one
    // disconnection from before.
    EXPECT_EQ(m_disconnects, 1);
    EXPECT_THAT(m_errors, ElementsAre());
}

TEST_F(ChatThreaded, ReconnectsAfterAnAcceptThenClose) {
    Start({kTestPeer, "chat", "close"});
    ASSERT_TRUE(TickUntil([&] { return !m_errors.empty(); }));
    // If the error came before the session knew that it was connected, only the time limit ends the attempt.
    m_chat.Tick(6);
    ASSERT_TRUE(TickThroughWaits(ChatUtil::IsOnline));
}

TEST_F(ChatThreaded, ReconnectsAfterTheServerRestarts) {
    Start({kSampleServer});
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));
    // Saved before the peer goes, because the client keeps its address and the new server must
    // listen on the same port.
    const int port = m_peer->port;
    m_peer.reset();
    ASSERT_TRUE(TickUntil([&] { return m_errors.size() == 1; }));
    m_chat.Tick(0.5f);
    ASSERT_TRUE(TickUntil([&] { return m_errors.size() == 2; }));
    EXPECT_EQ(m_errors.back(), "ConnectionRefused");

    m_peer.emplace(std::vector<std::string>{kSampleServer, "--port", std::to_string(port)});
    // The refused attempt does not count as another disconnection, even four seconds on. The two
    // seconds after that make six, the same time that the test above allows for an attempt to
    // reach its limit.
    m_chat.Tick(4);
    EXPECT_EQ(m_disconnects, 1);
    m_chat.Tick(2);
    ASSERT_TRUE(TickThroughWaits(ChatUtil::IsOnline));
}

TEST_F(ChatThreaded, WaitsLongerAfterEachFailedConnectionAndNoLongerOnceLoggedIn) {
    Start({kTestPeer, "chat", "noise", "noise", "noise", "noise", "noise", "noise", "ignore-pings"});
    const float most = CorvidChat::LoginRetryTime;
    // The wait doubles from half a second up to 4 and then stays at the maximum. Each is checked
    // from both sides: for the third failure the client is still waiting after 1.95 seconds and
    // has begun to connect after 2.05. There are as many waits as "noise" connections.
    const float waits[] = {0.5f, 1, 2, 4, most, most};
    for (std::size_t failure = 0; failure < std::size(waits); ++failure) {
        ASSERT_TRUE(TickUntil([&] { return m_errors.size() == failure + 1; }));
        m_chat.Tick(waits[failure] - 0.05f);
        EXPECT_TRUE(m_session.IsDisconnected()) << "after failure " << failure + 1;
        m_chat.Tick(0.1f);
        EXPECT_FALSE(m_session.IsDisconnected()) << "after failure " << failure + 1;
    }
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));

    for (int ping = 1; ping <= 3; ++ping)
        m_chat.Tick(11);
    // The login has reset the wait to its shortest: 0.45 seconds are too few, and 0.55 are enough.
    // Without the reset this would take the maximum again.
    m_chat.Tick(0.45f);
    EXPECT_TRUE(m_session.IsDisconnected());
    m_chat.Tick(0.1f);
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));
    EXPECT_EQ(m_logins.size(), 2u);
}

TEST_F(ChatThreaded, ALoginResultOfAnEarlierConnectionDoesNotCount) {
    m_onConnected = [&] {
        const std::string accepted = EncodeThrift(SCChatLoginMsg());
        LoopBuffer ring(64);
        LoopBufferReadOperator reader;
        // The copy returns the number of bytes that it placed in the ring, at most 64, and that
        // becomes the size of the area to read.
        reader.SetBuffer(&ring, 0, accepted.copy(ring.InnerBuffer().data(), 64));
        m_session.GetThriftReceiver()->Receive(59, reader.Size(), reader, false);
    };
    m_session.ListenConnected(m_onConnected);
    Start({kTestPeer, "chat", "ignore-login"});
    // The peer ignores the login, so this one answer is the result that the listener fed in on
    // connecting. It is delivered to listeners, yet must not bring the client online.
    ASSERT_TRUE(TickUntil([&] { return m_answers == 1; }));
    EXPECT_TRUE(m_session.IsConnected());
    EXPECT_FALSE(ChatUtil::IsOnline());
}

TEST_F(ChatThreaded, EachHostileAnswerCostsOneConnection) {
    // How the peer misbehaves, and a part of the error that this must raise. The order matters, as
    // connection n meets case n and its error is compared with entry n of m_errors.
    const std::pair<std::string, std::string> cases[] = {
        {"noise", ""},
        {"negative", "size -1"},
        {"huge", "the buffer is full!"},
        {"bomb", "inflates beyond"},
        {"not-deflate", "does not inflate"},
        {"cut-deflate", "cut short"},
        {"cut-struct", "No more data"},
        {"no-notify", "Invalid data"},
        {"long-string", "size limit"},
        {"long-list", "size limit"},
        {"deep", "depth limit"},
    };
    std::vector<std::string> server{kTestPeer, "chat"};
    std::vector<testing::Matcher<std::string>> errors;
    for (const auto& [manner, error] : cases) {
        server.push_back(manner);
        errors.push_back(HasSubstr(error));
    }
    Start(server);
    // Each case fails its own connection and the client tries again; the connection after the last
    // case is the one that logs in.
    ASSERT_TRUE(TickThroughWaits(ChatUtil::IsOnline));
    EXPECT_THAT(m_errors, testing::ElementsAreArray(errors));
    EXPECT_EQ(m_disconnects, std::ssize(cases));
    EXPECT_EQ(m_logins.size(), 1u);
}

TEST_F(ChatThreaded, AListenerMayRestartItFromTheDisconnection) {
    Start({kSampleServer});
    ASSERT_TRUE(TickUntil(ChatUtil::IsOnline));
    m_session.OnDisconnected += ChatUtil::ChatStart;
    ChatUtil::ChatStop();
    // Removed at once, or the disconnection in the teardown would start the chat again.
    m_session.OnDisconnected -= ChatUtil::ChatStart;
    ASSERT_TRUE(TickUntil([&] { return m_logins.size() == 2; }));
    EXPECT_TRUE(ChatUtil::IsOnline());
}

TEST_F(ChatThreaded, WaitsWithoutAnAddress) {
    ChatUtil::SetAddress("");
    ChatUtil::ChatStart();
    m_chat.Tick(100);
    // Just one warning, although 100 seconds pass: a missing address is not reported again and
    // again, and no connection is tried.
    EXPECT_THAT(m_log.Lines(LogLevel::Warning), ElementsAre("Chat StateConnecting,Address or Port is Null"));
    EXPECT_TRUE(m_session.IsDisconnected());
}

} // namespace
