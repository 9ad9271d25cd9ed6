/*
 * Drives a session over a fake socket, which parks each pending operation in a Wire until the test
 * completes it with a result of its choice. Incoming bytes are copied into the space that the
 * session offered, and outgoing ones pile up in a string that is compared with hand-built frames.
 * Connections, messages and socket errors surface only in NetworkManager::Tick, so the tests
 * alternate between completing operations and ticking. The last tests leave the fake socket aside
 * for a decoder, a UDP echo and the address and reachability helpers.
 */
#include "game/network/session/Session.h"

#include "Peer.h"
#include "base/ScopeExit.h"
#include "base/text/Strings.h"
#include "engine/host/Frame.h"
#include "game/network/CorvidSession.h"
#include "game/network/NetworkErrors.h"
#include "game/network/NetworkManager.h"
#include "game/network/buffer/LoopBuffer.h"
#include "game/network/chat/ChatMessages.h"
#include "game/network/routing/CorvidReceiver.h"
#include "game/network/routing/ThriftCodec.h"
#include "game/network/session/UDPSession.h"
#include "support/LogCapture.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using namespace Game;
using namespace std::literals;
using testing::ElementsAre;
using testing::ThrowsMessage;

/// A socket whose completions the test runs by hand.
struct Wire {
    static void Complete(Socket::Completion& pending, Socket::Result result = {}) {
        // The slot is emptied before the callback runs, because the session may start its next
        // operation from inside it and fill the same slot. Clearing it afterwards would lose that
        // operation.
        std::exchange(pending, nullptr)(result);
    }
    static void Fail(Socket::Completion& pending, std::errc error) {
        Complete(pending, {make_error_code(error)});
    }

    // The free space comes in two parts, since it may wrap around the end of the session's ring.
    // Whatever does not fit in both is dropped, and the count covers only the bytes copied. An
    // empty string completes with a count of 0, which the session takes as the server closing the
    // connection.
    void Deliver(std::string_view bytes) {
        std::size_t count = bytes.copy(space[0].data(), space[0].size());
        count += bytes.copy(space[1].data(), space[1].size(), count);
        Complete(received, {.count = count});
    }

    // Acts as a slow socket: 20 waiting bytes with a step of 7 leave as 7, 7 and 6, as long as the
    // session offers the rest again from its completion. Each piece is saved first, since
    // completing it frees the session to reuse the memory.
    void Drain(std::size_t step) {
        while (sent) {
            const auto piece = waiting.first(std::min(step, waiting.size()));
            output.append(piece.begin(), piece.end());
            Complete(sent, {.count = piece.size()});
        }
    }

    Socket::Completion connected, received, sent;
    std::array<std::span<char>, 2> space;
    std::span<const char> waiting;
    /// What the socket takes without waiting.
    std::size_t room = 1000;
    std::string output;
};

struct WireSocket : Socket {
    explicit WireSocket(Wire& to) : wire(to) {}

    void Connect(const IPAddress&, std::uint16_t, Completion done) override { wire.connected = done; }
    void Receive(std::array<std::span<char>, 2> space, Completion done) override {
        wire.space = space;
        wire.received = done;
    }
    Result SendSome(std::span<const char> bytes) override {
        const std::size_t count = std::min(bytes.size(), wire.room);
        wire.output.append(bytes.data(), count);
        wire.room -= count;
        return {.count = count};
    }
    void Send(std::span<const char> bytes, Completion done) override {
        wire.waiting = bytes;
        wire.sent = done;
    }
    // Closing does nothing here, so the completions of a dropped connection stay in its Wire and a
    // test can still run them late.
    void Shutdown() override {}
    void Close() override {}
    void Abort() override {}

    Wire& wire;
};

/// With rings of 128 bytes.
struct WiredSession : CorvidSession {
    using Session::RegisterSender;

    std::int32_t SendBufferSize() const override { return 128; }
    std::int32_t ReceiveBufferSize() const override { return 128; }
    std::unique_ptr<Socket> CreateSocket(bool) override {
        return std::make_unique<WireSocket>(wires.emplace_back());
    }

    // A deque, because growing it at the end leaves references to earlier elements valid; sockets
    // and tests keep theirs across reconnects.
    std::deque<Wire> wires;
};

// A 14-byte header and the body: four bytes of id, six that a custom data processor can replace,
// and four of length, high byte first. Only low bytes are filled in, so ids and lengths must fit
// in one byte. Frame(1, "plain") has 19 bytes, with a 5 just before the text.
std::string Frame(char id, std::string body, char compress = 0, char receiveID = 0) {
    return std::string{0, 0, 0, id, 0, compress, 0, receiveID, 0, 0, 0, 0, 0, char(body.size())} + body;
}

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        m_session->ListenConnected(Note("connected"));
        m_session->ListenDisconnected(Note("disconnected"));
        m_session->ListenTimeOut(Note("time-out"));
    }

    Action Note(std::string event) {
        return [this, event] { m_events.push_back(event); };
    }

    void Listen(std::string tag = "") {
        m_session->GetLuaThriftReceiver()->Listen([this, tag](int id, const LuaByteBuffer& body) {
            m_events.push_back(tag + std::to_string(id) + ":" + body.bytes);
        });
    }

    Wire& Attempt(Action onConnected = nullptr) {
        m_session->Connect("127.0.0.1", 1, onConnected);
        return m_session->wires.back();
    }

    // Clears the events after the tick, so a test sees only what follows its latest connection. It
    // works only on a disconnected session, which lets a test prove that a failure has ended the
    // previous connection.
    Wire& Connect() {
        Wire& wire = Attempt();
        Wire::Complete(wire.connected);
        NetworkManager::Tick();
        m_events.clear();
        return wire;
    }

    void Send(int id, std::string_view body) { m_session->GetLuaThriftSender()->Send(id, body); }

    Testing::LogCapture m_log;
    std::shared_ptr<WiredSession> m_session = NetworkManager::CreateSession<WiredSession>();
    std::vector<std::string> m_events;
};

TEST_F(SessionTest, ConnectsInTheNextTickBeforeEarlyMessagesAreDelivered) {
    Listen();
    Wire& wire = Attempt(Note("callback"));
    Wire::Complete(wire.connected);
    wire.Deliver(Frame(1, "early"));
    EXPECT_THROW(Send(1, ""), SessionDisconnectException);
    EXPECT_THROW(Attempt(), AlreadyConnectException);
    EXPECT_TRUE(m_session->IsConnecting());

    NetworkManager::Tick();
    NetworkManager::Tick();
    m_session->Disconnect();
    EXPECT_THAT(m_events, ElementsAre("connected", "callback", "1:early", "disconnected"));
    EXPECT_THROW(m_session->Disconnect(), AlreadyDisconnectException);
}

TEST_F(SessionTest, HeadersEchoTheLastReceiveIdUnlessAProcessorWritesThem) {
    Wire& wire = Connect();
    Send(7, "\1\2\3");
    EXPECT_EQ(ToHex(std::exchange(wire.output, "")), "0000000700000000000000000003010203");

    // The second frame carries a receive id of 0, yet the reply still echoes 0x2A, so a zero does
    // not replace a known id. No tick runs in between: the id counts from the moment it arrives.
    wire.Deliver(Frame(1, "", 0, 0x2A) + Frame(1, ""));
    m_session->GetThriftSender()->Send(SystemNotify());
    EXPECT_EQ(ToHex(std::exchange(wire.output, "")), "ffffffff0000002a00000000000100") << "an unmapped type";

    m_session->GetLuaThriftSender()->ProcessCustomData(
        [](IBufferWriteOperator& writer) { writer.Write("custom"sv); });
    Send(7, "");
    EXPECT_EQ(wire.output, "\0\0\0\7custom\0\0\0\0"s);
}

TEST_F(SessionTest, FramesSurviveAnyFragmentationAndTheRingsWrap) {
    Listen();
    Wire& wire = Connect();
    const std::string stream =
        Frame(1, "plain") + Frame(2, "") + Frame(3, "KLJ\6\0"s, 1) + Frame(4, "odd", 2);
    // The four frames take 19, 14, 19 and 17 bytes, 69 in all, and are cut into pieces of each
    // size from 1 to 69. Together the passes put far more than 128 bytes through the ring, so
    // space must be freed as messages are read. A body with the flag 1 is unpacked to "abc"; one
    // with the flag 2 arrives unchanged.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        for (std::size_t at = 0; at < stream.size(); at += step)
            wire.Deliver(stream.substr(at, step));
        NetworkManager::Tick();
        EXPECT_THAT(std::exchange(m_events, {}), ElementsAre("1:plain", "2:", "3:abc", "4:odd")) << step;
    }
    const std::string largest(128 - 14, 'x');
    wire.Deliver(Frame(5, largest));
    NetworkManager::Tick();
    EXPECT_THAT(m_events, ElementsAre("5:" + largest));
}

TEST_F(SessionTest, ShortSendsAreContinued) {
    Wire& wire = Connect();
    std::string expected;
    for (char round = 1; round < 40; ++round) {
        // In round 1 the first frame has 15 bytes, of which the socket has room for one. The other
        // 14 and the 20 of the second frame wait, then leave in steps of 2. The second must queue
        // behind the first and never overtake it.
        wire.room = round;
        for (const std::string& body : {std::string(round, 'a'), "behind"s}) {
            Send(round, body);
            expected += Frame(round, body);
        }
        wire.Drain(round % 7 + 1);
    }
    EXPECT_EQ(wire.output, expected);
}

TEST_F(SessionTest, AFrameThatCannotBeWrittenDisconnects) {
    const auto sender = m_session->GetLuaThriftSender();
    Connect();
    EXPECT_THROW(sender->Send(1, -5, "abc"), InvalidBodyException);
    Connect();
    EXPECT_THROW(sender->Send(1, 5, nullptr), NullError);

    Wire& wire = Connect();
    wire.room = 0;
    // This frame of 124 bytes stays in the ring and leaves 4 free, too few for the 14 of an empty
    // message.
    Send(1, std::string(110, 'x'));
    EXPECT_THROW(Send(2, ""), BufferOutOfRangeException);
    EXPECT_THAT(m_events, ElementsAre("disconnected"));
}

TEST_F(SessionTest, AFailedAttemptStaysConnecting) {
    EXPECT_THROW(m_session->Connect("localhost", 1), FormatError);
    m_session->Disconnect();

    Wire::Fail(Attempt().connected, std::errc::timed_out);
    EXPECT_THAT(NetworkManager::Tick, ThrowsMessage<SocketErrorException>("TimedOut"s));
    m_session->Disconnect();

    Wire& acceptedThenClosed = Attempt();
    Wire::Complete(acceptedThenClosed.connected);
    acceptedThenClosed.Deliver("");
    EXPECT_THROW(NetworkManager::Tick(), SocketErrorException);
    NetworkManager::Tick();
    EXPECT_TRUE(m_session->IsConnecting());
    // The first entry belongs to the malformed address, the next two to the timed-out attempt. The
    // last attempt adds none: its close is found in the tick that would have announced the
    // connection.
    EXPECT_THAT(m_events, ElementsAre("disconnected", "time-out", "disconnected"));
}

TEST_F(SessionTest, TheFirstErrorDisconnectsAndQueuedMessagesFollowAFrameLater) {
    Listen();
    Wire& wire = Connect();
    wire.room = 0;
    Send(1, "");
    wire.Deliver(Frame(1, "last"));
    wire.Deliver("");
    Wire::Fail(wire.sent, std::errc::timed_out);

    EXPECT_THAT(NetworkManager::Tick, ThrowsMessage<SocketErrorException>("BytesTransferred_Is_Zero"s));
    // In plain words, and at the error level, which is what readers of the log look for.
    EXPECT_THAT(m_log.Errors(), ElementsAre("WiredSession: the server closed the connection"));
    EXPECT_TRUE(m_log.Contains("WiredSession: the server closed the connection\n"
                               "_InnerException Disconnect:: BytesTransferred_Is_Zero"));
    EXPECT_THAT(m_events, ElementsAre("disconnected"));
    NetworkManager::Tick();
    EXPECT_THAT(m_events, ElementsAre("disconnected", "1:last"));
}

TEST_F(SessionTest, AnOldConnectionCannotTouchItsSuccessor) {
    Listen();
    Wire& old = Connect();
    old.room = 0;
    Send(1, "");
    // Two leftovers are tried: an error raised before the disconnect but not yet reported, and
    // data that arrives once the next connection is up. The tick below would throw if the error
    // had been kept.
    Wire::Fail(old.sent, std::errc::broken_pipe);
    m_session->Disconnect();

    Wire& current = Connect();
    old.Deliver(Frame(1, "late"));
    Send(2, "fresh");
    NetworkManager::Tick();
    EXPECT_THAT(m_events, ElementsAre());
    EXPECT_EQ(current.output, Frame(2, "fresh"));
}

// Sessions outlive the engine; one that the quit aborted must not greet the next start with that abort.
TEST_F(SessionTest, TheEngineEndsItsSessionsConnectionsAndTheirErrorsForALaterStart) {
    Listen();
    Wire& wire = Connect();
    // The quit comes first, then a canceled read, then the shutdown stage. The read's error must
    // be gone after that, or the next Tick would throw it.
    NetworkManager::OnApplicationQuit();
    Wire::Fail(wire.received, std::errc::operation_canceled);
    Engine::Frame::RunStage(Engine::FrameStage::Shutdown);

    EXPECT_TRUE(m_session->IsDisconnected());
    EXPECT_NO_THROW(NetworkManager::Tick());
    EXPECT_THAT(m_events, ElementsAre()) << "nothing of the ended game is called";
    Connect();
    Send(1, "again");
    EXPECT_EQ(m_session->wires.back().output, Frame(1, "again"));
    EXPECT_THAT(m_log.Lines(Base::LogLevel::Warning), testing::IsEmpty());
}

TEST_F(SessionTest, MessagesWaitForListenersAndOutliveAFailingOne) {
    Connect().Deliver(Frame(1, "") + Frame(2, "") + Frame(3, ""));
    NetworkManager::Tick();

    Listen("a");
    // Message 1 adds a listener while it is being handed out, and the new one still gets it.
    // Message 2 reaches "a" before this listener throws, so "b" misses it; message 3 stays queued
    // for the next tick.
    m_session->GetLuaThriftReceiver()->Listen([&](int id, const auto&) {
        if (id == 1)
            Listen("b");
        if (id == 2)
            throw StateError("a script failed");
    });
    EXPECT_THROW(NetworkManager::Tick(), StateError);
    NetworkManager::Tick();
    EXPECT_THAT(m_events, ElementsAre("a1:", "b1:", "a2:", "a3:", "b3:"));
}

TEST_F(SessionTest, RegistriesRefuseRepeatsAndStrangers) {
    EXPECT_THROW(m_session->RegisterSender<ThriftSender>(), RepetitiveRegisterException);
    EXPECT_THROW(m_session->GetReceiver<CorvidReceiver>(), InexistenceException);
    EXPECT_THROW(ThriftMapping::RegisterMsg<SystemNotify>(51), ArgumentError);
    EXPECT_THROW(ThriftMapping::RegisterMsg<CSChatPingMsg>(1), ArgumentError);
}

TEST_F(SessionTest, CorvidReceiverDecodesWhatIsMapped) {
    CSChatLoginMsg login;
    login.__set_securityCodeStr("secret");
    login.__set_lang(3);
    const std::string body = EncodeThrift(login);
    EXPECT_EQ(body, "\x0B\0\1\0\0\0\6secret\x08\0\2\0\0\0\3\0"s);

    CorvidReceiver receiver;
    receiver.Listen([&](int, const auto&, const std::shared_ptr<TBase>& message) {
        std::ostringstream text;
        if (message)
            text << dynamic_cast<CSChatLoginMsg&>(*message);
        m_events.push_back(text.str());
    });
    LoopBuffer ring(64);
    body.copy(ring.InnerBuffer().data(), body.size());
    // Both ids read the same bytes, each through a fresh reader. 51 is mapped and decodes to the
    // login; 1000 is not, and the listener is still called, with a null message.
    for (const int id : {51, 1000}) {
        LoopBufferReadOperator reader;
        reader.SetBuffer(&ring, 0, body.size());
        receiver.Receive(id, body.size(), reader, false);
    }
    receiver.Update();
    EXPECT_THAT(m_events, ElementsAre("CSChatLoginMsg(Lang: 3)", "")) << "the text form hides the token";
}

TEST(UdpSessionThreaded, DatagramsArriveWholeAcrossTheRingsEnd) {
    struct Echoed : UDPSession {
        Echoed() {
            RegisterSender<LuaThriftSender>();
            RegisterReceiver<LuaThriftReceiver>();
        }
        // An echoed datagram has 64 bytes, 14 of header and 50 of body, so in a ring of 100 the
        // second cannot follow the first without crossing the end.
        std::int32_t ReceiveBufferSize() const override { return 100; }
    };
    Testing::Peer peer({Testing::kTestPeer, "udp"});
    const auto session = NetworkManager::CreateSession<Echoed>();
    std::string echo;
    session->GetReceiver<LuaThriftReceiver>()->Listen([&](int, const auto& body) { echo = body.bytes; });
    session->Connect("127.0.0.1", peer.port);
    ASSERT_TRUE(Testing::WaitUntil([&] { return NetworkManager::Tick(), session->IsConnected(); }));

    for (const char letter : "abcde"s) {
        const std::string body(50, letter);
        session->GetSender<LuaThriftSender>()->Send(1, body);
        ASSERT_TRUE(Testing::WaitUntil([&] { return NetworkManager::Tick(), echo == body; }));
    }
}

TEST(NetworkManager, KeepsTheReachabilityThatScriptsSet) {
    const ScopeExit restore([reachability = NetworkManager::Reachability] {
        NetworkManager::Reachability = reachability;
        NetworkManager::IsCarrierDataNetwork = false;
    });
    EXPECT_TRUE(NetworkManager::isNetworkReachable());
    NetworkManager::Reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    // Carrier data counts as not reachable here, and that shows at once, while the flag follows
    // only in the next tick.
    EXPECT_FALSE(NetworkManager::isNetworkReachable());
    EXPECT_FALSE(NetworkManager::IsCarrierDataNetwork);
    NetworkManager::Tick();
    EXPECT_TRUE(NetworkManager::IsCarrierDataNetwork);
}

TEST(NetworkManager, FindsAddresses) {
    EXPECT_EQ(NetworkManager::GetIPByDomain("https://127.0.0.1"), "127.0.0.1");
    EXPECT_THROW(NetworkManager::GetIPByDomain("http://"), SocketErrorException);
    EXPECT_FALSE(IPAddress::Parse(NetworkManager::GetIP()).isIPv6);
    EXPECT_EQ(IPAddress::Parse("2001:DB8:0:0::1").text, "2001:db8::1");
}

} // namespace
