/*
 * Runs the game's platform layer against a real Java virtual machine, where test classes play the
 * SDK and the phone. Calls start in Lua or C++ and pass into Java; answers come back as callbacks,
 * events or messages, so the tests step the game before they look for them. One helper steers and
 * questions the Java SDK, and another reads the journal of what the activity was asked to do.
 * Several tests also check the captured log, both for expected errors and for secrets that must
 * not appear there.
 */
#include "engine/canvas/Canvas.h"
#include "engine/host/Screen.h"
#include "game/platform/Jvm.h"
#include "game/platform/PlatformTest.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/bridge/SDKAdapter.h"
#include "game/platform/device/FoldableScreenManager.h"
#include "game/platform/device/NativeUtil.h"
#include "game/platform/jni/JavaObject.h"
#include "game/platform/jni/JniServices.h"
#include "game/platform/services/InternalGA.h"
#include "game/ui/web/CustomWebView.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Jni : public Testing::PlatformTest {
protected:
    Jni() {
        // The services come first, because the Java helper goes through the bridge they hold. The
        // virtual machine is shared by the whole process, so the SDK is told to forget earlier
        // calls before the game's start-up hook runs.
        PlatformServices::Current() = JniServices(m_activity.Vm(), m_activity.Get());
        Java("forget");
        SDKInterface::OnBeforeSceneLoadRuntimeMethod();
    }
    // The hook is global and outlives the fixture, so it is cleared for the tests that follow.
    ~Jni() override { UI::WebView::Surfaces() = nullptr; }

    /// Calls one of the stand-in SDK's functions for tests.
    static std::string Java(const std::string& function, const std::string& argument = "") {
        return PlatformServices::Current().bridge->CallString(function, argument);
    }

    std::string PhoneNotes() const {
        const JavaScope java(m_activity.Vm());
        return java.Text(java.Call(m_activity.Get(), "notes", "()Ljava/lang/String;"));
    }

    // Jvm starts the machine on first use. The temporary scope lives until this whole initializer
    // is done, which keeps the new local reference valid while JavaObject takes it over.
    const JavaObject m_activity{Testing::Jvm(), JavaScope(Testing::Jvm()).New("phone/Activity", "()V")};
};

TEST_F(Jni, TheSdkSeesEveryFunctionByItsOwnNameWithItsOwnArgument) {
    // The local call passes its arguments as they are; ask appends a callback that stores the
    // answer under the function's name and lowers waiting, which is back at 0 once the answers are
    // in. The odd values probe the conversions: -9007199254740993 lies just past the integers that
    // a double holds without gaps, 5e9 does not fit in 32 bits, and JNI's modified UTF-8 encodes
    // emoji and zero characters differently from plain UTF-8.
    Run(R"lua(
        local phone = { phoneId = "1", code = "2" }
        answers, waiting = {}, 0
        local function call(name, ...) Sdk[name](...) end
        local function ask(name, ...)
            local arguments = { ... }
            arguments[#arguments + 1] = function(...) answers[name], waiting = { ... }, waiting - 1 end
            waiting = waiting + 1
            Sdk[name](unpack(arguments))
        end

        call("SetSDKInfo", { cloudId = 7, gameID = 9, enableDebug = true, commonPropertiesv1 = "v" })
        call("InitSDK") ask("GetClientId") ask("GetClientIdString") ask("IsWxAppInstalled")
        call("LoginOut", true) call("LoginOutBind", 'a"b') call("LoginOutThirdAuth", "x") ask("ExitGame", "now")
        call("CopyFromClipboard", nil) call("CopyToClipboard", "🐟\0鱼") call("AgreePrivacy") call("GASetUserId", "17")
        call("GATrack", { eventType = GATrackType.PREFORMANCE, logEventKey = "k", jsonInfo = '{"a":1}' })
        call("GAProfileTrack", { profileType = "PROFILE_SET", jsonInfo = "{}" })
        call("SetGameId", "g") ask("GetTDDistinctId") ask("SetTdDistinctId", "d")
        call("CalibrateTime", int64.New("-9007199254740993"))
        ask("GetLoginData") ask("GetLoginLastType") ask("CheckIdentity", "c")
        call("UpdateServer", "http://127.0.0.1:1") call("UpdateLanguage", "en") ask("GetServer") ask("GetCdnUrl")
        ask("LoginByType", "guest") ask("LoginByToken", "t") ask("LoginBySns", "s") ask("BindPhone", phone)
        ask("BindAccount", { typeChannelName = "c", uId = "u" })
        ask("GetSnsInfo", "") ask("CheckPhoneReg", "1") ask("GetPhoneVerify", "1") ask("LoginWithPhone", phone)
        ask("LoginByPwd", { account = "a", pwd = "p" })
        ask("GetPhoneBindVerifyCode", { phoneId = "1", userId = "u" }) ask("BindAndLoginWithPhone", phone)
        Rules:SetYiDunPrivacyInfo("p", "u")
        call("SetYidunUIThirdPrivacyURLString", { privacyName = "n", privacyUrl = "u" })
        call("SetYidunLoginUIConfig", { hideWx = true })
        KVSDK.PaySDK.Instance:GetPayTypes("p", "n")
        ask("GetAFUid", "") ask("GetSkuDetailsList")
        KVSDK.PaySDK.GetInstance():Pay("p", "n", 3, "o", "t")
        ask("CheckNotifyAuthorization")
        call("PushUserIdOnLoginSuccess") call("ReceiveRemoteNoteInfo") call("ReceiveLocalNoteInfo")
        KVSDK.NotifySDK.Instance:RegistLocalNotice("i", "t", "c", 5e9, true, false)
        call("RemoveOneLocalNotification", "i") call("RemoveAllLocalNotification") ask("JumpToSystemSetting")
        Rules:SurveyUserInfo("17", "j")
        call("RefreshSurveyInfo") ask("Survey", { citizenId = "c", playerName = "n" })
        ask("SurveyUpdate", { citizenId = "c", playerName = "n", OldCitizenId = "C", OldPlayerName = "N" })
        ask("EasySurvey") ask("GetSurveyInfo") ask("UploadUser", 3, 7)
        KVSDK.AIHelpUtil.SetAIHelpUserInfo("u", "n", "s", "t", "{}")
        call("ResetAIHelpUserInfo", "r") call("ShowAIHelp", "E001") ask("GetDeviceId")
        call("SetCommonProperties", "{}") ask("GetPresetProperties") ask("GetInstallReferrer")

        -- None of these may reach the SDK.
        call("GASetUserId", "") call("SetGameId", nil) call("LoginByType", "", error) call("LoginByToken", "", error)
        call("Pay", nil, error) call("Pay", {}, nil) call("GetSnsInfo", nil, error) call("GetTDDistinctId", nil)
    )lua");
    InternalGA::GATrack(InternalGA::Event_APP_Version, "1.2.3");
    SDKAdapter::GetSKUListIOS(nullptr);
    SDKAdapter::RegCallBack("e", "f");
    SDKAdapter::Dispose();
    Run("Sdk.Pay({}, error)");
    // The Java side compares the calls it received with those it expects and names the first that
    // differs; an empty text means that they agree. This needs no answers, so it comes before the
    // wait for them.
    EXPECT_EQ(Java("firstDifference"), "");

    ASSERT_TRUE(RunUntil("waiting == 0"));
    // Beyond the values, the counts show that a single result arrives without extra arguments. The
    // timestamp has to keep all its digits although it exceeds 32 bits.
    Run(R"lua(
        assert(answers.GetClientId[1] == 42 and #answers.GetClientId == 1)
        assert(answers.GetDeviceId[1] == "GetDeviceId 🎣" and #answers.GetDeviceId == 1)
        assert(answers.LoginBySns[1] == -1 and answers.LoginBySns[2] == "refused 🚫")
        local referrer = answers.GetInstallReferrer[1]
        assert(referrer.installReferrer == "ad" and tostring(referrer.installBeginTimestampSeconds) == "5000000000")
    )lua");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(Jni, AScriptLogsInAndPays) {
    Run("Login:LoginByType('guest')");
    EXPECT_THAT(TakeEvents(1), ElementsAre("CALLBACK_SDK_LOGIN_CALLBACK|True|secret-token 🎣"));
    Run("order = KVSDK.PaySDK.Instance:Pay('rod', 'Rod', 1, 'o1', 'store') assert(not order.isDone)");
    ASSERT_TRUE(RunUntil("order.isDone"));
    // Two calls have been made and one helper is left: the login's, which must still be able to
    // take a late result.
    ASSERT_TRUE(StepUntil([] { return CountHelpers() == 1; }));

    // A login stays open for a late result; a payment does not, even after later calls have swept it away.
    Java("failLate", "Pay");
    Run("Sdk.GetDeviceId(function() swept = true end)");
    Java("failLate", "Pay");
    Java("failLate", "LoginByType");
    EXPECT_THAT(TakeEvents(1), ElementsAre("CALLBACK_SDK_LOGIN_CALLBACK|False|late ⏰"));
    ASSERT_TRUE(RunUntil("swept"));
    // The late failures of the payment must not overwrite its first result, the code 0 with its
    // text.
    Run("assert(order.code == 0 and order.resultStr == 'Pay 🎣')");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
    ExpectNotLogged({"secret-token", "Pay 🎣"});
}

TEST_F(Jni, AFailedCallIsLoggedAndLeavesNothingBehind) {
    // Helpers left by an earlier test, such as an open login, would spoil the count of 0 below.
    ASSERT_TRUE(StepUntil([] { return CountHelpers() == 0; }));
    Run("KVSDK.PaySDK.Instance:Pay('explosive', '', 1, '', '')");
    SDKAdapter::CallFunction(
        "Missing", "", [](int, std::string) { FAIL(); }, true);
    EXPECT_EQ(SDKAdapter::CallInt({{"explosive", ""}}, 5), 5);
    // One entry for each failed call above, in their order. The callback of the missing function
    // is not called, and CallInt falls back to the given 5.
    EXPECT_THAT(m_log.Errors(),
                ElementsAre("SDKAdapter CallFunction Error java.lang.IllegalStateException: 💥",
                            HasSubstr("CallFunction Error java.lang.NoSuchMethodError"),
                            HasSubstr("SDKAdapter Call Error java.lang.IllegalStateException")));
    EXPECT_EQ(CountHelpers(), 0);
    EXPECT_THROW(SDKAdapter::IsSDKExist("explosive"), JavaError);
    EXPECT_THROW(JavaScope(Testing::Jvm()).FindClass("com/SDKAdapter/Missing"), JavaError);

    // A Java exception left pending by the failures would break these calls. CallInt now gives the
    // SDK's 2 instead of the default 5, and the pairs keep their given order, b before a.
    EXPECT_TRUE(SDKAdapter::IsSDKExist("x"));
    EXPECT_EQ(SDKAdapter::CallInt({}, 5), 2);
    EXPECT_TRUE(SDKAdapter::CallBool({}, false));
    EXPECT_EQ(SDKAdapter::CallString({{"b", "🐟"}, {"a", ""}}, ""), R"({"b":"🐟","a":""})");
}

TEST_F(Jni, MessagesReachTheirCallbacksInOrder) {
    Run(R"lua(
        heard = {}
        for _, name in ipairs { "RefreshSurveyCallBack", "ReceiveRemoteNoteInfoCallBack", "SendLocalNoteInfoCallBack",
                                "ReceiveRemoteNoteInfoClickCallBack", "ReceiveLocalNoteInfoCallBack", "CopyFromClipboard",
                                "ReceiveLocalNoteInfoClickCallBack", "ReceiveStandAlonePayCallBack" } do
            Sdk["s_" .. name] = function(text) heard[#heard + 1] = name .. " " .. text end
        end
    )lua");
    // A space separates the name from the text. Two messages have no text: the empty clipboard
    // reaches no callback, and the empty address opens nothing.
    for (const char* message :
         {"RefreshSurvey_CB 1", "ReceiveRemoteNoteInfo_CB 2", "ReceiveRemoteNoteInfoClickCallBack_CB 3",
          "SendLocalNoteInfoCallBack_CB 4", "ReceiveLocalNoteInfo_CB 5", "ReceiveLocalNoteInfoClick_CB 6",
          "ReceiveStandAlonePayCallBack_CB 7", "CopyFromClipboard_CB", "CopyFromClipboard_CB copied🔑",
          "Login_CB 8", "CustomOpenURL_CB", "CustomOpenURL_CB app://a?ticket=hush#code=quiet",
          "Error_CB oops"})
        Java("sendMessage", message);
    Step();

    EXPECT_EQ(
        m_lua.DoString("return table.concat(heard, ', ')").at(0).AsString(),
        "RefreshSurveyCallBack 1, ReceiveRemoteNoteInfoCallBack 2, ReceiveRemoteNoteInfoClickCallBack 3, "
        "SendLocalNoteInfoCallBack 4, ReceiveLocalNoteInfoCallBack 5, ReceiveLocalNoteInfoClickCallBack 6, "
        "ReceiveStandAlonePayCallBack 7, CopyFromClipboard copied🔑");
    EXPECT_EQ(PhoneNotes(), "view app://a?ticket=hush#code=quiet");
    // The log keeps the address only up to the question mark, which drops the ticket and the code.
    EXPECT_TRUE(m_log.Contains("CustomOpenURL_CB app://a"));
    EXPECT_THAT(m_log.Errors(), ElementsAre("oops"));
    ExpectNotLogged({"copied", "hush", "quiet"});
}

TEST_F(Jni, ThePhoneAnswersAndIsTold) {
    EXPECT_EQ(NativeUtil::GetBatteryTemperature(), 31.5f);
    EXPECT_EQ(NativeUtil::CurrentThermalStatus(), 2);
    EXPECT_TRUE(NativeUtil::JudgeHaveApp("app599"));
    EXPECT_FALSE(NativeUtil::JudgeHaveApp("app"));
    NativeUtil::openAPPMarket();
    NativeUtil::RefreshPhotoAlbumPreview("/a.png");
    NativeUtil::OpenInAppReview();
    Run(R"lua(
        local haptics, share = ThirdSDK.VibrationUtil, ThirdSDK.NativeShareUtil
        haptics.Init()
        assert(haptics.IsInit and haptics.IsSupport() and haptics.AndroidVersion() == 33)
        haptics.TapPeekVibrate() haptics.TapNopeVibrate() haptics.TapAndroidPattern({}, 0) haptics.TapAndroidCancelVibrate()
        share.ShareImage("f", "s", "t", "accept")
        share.ShareText("s", "t", "cancelled", function(result) declined = result == ShareSheet.ShareResult.NotShared end)
    )lua");
    // The journal follows the order of the calls. The -1 after the pattern is Android's way to say
    // that the vibration does not repeat.
    EXPECT_EQ(PhoneNotes(), "view market://details?id=app7; scan [/a.png]; review; vibrate 100; "
                            "vibrate [0, 50, 50, 50] -1; vibrate [] 0; cancel");
    // The cancelled share reports to its own callback, and only the accepted one posts an event.
    EXPECT_TRUE(RunUntil("declined"));
    EXPECT_THAT(TakeEvents(1), ElementsAre("NATIVESHARE_RESULT|True|f,s,t"));
}

TEST_F(Jni, AWebViewShowsItsPageInThePhonesOwnWhereItStandsAndClosesWhenThePageAsks) {
    Screen::SetResolution(400, 300, false);
    const auto canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
    const auto openPanel = [&](const std::string& url) {
        const auto panel =
            SceneObject::Create("Panel", canvas->GetTransform())->AddComponent<CustomWebView>();
        panel->OpenUrl(url);
        return panel;
    };
    const Handle<CustomWebView> notice = openPanel("https://notice.test/");
    std::vector<std::string> heard;
    // Listening after OpenUrl is early enough, since the page's result arrives in a later step.
    notice->webView->OnPageFinished += [&](UI::WebView&, int status, const std::string& url) {
        heard.push_back(std::to_string(status) + " " + url);
    };
    Step(2);
    EXPECT_THAT(heard, ElementsAre("200 https://notice.test/"));
    EXPECT_EQ(notice->webView->Title(), "Notice");
    EXPECT_FALSE(notice->webView->IsLoading());
    notice->OnCloseClicked();
    Step();
    EXPECT_EQ(PhoneNotes(), "web https://notice.test/; web at 0,0 400x300 shown; web closed");

    // The phone has one web view, which the page closes here as it loads.
    const Handle<CustomWebView> closing = openPanel("https://notice.test/close");
    Step(2);
    // The handle turns false because the page's own request destroys the panel, without a click.
    EXPECT_FALSE(closing);
    EXPECT_THAT(PhoneNotes(),
                EndsWith("web https://notice.test/close; web at 0,0 400x300 shown; web closed"));

    const Handle<CustomWebView> missing = openPanel("https://unknown.test/");
    std::string error;
    missing->webView->OnLoadingErrorReceived += [&](UI::WebView&, int code, const std::string& message) {
        error = std::to_string(code) + " " + message;
    };
    Step(2);
    // A failed load reports its code and text, and it also has to end the loading state.
    EXPECT_EQ(error, "-105 net::ERR_NAME_NOT_RESOLVED");
    EXPECT_FALSE(missing->webView->IsLoading());
}

TEST_F(Jni, FoldingIsPolledOnlyOnRequestAndOnlyChangesArePosted) {
    const auto manager = FoldableScreenManager::Instance();
    // Nothing is polled until auto refresh is on, so even this short interval posts nothing in the
    // first 30 frames.
    manager->CheckDeltaTime = 0.05f;
    Step(30);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    manager->EnableAutoRefresh = true;
    Step(30);
    // The phone goes through the states 1, 2, 0 and 1. Reading the same state again adds no entry,
    // and 0 is the one posted as False.
    EXPECT_THAT(TakeEvents(), ElementsAre("C_ANDROID_FOLDSTATE|True|1", "C_ANDROID_FOLDSTATE|True|2",
                                          "C_ANDROID_FOLDSTATE|False|0", "C_ANDROID_FOLDSTATE|True|1"));
    EXPECT_EQ(manager->CurrentState, 1);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

} // namespace
} // namespace Game
