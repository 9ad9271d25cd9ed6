/*
 * Drives the SDK services through Lua and C++ against the desktop bridge and checks the events,
 * callbacks and log lines that come out. UnstartedSdk and DesktopDeviceTest use the plain fixture,
 * while ThreadedDesktopSdk starts the SDK first. Replies are chosen by writing service settings
 * before the request, and they arrive in later frames, so the tests step until an event has come
 * or no callback helper is left. Several tests also check that private texts stay out of the log.
 */
#include "base/LogThreshold.h"
#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/scene/Scenes.h"
#include "game/core/ServiceSettings.h"
#include "game/platform/PlatformTest.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/bridge/AndroidCallBack.h"
#include "game/platform/device/NativeShareUtil.h"
#include "game/platform/device/NativeUtil.h"
#include "game/platform/services/InternalGA.h"
#include "game/platform/services/LoginSDK.h"

namespace Game {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Testing::PlatformTest;

using UnstartedSdk = PlatformTest;

TEST_F(UnstartedSdk, SendsNothingButWhatNeedsNoStart) {
    m_log.Clear();
    InternalGA::GATrack("key", "text");
    // Lua's error function serves as the callback, so a reply to any of these calls would raise an
    // error.
    Run("Sdk.GetCdnUrl(error) Sdk.LoginByGuest(error) Sdk.Pay({}, error) Sdk.CopyToClipboard('copied')");
    Step(2);
    // The whole log is matched: LoginByGuest leaves its trace but no bridge line, and the copied
    // text is masked.
    EXPECT_THAT(m_log.Lines(), ElementsAre("xoxo LoginByGuest", "[DesktopBridge] CopyToClipboard ***"));
    EXPECT_EQ(CountHelpers(), 0);
}

TEST_F(UnstartedSdk, TheLatestResultWinsAndAFailingCallbackStillEndsItsHelper) {
    std::vector<std::string> results;
    const AndroidCallBack proxy(
        [&](int code, const std::string& text) {
            // The result is stored before the throw, so a second call would show in the list even
            // though each call fails.
            results.push_back(std::to_string(code) + text);
            throw StateError("the callback failed");
        },
        false);
    // Both results arrive before a frame has run. The later one replaces the first, and the
    // callback sees it in the next step, with -1 as the code of an error.
    proxy.onSuccess("first");
    proxy.onError("second");
    Step();
    // The proxy has already delivered its result, so this one is dropped.
    proxy.onSuccess("third");
    Step();
    EXPECT_THAT(results, ElementsAre("-1second"));
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("the callback failed")));
    EXPECT_TRUE(proxy.IsClosed());
}

TEST_F(UnstartedSdk, ARequestTimesOutAndStillTakesALateResult) {
    // The timeout is in milliseconds and the clock in seconds. At 100.5 exactly 500 ms have
    // passed, which is not yet too late; at 100.502 the request is done with -1 and no text. The
    // other request keeps its default timeout and is still waiting.
    m_clock = 100;
    Run("patient, hasty = KVSDK.AggregationSDKRequest.New(), KVSDK.AggregationSDKRequest.New() hasty.timeout "
        "= 500");
    m_clock = 100.5;
    Run("assert(not hasty.isDone)");
    m_clock = 100.502;
    Run(R"lua(
        assert(hasty.isDone and hasty.code == -1 and hasty.resultStr == nil and not patient.isDone)
        hasty:SetResult(3, "x")
        assert(hasty.code == 3 and hasty.resultStr == "x")
    )lua");
}

// Starts the SDK as it is before the first scene loads, then unloads the active scene, so nothing
// these tests use may depend on objects in that scene.
class ThreadedDesktopSdk : public PlatformTest {
protected:
    ThreadedDesktopSdk() {
        SDKInterface::OnBeforeSceneLoadRuntimeMethod();
        Scenes::Unload(Scenes::Active());
    }

    // Sets what the desktop bridge replies to a function. A name that ends in ".error" makes the
    // call fail with that text instead.
    static void Answer(const std::string& function, const std::string& text) {
        ServiceSettings::Set("DesktopBridge." + function, text);
    }

    // Waits until no callback helper is left, which means that the pending requests have ended.
    // The ASSERT leaves this method alone, not the test that called it.
    void Settle() {
        ASSERT_TRUE(StepUntil([] { return CountHelpers() == 0; }));
    }
};

TEST_F(ThreadedDesktopSdk, TheSampleLogsInAsAGuestWithoutAComplaint) {
    Log::threshold = LogLevel::Debug;
    // The threshold is shared by the whole process, so it has to go back even when the test ends
    // early.
    const ScopeExit restore([] { Log::threshold = LogLevel::Info; });
    // The quote shows how often the id is escaped: a"b becomes a\"b inside jsonInfo, and a\\\"b
    // once that text is itself put into the GATrack message. The loop at the end looks for all
    // three spellings.
    Answer("GetAFUid", R"(a"b)");
    Run("Sdk.GetCdnUrl(function(code) cdn = code end) Login:LoginByType('guest')");
    EXPECT_THAT(TakeEvents(1),
                ElementsAre(testing::StartsWith(R"(CALLBACK_SDK_LOGIN_CALLBACK|True|{"result")")));
    EXPECT_TRUE(StepUntil([&] {
        return m_log.Contains(R"([DesktopBridge] GATrack {"eventType":"TRACK","logEventKey":"af_report",)"
                              R"("jsonInfo":"{\"af_device_id\":\"a\\\"b\"}"})");
    }));
    Run("assert(cdn == -1)");
    EXPECT_THAT(m_log.Lines(LogLevel::Warning), IsEmpty());
    ExpectNotLogged({"made-up-token", "made-up-jwt"});
    // Only the analytics trace of the desktop stand-in, at the debug level, shows the advertising id.
    EXPECT_TRUE(m_log.Contains("xoxo GetAFUidCallback 0 ***"));
    for (const std::string& line : m_log.Lines())
        EXPECT_THAT(line, Not(AnyOf(HasSubstr(R"(a"b)"), HasSubstr(R"(a\"b)"), HasSubstr(R"(a\\\"b)"))))
            << line;
}

TEST_F(ThreadedDesktopSdk, RepliesBecomeEvents) {
    struct Case {
        const char* script;
        const char* setting;
        const char* reply;
        const char* event;
    };
    // Answers stay set from row to row, so a later row for the same function must replace the
    // earlier reply. Rows without a setting write to a key that names no function. The userId
    // 4294967296 is 2 to the power of 32 and must fail rather than wrap to 0, and the truncated
    // token reply must fail without its text reaching the log.
    const Case cases[] = {
        {"Login:LoginByType('')", "", "", "LOGIN_CALLBACK|False|Error Type"},
        {"assert(Login:BindAccount('c', '').resultStr == 'Error Type')", "", "",
         "BIND_ACCOUNT_CALLBACK|False|Error Type"},
        {"Login:BindAccount('c', 'u')", "BindAccount", "secret", "BIND_ACCOUNT_CALLBACK|True|secret"},
        {"Login:CheckIdentity('c')", "CheckIdentity.error", "secret", "CHECK_IDENTITY_CALLBACK|False|secret"},
        {"Login:GetLoginLastType()", "", "", "GET_LAST_LOGIN_TYPE_CALLBACK|True|guest"},
        {"Rules:GetPhoneVerify('555')", "GetPhoneLoginVerify", "secret", "LOGIN_PHONECODE|True"},
        {"Rules:LoginWithPhone('5550100', 'secret')", "LoginWithPhone",
         R"({"result":{"code":0,"userId":12,"authorCode":"secret","jwttoken":"secret"}})",
         "LOGIN_CALLBACK|True|12|secret"},
        {"Rules:LoginWithPhone('555', '')", "LoginWithPhone", R"({"result":{"code":5}})",
         "LOGIN_CALLBACK|False"},
        {"Rules:LoginWithPhone('555', '')", "LoginWithPhone", R"({"result":{"userId":"4294967296"}})",
         "LOGIN_CALLBACK|False"},
        {"Rules:LoginWithPhone('555', '')", "LoginWithPhone", R"({"token":"secret)", "LOGIN_CALLBACK|False"},
        {"Rules:Survey('secret', 'secret')", "Survey", R"({"code":0,"data":"secret"})",
         "SURVEY_CALLBACK|True"},
        {"Rules:Survey('', '')", "Survey", R"({"code":1})", "SURVEY_CALLBACK|False"},
        {"Rules:Survey('', '')", "Survey", "secret", "SURVEY_CALLBACK|False"},
        {"Rules:Survey('', '')", "Survey.error", R"({"code":0})", "SURVEY_CALLBACK|False"},
        {"Rules:RefreshSurveyInfo()", "RefreshSurveyInfo",
         R"({"citizen_id":"secret","is_limited":true,"login_limited_code":30003})", "SURVEY_NEEDED"},
        {"Rules:RefreshSurveyInfo()", "RefreshSurveyInfo",
         R"({"is_limited":true,"login_limited_code":30001})", "LOGIN_LIMITED"},
    };
    Run("Rules:RefreshSurveyCallBack()");
    for (const Case& row : cases) {
        Answer(row.setting, row.reply);
        Run(row.script);
        // Waiting for the event here keeps the next row from replacing a reply that is still
        // needed.
        EXPECT_THAT(TakeEvents(1), ElementsAre(std::string("CALLBACK_SDK_") + row.event))
            << row.script << row.reply;
    }
    EXPECT_TRUE(m_log.Contains("[DesktopBridge] SurveyUserInfo"));
    ExpectNotLogged({"secret", "5550100"});

    // These codes go straight to the login callback, without a request. Their events come out in
    // the order in which they were raised.
    for (const int code : {4, 8, 9})
        LoginSDK::LoginCallBack(code, "x");
    EXPECT_THAT(TakeEvents(), ElementsAre("CALLBACK_SDK_LOGOUT|True|x", "CALLBACK_SDK_USER_UNDERRAGE|True|x",
                                          "CALLBACK_SDK_USER_NOT_COMPLETED_REALNAME_VERIFICATION|True|x"));
}

TEST_F(ThreadedDesktopSdk, AFailureIsNotTakenForAValue) {
    // A first, successful request stores the id that the failure below must not overwrite.
    Run("Login:GetTDDistinctId()");
    Settle();
    Answer("GetTDDistinctId.error", "offline");
    Answer("RegistLocalNotice.error", "denied");
    Answer("CheckNotifyAuthorization", "letters");
    // The Login call keeps the failure text away from DistinctId, while the plain Sdk callback
    // receives "offline" as its text. The reply "letters" cannot be read as a permission, so that
    // request logs an error and stays undone.
    Run(R"lua(
        Login:GetTDDistinctId()
        Sdk.GetTDDistinctId(function(text) plain = text end)
        notice = KVSDK.NotifySDK.Instance:RegistLocalNotice("i", "t", "c", 1, true, true)
        permission = KVSDK.NotifySDK.Instance:CheckNotifyAuthorization()
    )lua");
    Settle();
    Run(R"lua(
        assert(KVSDK.LoginSDK.DistinctId == "made-up-distinct-id" and plain == "offline")
        assert(notice.isDone and notice.code == -1 and notice.resultStr == "denied" and not permission.isDone)
    )lua");
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("letters")));
}

TEST_F(ThreadedDesktopSdk, TheInstallReferrerIsAskedForUntilItHasCome) {
    Run("Login:GetInstallReferrer()");
    // With no answer set the event reports False, and a later call may ask again.
    EXPECT_THAT(TakeEvents(1), ElementsAre("PLAYER_EVENT_INSTALL_REFERRER|False"));
    Answer("GetInstallReferrer",
           R"({"installReferrer":"ad","installBeginTimestampSeconds":5,"installVersion":"v"})");
    Run("Login:GetInstallReferrer()");
    // Fields that the reply leaves out come through as 0 or False.
    EXPECT_THAT(TakeEvents(1), ElementsAre("PLAYER_EVENT_INSTALL_REFERRER|True|ad|0|5|0|0|v|False"));

    // Once the referrer has come, a further call puts the cleared content back without raising the
    // event again.
    Run("KVSDK.LoginSDK.PlayerSourceContent = '' Login:GetInstallReferrer()");
    Settle();
    EXPECT_EQ(LoginSDK::PlayerSourceContent, "ad");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(ThreadedDesktopSdk, TheCrashReporterKeepsEachExceptionOnce) {
    // Lets the requests of the start finish before the exceptions are logged.
    Settle();
    for (const char* text : {"one", "two", "one"})
        Log::Exception(StateError(text));
    const std::string report = ReadFile(m_data / "crash-report.txt");
    // The dot also matches line ends here. As the text has to end with "two", a second "one" after
    // it would fail the match.
    EXPECT_THAT(report, testing::MatchesRegex("tidewake-sample .*one.*two\n"));
}

using DesktopDeviceTest = PlatformTest;

TEST_F(DesktopDeviceTest, AnAddressIsOneArgumentOfTheOpener) {
    const auto seen = m_data / "seen";
    // The script writes the argument count and the first argument to a temporary name and then
    // renames it, so the awaited file is complete as soon as it exists.
    const auto opener =
        m_data.Write("opener", "#!/bin/sh\nprintf '%s|%s' $# \"$1\" >\"$0.part\"\nmv \"$0.part\" '" +
                                   seen.string() + "'\n");
    permissions(opener, std::filesystem::perms::owner_all);
    ServiceSettings::Set("DesktopDevice.Opener", opener);

    // A text that starts like an option is refused, as the opener would take it for one.
    EXPECT_THROW(NativeUtil::CustomOpenURL("--help"), ArgumentError);
    // Blanks, quotes, a semicolon and a command substitution would each change the call if a shell
    // read this text. The count of 1 shows that it came through whole.
    NativeUtil::CustomOpenURL("app://a b; $(exit) '\"");
    ASSERT_TRUE(Testing::WaitUntil([&] { return exists(seen); }));
    EXPECT_EQ(ReadFile(seen), "1|app://a b; $(exit) '\"");
    EXPECT_EQ(NativeUtil::CurrentThermalStatus(), -1);
}

TEST_F(DesktopDeviceTest, ATextureReplacesItsFileBeforeItIsShared) {
    const Texture2D texture(Image(3, 2));
    const auto file = m_data.Write("catch.png", "old");
    // Nothing can be created below a regular file, so the write fails with an exception.
    EXPECT_THROW(NativeShareUtil::ShareTexture(texture, file / "below", "", "", "", nullptr), IoError);
    NativeShareUtil::ShareTexture(texture, file, "", "", "", nullptr);
    EXPECT_EQ(Image::Decode(ReadFile(file)).Width(), 3);
    // The result event is raised even though no callback was passed.
    EXPECT_THAT(TakeEvents(1), ElementsAre("NATIVESHARE_RESULT|False|"));
}

} // namespace
} // namespace Game
