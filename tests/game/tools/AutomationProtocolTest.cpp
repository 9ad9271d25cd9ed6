#include "base/Error.h"
#include "base/text/Json.h"
#include "game/tools/automation/AutomationPacketFilter.h"
#include "game/tools/automation/AutomationTcpServer.h"
#include "game/tools/automation/RPCParser.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "support/game/AutomationLink.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>

namespace Game::Tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Header(std::int32_t length) {
    const auto bits = static_cast<std::uint32_t>(length);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
}

TEST(AutomationPacketFilter, CutsWholeFramesInOrderAndWaitsForTheRest) {
    AutomationPacketFilter filter;
    const std::string two = AutomationPacketFilter::pack("{\"a\":1}") + AutomationPacketFilter::pack("[]");
    const std::string split = AutomationPacketFilter::pack("{\"b\":2}");
    EXPECT_TRUE(filter.input(two + split.substr(0, 6)));
    EXPECT_THAT(filter.swap_msgs(), ElementsAre("{\"a\":1}", "[]"));
    EXPECT_TRUE(filter.input(split.substr(6)));
    EXPECT_THAT(filter.swap_msgs(), ElementsAre("{\"b\":2}"));
    EXPECT_THAT(filter.swap_msgs(), IsEmpty());

    // An empty body is taken only once a byte follows it.
    EXPECT_TRUE(filter.input(Header(0)));
    EXPECT_THAT(filter.swap_msgs(), IsEmpty());
    EXPECT_TRUE(filter.input(Header(1)));
    EXPECT_THAT(filter.swap_msgs(), ElementsAre(""));
}

TEST(AutomationPacketFilter, RefusesNegativeAndTooLargeLengthsForGood) {
    for (const std::int32_t length : {-1, AutomationPacketFilter::kLargestBody + 1, 1 << 30}) {
        AutomationPacketFilter filter;
        EXPECT_FALSE(filter.input(AutomationPacketFilter::pack("{}") + Header(length))) << length;
        EXPECT_THAT(filter.swap_msgs(), ElementsAre("{}")) << "what came before stays";
        EXPECT_FALSE(filter.input(AutomationPacketFilter::pack("{}"))) << length;
    }
    AutomationPacketFilter largest;
    EXPECT_TRUE(largest.input(Header(AutomationPacketFilter::kLargestBody)));
}

class RpcParserTest : public testing::Test {
protected:
    RpcParserTest() {
        parser.addRpcMethod("Echo", [](const Value& params) { return params; });
        parser.addRpcMethod("Nothing", [](const Value&) { return Value(); });
        parser.addRpcMethod("Fail", [](const Value&) -> Value { throw RangeError("no such element"); });
    }

    RPCParser parser;
};

TEST_F(RpcParserTest, RepliesWithTheIdAsSentAndNullForNone) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"method":"Echo","params":[1,2.5,"t",null,[true]],"id":"x"})",
         R"({"jsonrpc":"2.0","id":"x","result":[1,2.5,"t",null,[true]]})"},
        {R"({"jsonrpc":"2.0","method":"Nothing","id":17})", R"({"jsonrpc":"2.0","id":17,"result":null})"},
        {R"({"method":"Echo","params":["标签😀"]})",
         R"({"jsonrpc":"2.0","id":null,"result":["\u6807\u7b7e\ud83d\ude00"]})"},
        {R"({"method":"Fail","id":3})",
         R"({"jsonrpc":"2.0","id":3,"error":{"code":1,"message":"RangeError: no such element"}})"},
        {R"({"method":"Absent","params":[]})",
         R"({"jsonrpc":"2.0","id":null,"error":{"code":1,"message":"RangeError: there is no command Absent"}})"},
    };
    for (const auto& [request, reply] : cases)
        EXPECT_EQ(parser.HandleMessage(request), reply) << request;
    EXPECT_EQ(parser.HandleMessage(R"({"id":1})"), std::nullopt);
}

TEST_F(RpcParserTest, ReturnsIntegerIdsBeyondSixtyFourSignedBitsAsTheSameIntegers) {
    for (const char* id : {"9223372036854775807", "9223372036854775808", "18446744073709551615",
                           "-9223372036854775809", "123456789012345678901234567890"}) {
        const std::string sent = std::string(R"({"method":"Nothing","id":)") + id + "}";
        EXPECT_EQ(parser.HandleMessage(sent),
                  std::string(R"({"jsonrpc":"2.0","id":)") + id + R"(,"result":null})");
        EXPECT_EQ(parser.HandleMessage(std::string(R"({"method":"Fail","id":)") + id + "}"),
                  std::string(R"({"jsonrpc":"2.0","id":)") + id +
                      R"(,"error":{"code":1,"message":"RangeError: no such element"}})");
    }
    EXPECT_EQ(parser.HandleMessage(R"({"method":"Nothing","id":1.5e3})"),
              R"({"jsonrpc":"2.0","id":1500.0,"result":null})");
    EXPECT_EQ(parser.HandleMessage(R"({"method":"Echo","params":[18446744073709551615],"id":1})"),
              R"({"jsonrpc":"2.0","id":1,"result":[1.8446744073709552e+19]})")
        << "only the id is kept as written";
}

TEST_F(RpcParserTest, ThrowsWithoutAReplyForMalformedRequests) {
    for (const char* request : {"not json", "[1]", R"({"method":"Echo","params":{"a":1}})"})
        EXPECT_THROW(parser.HandleMessage(request), Error) << request;
}

TEST_F(RpcParserTest, ALaterMethodReplacesTheEarlierOne) {
    parser.addRpcMethod("Echo", [](const Value&) { return Value(5); });
    EXPECT_EQ(parser.HandleMessage(R"({"method":"Echo","id":1})"), R"({"jsonrpc":"2.0","id":1,"result":5})");
}

TEST(RpcParser, WritesPushesWithoutAnAbsentId) {
    EXPECT_EQ(RPCParser::formatMessage("é", "u"), R"({"jsonrpc":"2.0","msg":"\u00e9","id":"u"})");
    EXPECT_EQ(RPCParser::formatMessage("a", {}), R"({"jsonrpc":"2.0","msg":"a"})");
    // Log lines take a quicker road than the other texts; both write the same.
    const std::string line = "\"q\" \\ \b\f\n\r\t\x01\x7f 标签😀 \xff";
    EXPECT_EQ(RPCParser::formatMessage(line, 7),
              ToAsciiJson(Value::Record{{"jsonrpc", "2.0"}, {"msg", line}, {"id", 7}}));
    // The push queue counts lines by their escaped length, and cuts them between characters.
    EXPECT_EQ(RPCParser::EscapedLength(line),
              RPCParser::formatMessage(line, {}).size() - RPCParser::formatMessage("", {}).size());
    EXPECT_EQ(RPCParser::EscapedPrefix("a\n😀b", 8), "a\n");
    EXPECT_EQ(RPCParser::EscapedPrefix("a\n😀b", 15), "a\n😀");
    EXPECT_EQ(RPCParser::formatRequest("Ask", 2, Value::List{1, "b"}),
              R"({"jsonrpc":"2.0","method":"Ask","params":"[1,\"b\"]","id":2})");
    EXPECT_EQ(RPCParser::formatRequest("Ask", {}, std::nullopt), R"({"jsonrpc":"2.0","method":"Ask"})");
}

TEST(AutomationTcpServer, SendsTheNextReplyWholeAndClosesOnlyADriverThatLetsRepliesPileUpBeyondIt) {
    using Client = AutomationTcpServer::Client;
    const Testing::LogCapture log;
    // More than may wait behind a write, as the text of a large label or the dump of a large scene is.
    const std::string reply = AutomationPacketFilter::pack(std::string(9 << 20, 'r'));
    const std::string push = AutomationPacketFilter::pack(std::string(6 << 20, 'p'));
    struct Case {
        const char* name;
        bool pushAhead;
        int replies;
        bool reads;
    };
    for (const Case& row :
         std::initializer_list<Case>{{"alone", false, 1, true},
                                     {"behind a push in flight", true, 1, true},
                                     {"two behind one in flight, none read", false, 3, false}}) {
        SCOPED_TRACE(row.name);
        std::mutex mutex;
        Client client;
        std::atomic<bool> closed = false;
        AutomationTcpServer server("127.0.0.1", 0);
        server.onConnected = [&](const Client& connected) {
            const std::scoped_lock lock(mutex);
            client = connected;
        };
        server.onDisconnected = [&](const Client&) { closed = true; };
        server.Start();
        Testing::AutomationLink driver(server.Port());
        const auto connected = [&] {
            const std::scoped_lock lock(mutex);
            return client;
        };
        ASSERT_TRUE(Testing::WaitUntil([&] { return connected() != nullptr; }));
        if (row.pushAhead)
            server.Send(connected(), push, true);
        for (int index = 0; index < row.replies; ++index)
            server.Send(connected(), reply);

        if (row.reads) {
            const std::size_t frames = row.replies + (row.pushAhead ? 1 : 0);
            ASSERT_TRUE(Testing::WaitUntil([&] { return closed || driver.Poll().size() == frames; }));
            const std::vector<std::string>& heard = driver.Poll();
            EXPECT_FALSE(closed);
            EXPECT_EQ(heard.size(), frames);
            if (!heard.empty()) {
                EXPECT_EQ(heard.back().size() + AutomationPacketFilter::kHeaderSize, reply.size());
            }
        } else {
            EXPECT_TRUE(Testing::WaitUntil([&] { return closed.load(); }));
            EXPECT_TRUE(log.Contains("reads none of its replies; closing it"));
        }
    }
}

} // namespace
} // namespace Game::Tools
