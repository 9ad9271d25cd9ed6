#include "game/platform/bridge/SDKAdapter.h"

#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "engine/host/Frame.h"
#include "game/core/log/CLogger.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/bridge/AndroidCallBack.h"
#include "game/platform/bridge/SDKCallBackListener.h"
#include "game/platform/bridge/SDKInterfaceDefine.h"
#include "game/platform/web/KelvaneSDKInterface.h"

namespace Game {
namespace {

/// The argument of a function that takes no input. The SDK tells it from the empty text.
constexpr char kNoInput[] = " ";

struct State {
    bool isInit = false;
    /// The listener has been created once.
    bool isTestInit = false;
    Handle<SDKCallBackListener> s_callBackListener;
};

State& Current() {
    return NeverDestroyed<State>();
}

// The SDK is started, and its listener made, once in each run of the engine; a later start, as in tests,
// begins without either.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] { Current() = {}; });

IJavaBridge& Bridge() {
    return *PlatformServices::Current().bridge;
}

/// False, with an error in the log, if the call fails.
bool Attempt(const char* path, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const Error& error) {
        CLogger::LogError(Format("SDKAdapter {0} Error {1}", path, error.what()));
        return false;
    }
}

std::string RequestJson(const SDKAdapter::Request& data) {
    return ToJson(Value::Record(data.begin(), data.end()));
}

std::string OneMember(const char* key, Value value) {
    return ToJson(Value::Record{{key, std::move(value)}});
}

void Send(const char* function, const std::string& argument) {
    if (Current().isInit)
        SDKAdapter::CallFunction(function, argument);
}

void Ask(const char* function, const std::string& argument, SdkCallBack callback) {
    if (Current().isInit)
        SDKAdapter::CallFunction(function, argument, std::move(callback), false);
}

/// A text that is no number throws, which the delivery logs.
SdkCallBack AsNumber(SDKAdapter::IntCallBack callback) {
    return [callback](int, const std::string& text) {
        if (callback)
            callback(Parse<int>(text));
    };
}

} // namespace

void SDKAdapter::Init() {
    if (!std::exchange(Current().isTestInit, true))
        Current().s_callBackListener =
            SceneObject::Create(c_callBackObjectName)->AddComponent<SDKCallBackListener>();
}

void SDKAdapter::InitSDK() {
    Current().isInit = true;
    CallFunction("InitWithPlinth", kNoInput);
}

void SDKAdapter::Dispose() {
    if (!Current().isInit)
        return;
    Call({{SDKInterfaceDefine::ModuleName, SDKInterfaceDefine::ModuleName_Dispose}});
    if (const auto listener = std::exchange(Current().s_callBackListener, nullptr)) {
        listener->sdkCallBack = nullptr;
        Destroy(listener->Owner());
    }
    Current().isInit = false;
}

void SDKAdapter::CallFunction(Text sdkFunction, Text jsonData) {
    Attempt("CallFunction", [&] { Bridge().Call(sdkFunction, jsonData); });
}

void SDKAdapter::CallFunction(Text sdkFunction, Text jsonData, SdkCallBack callFunction,
                              bool dontDestroyOnReceived) {
    const auto proxy = std::make_shared<AndroidCallBack>(std::move(callFunction), dontDestroyOnReceived);
    if (!Attempt("CallFunction", [&] { Bridge().CallWithResult(sdkFunction, jsonData, proxy); }))
        proxy->Abandon();
}

void SDKAdapter::Call(const Request& data) {
    Attempt("Call", [&] { Bridge().Call("PlinthRequestFunction", RequestJson(data)); });
}

int SDKAdapter::CallInt(const Request& data, int defaultValue) {
    int result = defaultValue;
    Attempt("Call", [&] { result = Bridge().CallInt("PlinthRequestFunctionInt", RequestJson(data)); });
    return result;
}

bool SDKAdapter::CallBool(const Request& data, bool defaultValue) {
    bool result = defaultValue;
    Attempt("Call", [&] { result = Bridge().CallBool("PlinthRequestFunctionBool", RequestJson(data)); });
    return result;
}

std::string SDKAdapter::CallString(const Request& data, Text defaultValue) {
    std::string result = defaultValue;
    Attempt("Call", [&] { result = Bridge().CallString("PlinthRequestFunctionString", RequestJson(data)); });
    return result;
}

void SDKAdapter::RegCallBack(Text eventType, Text callFunctionName) {
    const Request data{{SDKInterfaceDefine::ListenerName, eventType},
                       {SDKInterfaceDefine::FunctionName, callFunctionName}};
    Attempt("Call", [&] { Bridge().Call("PlinthRegCallBack", RequestJson(data)); });
}

bool SDKAdapter::IsSDKExist(Text SDKName) {
    return Bridge().CallBool("IsSDKExist", SDKName);
}

SdkCallBack SDKAdapter::IgnoringCode(TextCallBack callback) {
    if (!callback)
        return nullptr;
    return [callback](int, Text text) { callback(text); };
}

void SDKAdapter::SetSDKInfo(const Json<SDKInitInfo>& info) {
    CallFunction("SetSDKInfo", info.text);
}

void SDKAdapter::GetSKUListIOS(SdkCallBack callback) {
    CallFunction("GetSkuListIOS", kNoInput, callback, false);
}

void SDKAdapter::CopyFromClipboard(SdkCallBack callback) {
    CallFunction("CopyFromClipboard", kNoInput, callback, false);
}

void SDKAdapter::CopyToClipboard(Text content) {
    CallFunction("CopyToClipboard", content);
}

void SDKAdapter::GetWexalAppId(SdkCallBack callback) {
    CallFunction("InitThirdSDK", "wexal", callback, false);
}

void SDKAdapter::CheckNotifyAuthorization(IntCallBack callback) {
    Ask("CheckNotifyAuthorization", kNoInput, AsNumber(callback));
}

void SDKAdapter::JumpToSystemSetting(IntCallBack callback) {
    Ask("JumpToSystemSetting", kNoInput, AsNumber(callback));
}

void SDKAdapter::PushUserIdOnLoginSuccess() {
    Send("PushUserIdOnLoginSuccess", kNoInput);
}

void SDKAdapter::ReceiveRemoteNoteInfo() {
    Send("ReceiveRemoteNoteInfo", kNoInput);
}

void SDKAdapter::RegistLocalNotice(const Json<RegLocalNotice>& info, SdkCallBack callback) {
    Ask("RegistLocalNotice", info.text, callback);
}

void SDKAdapter::RemoveOneLocalNotification(Text notificationId) {
    Send("RemoveOneLocalNotification", notificationId);
}

void SDKAdapter::RemoveAllLocalNotification() {
    Send("RemoveAllLocalNotification", kNoInput);
}

void SDKAdapter::ReceiveLocalNoteInfo() {
    Send("ReceiveLocalNoteInfo", kNoInput);
}

void SDKAdapter::SetYidunUIPrivacyURLString(const Json<YiDunPrivacyInfo>& info) {
    Send("SetYidunUIPrivacyURLString", info.text);
}

void SDKAdapter::SetYidunUIThirdPrivacyURLString(const YiDunThirdPrivacyInfo& info) {
    // The doubled word is in the SDK's name of the function.
    Send("SetYidunUIThirdPrivacyPrivacyURLString", JsonTool::Object2Json(info));
}

void SDKAdapter::SetYidunLoginUIConfig(const YiDunLoginUIConfig& config) {
    Send("SetYidunLoginUIConfig", JsonTool::Object2Json(config));
}

void SDKAdapter::IsWxAppInstalled(SdkCallBack callback) {
    Ask("IsWxAppInstalled", kNoInput, callback);
}

void SDKAdapter::AgreePrivacy() {
    Send("AgreePrivacy", kNoInput);
}

void SDKAdapter::GetClientId(IntCallBack callback) {
    Ask("GetClientIdInt", kNoInput, AsNumber(callback));
}

void SDKAdapter::GetClientIdString(TextCallBack callback) {
    Ask("GetClientIdString", kNoInput, IgnoringCode(callback));
}

void SDKAdapter::GetDeviceId(TextCallBack callback) {
    Ask("GetDeviceId", kNoInput, IgnoringCode(callback));
}

void SDKAdapter::SetCommonProperties(Text commonProperties) {
    Send("SetCommonProperties", commonProperties);
}

void SDKAdapter::GetPresetProperties(TextCallBack callback) {
    Ask("GetPresetProperties", kNoInput, IgnoringCode(callback));
}

void SDKAdapter::SetUserId(Text userId) {
    Send("SetUserId", userId);
}

void SDKAdapter::GATrack(const Json<GATrackInfo>& info) {
    Send("GATrack", info.text);
}

void SDKAdapter::GAProfileTrack(const Json<GAProfileTrackInfo>& info) {
    Send("GAProfileTrack", info.text);
}

void SDKAdapter::SetGameId(Text gameId) {
    Send("SetGameId", gameId);
}

void SDKAdapter::GetTDDistinctId(SdkCallBack callback) {
    Ask("GetTDDistinctId", kNoInput, callback);
}

void SDKAdapter::SetTdDistinctId(Text distinctId, TextCallBack callback) {
    Ask("SetTDDistinctId", distinctId, IgnoringCode(callback));
}

void SDKAdapter::CalibrateTime(std::int64_t time) {
    Send("CalibrateTime", std::to_string(time));
}

void SDKAdapter::GetAFUid(Text param, SdkCallBack callback) {
    if (Current().isInit)
        CLogger::Log("xoxo CallFunction GetAFUid");
    Ask("GetAFUid", param, callback);
}

void SDKAdapter::GetInstallReferrer(ReferrerCallBack callback) {
    Ask("GetInstallReferrer", kNoInput, [callback](int code, Text text) {
        if (callback)
            callback(code == kSdkSuccess ? std::optional(JsonTool::Json2Object<ReferrerDetails>(text))
                                         : std::nullopt);
    });
}

void SDKAdapter::UpdateServer(Text serverUrl) {
    Send("UpdateServer", serverUrl);
    if (Current().isInit)
        KelvaneSDKInterface::sdkUrl = serverUrl;
}

void SDKAdapter::UpdateLanguage(Text languageType) {
    Send("UpdateLanguage", languageType);
}

void SDKAdapter::GetServer(Text content, SdkCallBack callback) {
    Ask("GetServer", content, callback);
}

void SDKAdapter::GetCdnUrl(SdkCallBack callback) {
    Ask("GetCdnUrl", "", callback);
}

void SDKAdapter::LoginByType(Text strType, SdkCallBack callback) {
    if (Current().isInit && !strType.empty() && callback)
        CallFunction("LoginByType", strType, callback, true);
}

void SDKAdapter::GetLoginLastType(SdkCallBack callback) {
    Ask("GetLoginLastType", kNoInput, callback);
}

void SDKAdapter::LoginByToken(Text tokenInfo, SdkCallBack callback) {
    Ask("GetLoginByToken", tokenInfo, callback);
}

void SDKAdapter::LoginBySns(Text snsInfo, SdkCallBack callback) {
    Ask("LoginBySns", snsInfo, callback);
}

void SDKAdapter::GetSnsInfo(Text typeChannelName, SdkCallBack callback) {
    Ask("GetSnsInfo", typeChannelName, callback);
}

void SDKAdapter::GetLoginData(SdkCallBack callback) {
    Ask("GetLoginData", kNoInput, callback);
}

void SDKAdapter::CheckIdentity(Text typeChannelName, SdkCallBack callback) {
    Ask("CheckIdentity", typeChannelName, callback);
}

void SDKAdapter::BindAccount(const Json<BindAccountInfo>& info, SdkCallBack callback) {
    if (!info.text.empty())
        Ask("BindAccount", info.text, callback);
}

void SDKAdapter::CheckPhoneReg(Text phoneId, SdkCallBack callback) {
    Ask("CheckPhoneReg", phoneId, callback);
}

void SDKAdapter::GetPhoneLoginVerify(Text phoneId, SdkCallBack callback) {
    Ask("GetPhoneLoginVerify", phoneId, callback);
}

void SDKAdapter::GetPhoneBindVerify(const Json<PhoneBindLogin>& info, SdkCallBack callback) {
    Ask("GetPhoneBindVerify", info.text, callback);
}

void SDKAdapter::BindAndLoginWithPhone(const Json<PhoneLogin>& info, SdkCallBack callback) {
    Ask("BindAndLoginWithPhone", info.text, callback);
}

void SDKAdapter::BindPhone(const Json<PhoneLogin>& info, SdkCallBack callback) {
    Ask("BindPhone", info.text, callback);
}

void SDKAdapter::LoginWithPhone(const Json<PhoneLogin>& info, SdkCallBack callback) {
    Ask("LoginWithPhone", info.text, callback);
}

void SDKAdapter::LoginByPwd(const Json<PwdLogin>& info, SdkCallBack callback) {
    Ask("LoginByPwd", info.text, callback);
}

void SDKAdapter::LoginOut(bool bClearLoginInfo) {
    Send("LoginOut", OneMember("cleanSdk", bClearLoginInfo));
}

void SDKAdapter::LoginOutBind(Text type) {
    Send("LoginOutBind", OneMember("type", type));
}

void SDKAdapter::LoginOutThirdAuth(Text sdkName) {
    Send("LoginOut", OneMember("sdkName", sdkName));
}

void SDKAdapter::SurveyUserInfo(const Json<SurveyUser>& info) {
    Send("SurveyUserInfo", info.text);
}

void SDKAdapter::RefreshSurveyInfo() {
    Send("RefreshSurveyInfo", kNoInput);
}

void SDKAdapter::Survey(const Json<SurveyInfo>& info, SdkCallBack callback) {
    Ask("Survey", info.text, callback);
}

void SDKAdapter::SurveyUpdate(const Json<SurveyInfoUpdate>& info, SdkCallBack callback) {
    Ask("SurveyUpdate", info.text, callback);
}

void SDKAdapter::EasySurvey(SdkCallBack callback) {
    Ask("EasySurvey", kNoInput, callback);
}

void SDKAdapter::GetSurveyInfo(SdkCallBack callback) {
    Ask("GetSurveyInfo", kNoInput, callback);
}

void SDKAdapter::GetPayTypes(const Json<ChargeInfo>& info, SdkCallBack callback) {
    Ask("GetPayTypes", info.text, callback);
}

void SDKAdapter::Pay(const Json<PayInfo>& info, SdkCallBack callback) {
    Ask("Pay", info.text, callback);
}

void SDKAdapter::SetAIHelpUserInfo(const AIhelpUserInfo& aihelpUserInfo) {
    Send("SetAIHelpUserInfo", JsonTool::Object2Json(aihelpUserInfo));
}

void SDKAdapter::ResetAIHelpUserInfo(Text content) {
    Send("ResetAIHelpUserInfo", content);
}

void SDKAdapter::ShowAIHelp(Text content) {
    Send("ShowAIHelp", content);
}

void SDKAdapter::Exit(Text exitType, SdkCallBack callback) {
    Ask("ExitGame", exitType, callback);
}

void SDKAdapter::ThirdExtend(Text content, SdkCallBack callback) {
    Ask("thirdExtend", content, callback);
}

} // namespace Game
