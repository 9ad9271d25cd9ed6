/*
 * Runs the HTTP helpers against a local peer whose answers are set per path with Serve, with Next
 * putting special answers in front for the coming requests. Blocking calls return their result
 * directly, asynchronous queries end in an event that AwaitEvent collects, streamed downloads
 * report to a callback object, and routines advance as StepUntil steps the engine. The requests
 * recorded by the peer show what was really sent. Results are thus checked from both ends.
 */
#include "game/network/http/HttpManager.h"

#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "game/core/ServiceSettings.h"
#include "game/core/events/GameEventManager.h"
#include "game/network/http/IPHelper.h"
#include "support/HttpPeer.h"
#include "support/engine/EngineTest.h"

#include <future>

namespace {

using namespace Game;
using testing::ElementsAre;
using Testing::HttpPeer;
using testing::MatchesRegex;

class HttpManagerThreaded : public Testing::EngineTest {
protected:
    Value::List AwaitEvent(std::string_view name) {
        Value::List arguments;
        const auto events = GameEventManager::Instance();
        events->RegisterEvent(name, [&](const Value::List& args) { arguments = args; });
        // Events are delivered by this Tick, so a query may be started before its handler is
        // registered. An event without arguments would go unnoticed, since a filled list is the
        // sign of arrival.
        EXPECT_TRUE(Testing::WaitUntil([&] { return events->Tick(), !arguments.empty(); }));
        // The handler refers to a local variable, so it must be gone before the return. This
        // removes every handler of that name.
        events->RemoveEventAll(name);
        return arguments;
    }

    HttpPeer m_peer;
    HttpManager m_http;
    std::string m_error;
    std::string m_text;
};

TEST_F(HttpManagerThreaded, BlockingHelpersReportWebErrorsInTheMessage) {
    const std::string url = m_peer.Url("/a");
    m_peer.Serve("/a", "answer");
    EXPECT_TRUE(HttpManager::HttpGet(url, "agent", "a=1", 60000, m_error, m_text));
    // Joining the two checks both at once: any error text would spoil the match.
    EXPECT_EQ(m_error + m_text, "answer");
    EXPECT_TRUE(HttpManager::HttpPost(url, "k=v", false, 60000, m_error, m_text));
    EXPECT_EQ(m_error + m_text, "answer");
    const auto requests = m_peer.Requests();
    EXPECT_EQ(requests.at(0).Header("User-Agent") + " " + requests.at(0).Header("Cookie"), "agent a=1");
    EXPECT_EQ(requests.at(1).method + " " + requests.at(1).body, "POST k=v");

    m_peer.Serve("/silent", "");
    m_peer.Next("/silent", {HttpPeer::Silence()});
    // A web error still returns true and is told by the message alone, with the text from the
    // earlier call emptied. The limit of 50 milliseconds is what ends the silent request.
    for (const std::string& failing : {HttpPeer::DeadUrl(), m_peer.Url("/missing"), m_peer.Url("/silent")}) {
        EXPECT_TRUE(HttpManager::HttpGet(failing, {}, {}, 50, m_error, m_text));
        EXPECT_NE(m_error, "") << failing;
        EXPECT_EQ(m_text, "") << failing;
    }

    m_peer.Next("/a", {HttpPeer::CutAfter(2)});
    // These throw instead of filling the message: an answer cut off after two of its six bytes, an
    // empty address, and a scheme other than HTTP.
    for (const std::string& throwing : {url, std::string(), std::string("file:///etc/passwd")})
        EXPECT_THROW(HttpManager::HttpGet(throwing, {}, {}, 60000, m_error, m_text), Error) << throwing;
}

TEST_F(HttpManagerThreaded, BlockingQueriesGiveARecordOrNothing) {
    const std::string url = m_peer.Url("/q");
    m_peer.Serve("/q",
                 R"({"ip": "10.0.0.1", "port": 9001, "success": true, "_timestamp": 5000000000, "x": []})");
    // The answer gives the port as a number, and the record holds it as text. The unknown field
    // "x" is ignored.
    EXPECT_EQ(m_http.QueryLoginServer(url, "a b")->port, "9001");
    const auto account = m_http.AutoRegisterSDKLogin(url, "鱼", "a&b=c");
    EXPECT_TRUE(account->success);
    // Too large for 32 bits, so the field must be a 64-bit one.
    EXPECT_EQ(account->_timestamp, 5000000000);
    EXPECT_EQ(account->sessionId, std::nullopt);
    // A space is sent as %20, and "&" and "=" inside a value are escaped, or "a&b=c" would split
    // into two parameters.
    EXPECT_EQ(m_peer.Requests().at(0).query, "platformUid=a%20b");
    EXPECT_EQ(m_peer.Requests().at(1).query, "accountName=%E9%B1%BC&password=a%26b%3Dc");

    m_peer.Next("/q", {HttpPeer::Status(500, "{}"), HttpPeer::Status(200, "<html>")});
    // A failed status gives no record, while a good status with a body that is not JSON throws.
    EXPECT_EQ(m_http.QueryLoginServer(url, "u"), nullptr);
    EXPECT_THROW(m_http.QueryLoginServer(url, "u"), FormatError);
}

TEST_F(HttpManagerThreaded, AsynchronousQueriesEndInOneEventAndLogNoSecret) {
    const std::string url = m_peer.Url("/q");
    m_peer.Serve("/q", R"({"accountName": "ann", "sessionId": "secret"})");
    m_http.AutoRegisterSDKLoginAsync(url, "ann", "secret");
    const Value::List registered = AwaitEvent("CALLBACK_AUTO_REGISTER_SDK");
    ASSERT_THAT(registered, ElementsAre(Value(true), testing::_));
    EXPECT_EQ(registered[1].Unbox<RegisterSDKRetInfo>()->accountName, "ann");

    // The first answer has no body, which counts as success with a null record. The second is JSON
    // broken off inside the string, used up by the first round of the loop below; an error that
    // quoted it would put the secret in the log.
    m_peer.Next("/q", {HttpPeer::Status(200), HttpPeer::Status(200, R"({"sessionId": "secret)")});
    m_http.QueryLoginServerAsync(url, "secret");
    EXPECT_EQ(AwaitEvent("CALLBACK_QUARY_LOGIN_SERVER"), (Value::List{true, nullptr}));

    for (const std::string& failing : {url, HttpPeer::DeadUrl(), std::string("no address")}) {
        m_http.QueryLoginServerAsync(failing, "secret");
        EXPECT_THAT(AwaitEvent("CALLBACK_QUARY_LOGIN_SERVER"),
                    ElementsAre(Value(false), Value(), testing::Property(&Value::IsString, true)));
    }
    // The line break directly after the address shows that the query, which carries the secret, is
    // left out.
    EXPECT_TRUE(m_log.Contains("begin send [get] rul:" + url + "\n"));
    EXPECT_FALSE(m_log.Contains("secret"));
}

// Appends what arrives to the stream given in OnPrepare, which has to come before the first
// OnProcess. The stream is borrowed, so the caller keeps it alive. A promise can be set only once,
// so a second OnComplate or OnError would throw.
struct Appender : IHttpDownloadCallback {
    void OnEndGetResponse(HttpStream&) override {}
    void OnPrepare(std::int64_t, FileStream* continueFileStream, const Value&) override {
        file = continueFileStream;
    }
    void OnProcess(std::string_view bytes, const Value&) override { file->Write(bytes); }
    void OnComplate(const Value& param) override { outcome.set_value("complete " + param.ToString()); }
    void OnError(const Value& param, const std::exception&) override {
        outcome.set_value("error " + param.ToString());
    }

    FileStream* file = nullptr;
    std::promise<std::string> outcome;
};

TEST_F(HttpManagerThreaded, AStreamedDownloadResumesAtTheFilesLength) {
    const auto file = std::make_shared<FileStream>(m_data / "file", FileStream::Mode::Append);
    const auto download = [&] {
        // A new one for each download, since its promise serves for a single outcome. The 7 is the
        // caller's own parameter and comes back in that outcome.
        const auto appender = std::make_shared<Appender>();
        auto outcome = appender->outcome.get_future();
        m_http.BeginDownload(m_peer.Url("/file"), appender, file, 7);
        return outcome.get();
    };
    const std::string bytes = Testing::Noise(300000);
    m_peer.Serve("/file", bytes);
    m_peer.Next("/file", {HttpPeer::CutAfter(100000)});
    // The first 100000 bytes stay in the file, and the second download adds the other 200000.
    // Starting again from zero would leave the file too long.
    EXPECT_EQ(download(), "error 7");
    EXPECT_EQ(download(), "complete 7");
    EXPECT_TRUE(ReadFile(m_data / "file") == bytes);

    // Past the end of what the peer serves, so the download fails, but the offset in the Range
    // header shows that lengths beyond 32 bits survive.
    file->SetLength(5000000000);
    EXPECT_EQ(download(), "error 7");
    EXPECT_EQ(m_peer.Requests().back().Header("Range"), "bytes=5000000000-");
}

TEST_F(HttpManagerThreaded, TheTextRoutineBypassesCaches) {
    struct Host : Behaviour {};
    const auto host = SceneObject::Create("host")->AddComponent<Host>();
    const auto ret = std::make_shared<CReturnTuple<bool, std::string>>();
    const auto download = [&](std::string_view path) {
        const auto running =
            host->StartRoutine(HttpManager::AsyncDownloadUTF8FileByUrl(m_peer.Url(path), 60000, ret));
        EXPECT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
        return ret->value_0;
    };
    m_peer.Serve("/text", "潮");
    EXPECT_TRUE(download("/text"));
    EXPECT_EQ(ret->value_1, "潮");
    EXPECT_FALSE(download("/missing?a=1"));
    // A changing number is added to the query so that no cache can answer. It follows "?" when the
    // address has no query and "&" when it has one.
    EXPECT_THAT(m_peer.Requests().at(0).query, MatchesRegex("r=[0-9]+"));
    EXPECT_THAT(m_peer.Requests().at(1).query, MatchesRegex("a=1&r=[0-9]+"));
}

TEST_F(HttpManagerThreaded, IPHelperLooksUpTheAddressAndThenItsCountry) {
    m_peer.Serve("/ip", "203.0.113.9\n");
    m_peer.Serve("/tools/ip_info", R"({"data": {"country": {"isoCode": "NZ"}}})");
    ServiceSettings::Set("IPHelper.GetIp", m_peer.Url("/ip"));
    ServiceSettings::Set("IPHelper.Ip2Code", m_peer.Url("/tools/ip_info"));
    // Adding the component starts the lookup by itself, so both addresses must be set before this.
    SceneObject::Create("helper")->AddComponent<IPHelper>();
    ASSERT_TRUE(StepUntil([] { return IPHelper::iSOCode == "NZ"; }));
    const auto post = m_peer.Requests().at(1);
    // The line break at the end of the first answer has been trimmed from the address.
    EXPECT_EQ(post.body, R"({"appId":10350,"ip":"203.0.113.9"})");
    EXPECT_EQ(post.Header("Content-Type"), "application/json");

    m_peer.Next("/tools/ip_info", {HttpPeer::Status(200, R"({"data": 1})")});
    IPHelper::Instance->Post(IPHelper::Ip2Code, "{}");
    ASSERT_TRUE(StepUntil([] { return IPHelper::requestText == R"({"data": 1})"; }));
    // An answer without a country leaves the last known code in place.
    EXPECT_EQ(IPHelper::iSOCode, "NZ");

    IPHelper::Instance->GetISOCode(m_peer.Url("/missing"), IPHelper::Ip2Code);
    // The address found earlier is still set until the failed lookup clears it, so an empty one
    // shows that the failure was handled.
    ASSERT_TRUE(StepUntil([] { return IPHelper::currentIp.empty(); }));
    EXPECT_TRUE(m_log.Contains("404"));
}

} // namespace
