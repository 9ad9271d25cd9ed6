/*
 * Checks the web login and play time requests over real HTTP. Two tests run the sample's login
 * server as a child process, and the third uses a scripted peer that can return faults. A login by
 * password takes two requests, one to check the password and one that turns the token it got into
 * a login, so a failure can arise in either. Results come back through game events or through
 * ResultOf, and the fixture's destructor searches the log for secrets after each test.
 */
#include "base/io/Files.h"
#include "game/core/ServiceSettings.h"
#include "game/platform/PlatformTest.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/web/KelvaneSDKInterface.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace Game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::HttpPeer;
using testing::Not;
using testing::StartsWith;

// Mixes characters that a form has to escape, some that pass unchanged and one outside ASCII.
const std::string kPassword = "pass word&=+%~(鱼)!";
const std::string kSucceeded = "CALLBACK_SDK_LOGIN_CALLBACK|True|";
const std::string kFailed = "CALLBACK_SDK_LOGIN_CALLBACK|False|";

class WebLogin : public Testing::PlatformTest {
protected:
    WebLogin() { SDKInterface::OnBeforeSceneLoadRuntimeMethod(); }
    ~WebLogin() override {
        // The password is looked for both as typed and as a form encodes it, with a plus for the
        // blank.
        ExpectNotLogged({"pass word", "pass+word", "token-", "jwt-", "864209", "code=", "sign=", "ID-4711"});
    }

    void StartServer() {
        m_server.emplace(std::vector<std::string>{Testing::Python(),
                                                  Testing::SourcePath("sample/servers/login_server.py"),
                                                  "--password", kPassword, "--phone-code", "864209"});
        // The server reports its port once it listens, so waiting for the line also keeps the
        // first request from coming too early.
        const std::string url = "http://127.0.0.1:" + m_server->WaitForLine("listening on ");
        ServiceSettings::Set("KelvaneSDKInterface.sdkUrl", url);
        ServiceSettings::Set("KelvaneSDKInterface.PlayTimeUrl", url);
    }

    /// The code, a blank and the text that the callback gets.
    std::string ResultOf(const std::function<void(SdkCallBack)>& request) {
        // Shared with the callback, so that a call after this method has returned still finds its
        // list.
        const auto results = std::make_shared<std::vector<std::string>>();
        request([results](int code, const std::string& text) {
            results->push_back(std::to_string(code) + " " + text);
        });
        // The callback must not run inside the request itself.
        EXPECT_TRUE(results->empty());
        EXPECT_TRUE(StepUntil([&] { return !results->empty(); }));
        // Three more frames give a second, unwanted callback the chance to show up.
        Step(3);
        EXPECT_EQ(results->size(), 1);
        return results->at(0);
    }

    std::optional<Testing::Process> m_server;
};

TEST_F(WebLogin, GuestPasswordAndCodeLoginsReachTheTokenLogin) {
    StartServer();
    Run("Login:LoginByGuest()");
    EXPECT_THAT(TakeEvents(1), ElementsAre(AllOf(StartsWith(kSucceeded), HasSubstr(R"("userId": "10001")"))));
    EXPECT_THAT(KelvaneSDKInterface::jwttoken, StartsWith("jwt-"));
    // The device id is kept in the preferences.
    EXPECT_THAT(ReadFile(m_data / "preferences.json"), HasSubstr(KelvaneSDKInterface::GetDeviceUUID()));

    // Eight lengths of the signed text, and so every amount of padding.
    for (std::string user = "7"; user.size() <= 8; user += "7") {
        Run("Login:LoginByPassword('" + user + "', '" + kPassword + "')");
        EXPECT_THAT(TakeEvents(1), ElementsAre(AllOf(StartsWith(kSucceeded), HasSubstr('"' + user + '"'))));
    }
    Run("Login:LoginByPassword('7', 'wrong')");
    EXPECT_THAT(TakeEvents(1), ElementsAre(AllOf(StartsWith(kFailed), HasSubstr("refused"))));

    // After the code is accepted, the login goes through the SDK's token call, whose text ends up
    // in the event.
    ServiceSettings::Set("DesktopBridge.GetLoginByToken", "from the SDK");
    Run("Login:SendVerificationCode('555')");
    // The code must have been sent before it can be checked.
    ASSERT_TRUE(StepUntil([&] { return m_log.Contains("xoxo sendVerificationCode ret ***"); }));
    Run("Login:CheckVerificationCode('555', '864209')");
    EXPECT_THAT(TakeEvents(1), ElementsAre(kSucceeded + "from the SDK"));
    // Only the refused password, with its reason.
    EXPECT_THAT(
        m_log.Lines(LogLevel::Warning),
        ElementsAre(AllOf(StartsWith("[aggregationSDK]LoginCallBack failed: "), HasSubstr("refused"))));

    // With another key the server answers 403, which reaches the callback as a failure.
    ServiceSettings::Set("KelvaneSDKInterface.CodeKey", "wrongkey");
    EXPECT_THAT(ResultOf(SDKInterface::LoginByGuest), AllOf(StartsWith("-1 "), HasSubstr("403")));
}

TEST_F(WebLogin, PlayTimeRequestsAreSigned) {
    StartServer();
    const auto survey = [](SdkCallBack callback) {
        KelvaneSDKInterface::Survey({"ID-4711", "鱼 人"}, callback);
    };
    // Before a login the server replies with code 1; its body is still handed on, with -1 as the
    // result. The same request succeeds once a guest has logged in.
    EXPECT_THAT(ResultOf(survey), StartsWith(R"(-1 {"code": 1)"));
    ResultOf(SDKInterface::LoginByGuest);
    EXPECT_THAT(ResultOf(survey), StartsWith(R"(0 {"code": 0)"));

    // The numeric user id comes back from the server as text.
    KelvaneSDKInterface::SurveyUserInfo({.userId = 31});
    EXPECT_THAT(ResultOf(KelvaneSDKInterface::RefreshSurveyInfo),
                StartsWith(R"(0 {"code": 0, "user_id": "31")"));
    EXPECT_TRUE(StepUntil([&] { return m_log.Contains("xoxo response:"); }));
}

TEST_F(WebLogin, EveryFailureCallsBackOnce) {
    HttpPeer peer;
    SDKInterface::UpdateServer(peer.Url());
    const auto login = [](SdkCallBack callback) { SDKInterface::LoginByPassword("7", kPassword, callback); };
    const auto failure = AllOf(StartsWith("-1 "), Not(HasSubstr("password=")), Not(HasSubstr("token-")));
    // Passes the password check, so the next request is the token login.
    const auto accepted = HttpPeer::Status(200, R"({"result":{"code":0,"token":"token-1"}})");

    // In turn: an HTTP error, a body that is not JSON, JSON that is no object, a code given as
    // text, and a success without its token.
    for (const auto& fault :
         {HttpPeer::Status(500), HttpPeer::Status(200, "<token-1>"), HttpPeer::Status(200, "[]"),
          HttpPeer::Status(200, R"({"result":{"code":"0","token":"token-1"}})"),
          HttpPeer::Status(200, R"({"result":{"code":0}})")}) {
        peer.Always(fault);
        EXPECT_THAT(ResultOf(login), failure);
        // The first login met the fault at the password check. This queues one good reply for that
        // step, so the fault now meets the token login.
        peer.Next("/open/v4/user/checkPassword", {accepted});
        EXPECT_THAT(ResultOf(login), failure) << "in the token login";
    }
    // Five faults give five token logins, as a failed password check sends no second request.
    EXPECT_EQ(peer.Requests("/open/v4/user/ios/lbtoken").size(), 5);
    // The blank became a plus; & = + % ~ became %26 %3D %2B %25 %7E; the parentheses and the
    // exclamation mark stayed; and the fish character became its three UTF-8 bytes.
    EXPECT_THAT(peer.Requests().at(0).query, HasSubstr("&password=pass+word%26%3D%2B%25%7E(%E9%B1%BC)!&"));

    // A peer that does not reply ends the login by its timeout.
    peer.Always(HttpPeer::Silence());
    ServiceSettings::Set("KelvaneSDKInterface.LoginTimeout", "100");
    EXPECT_THAT(ResultOf(login), failure);

    // A missing setting is reported through the callback like the other failures, not thrown at
    // the caller.
    m_package.Write("Config/services.json", "{}");
    EXPECT_THAT(ResultOf(login), AllOf(failure, HasSubstr("is missing")));
}

} // namespace
} // namespace Game
