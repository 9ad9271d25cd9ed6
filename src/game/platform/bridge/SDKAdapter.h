#pragma once

#include "game/platform/bridge/PlinthCallBack.h"
#include "game/platform/records/JsonTool.h"
#include "game/platform/records/RequestRecords.h"
#include "game/platform/records/ResultRecords.h"

#include <optional>

namespace Game {

/// Turns each function of the platform SDK into a call over the Java bridge. The game reaches it through
/// SDKInterface. Main thread only; results arrive there in a later frame.
///
/// A call that fails is logged and never calls back. Before InitSDK and after Dispose, the SDK's functions
/// send nothing and never call back, except where it says otherwise.
class SDKAdapter {
public:
    using Text = const std::string&;
    using IntCallBack = PlinthCallBack<int>;
    /// Gets a failure's description in place of the value.
    using TextCallBack = PlinthCallBack<std::string>;
    /// Gets no record for a failure.
    using ReferrerCallBack = PlinthCallBack<std::optional<ReferrerDetails>>;
    /// The members of a generic request, in order; SDKInterfaceDefine has the vocabulary.
    using Request = std::vector<std::pair<std::string, std::string>>;

    /// A record, or JSON of the same shape that the caller has written.
    template <JsonRecord T>
    struct Json {
        Json(const T& record) : text(JsonTool::Object2Json(record)) {}
        Json(std::string json) : text(std::move(json)) {}

        std::string text;
    };

    static constexpr char c_callBackObjectName[] = "CallBackObject";

    /// Creates the listener's object, once in a process.
    static void Init();
    static void InitSDK();
    /// Tells the SDK, and destroys the listener for good.
    static void Dispose();

    /// The call paths, which work whether or not the SDK has been started.
    static void CallFunction(Text sdkFunction, Text jsonData);
    static void CallFunction(Text sdkFunction, Text jsonData, SdkCallBack callFunction,
                             bool dontDestroyOnReceived);
    static void Call(const Request& data);
    static int CallInt(const Request& data, int defaultValue);
    static bool CallBool(const Request& data, bool defaultValue);
    static std::string CallString(const Request& data, Text defaultValue);
    static void RegCallBack(Text eventType, Text callFunctionName);
    /// Alone among these, it throws when the call fails.
    static bool IsSDKExist(Text SDKName);

    /// The form of a callback that is not told the code.
    static SdkCallBack IgnoringCode(TextCallBack callback);

    /// These five are sent before InitSDK too.
    static void SetSDKInfo(const Json<SDKInitInfo>& info);
    static void GetSKUListIOS(SdkCallBack callback);
    static void CopyFromClipboard(SdkCallBack callback);
    static void CopyToClipboard(Text content);
    /// The crash reporter's application id.
    static void GetWexalAppId(SdkCallBack callback);

    static void CheckNotifyAuthorization(IntCallBack callback);
    static void JumpToSystemSetting(IntCallBack callback);
    static void PushUserIdOnLoginSuccess();
    static void ReceiveRemoteNoteInfo();
    static void RegistLocalNotice(const Json<RegLocalNotice>& info, SdkCallBack callback);
    static void RemoveOneLocalNotification(Text notificationId);
    static void RemoveAllLocalNotification();
    static void ReceiveLocalNoteInfo();

    static void SetYidunUIPrivacyURLString(const Json<YiDunPrivacyInfo>& info);
    static void SetYidunUIThirdPrivacyURLString(const YiDunThirdPrivacyInfo& info);
    static void SetYidunLoginUIConfig(const YiDunLoginUIConfig& config);
    static void IsWxAppInstalled(SdkCallBack callback);
    static void AgreePrivacy();

    static void GetClientId(IntCallBack callback);
    static void GetClientIdString(TextCallBack callback);
    static void GetDeviceId(TextCallBack callback);
    static void SetCommonProperties(Text commonProperties);
    static void GetPresetProperties(TextCallBack callback);
    static void SetUserId(Text userId);
    static void GATrack(const Json<GATrackInfo>& info);
    static void GAProfileTrack(const Json<GAProfileTrackInfo>& info);
    static void SetGameId(Text gameId);
    static void GetTDDistinctId(SdkCallBack callback);
    static void SetTdDistinctId(Text distinctId, TextCallBack callback);
    static void CalibrateTime(std::int64_t time);
    static void GetAFUid(Text param, SdkCallBack callback);
    static void GetInstallReferrer(ReferrerCallBack callback);

    /// Also moves the web login client.
    static void UpdateServer(Text serverUrl);
    static void UpdateLanguage(Text languageType);
    static void GetServer(Text content, SdkCallBack callback);
    static void GetCdnUrl(SdkCallBack callback);

    /// The only function whose callback stays open, for such later results as a logout.
    static void LoginByType(Text strType, SdkCallBack callback);
    static void GetLoginLastType(SdkCallBack callback);
    static void LoginByToken(Text tokenInfo, SdkCallBack callback);
    static void LoginBySns(Text snsInfo, SdkCallBack callback);
    static void GetSnsInfo(Text typeChannelName, SdkCallBack callback);
    static void GetLoginData(SdkCallBack callback);
    static void CheckIdentity(Text typeChannelName, SdkCallBack callback);
    static void BindAccount(const Json<BindAccountInfo>& info, SdkCallBack callback);
    static void CheckPhoneReg(Text phoneId, SdkCallBack callback);
    static void GetPhoneLoginVerify(Text phoneId, SdkCallBack callback);
    static void GetPhoneBindVerify(const Json<PhoneBindLogin>& info, SdkCallBack callback);
    static void BindAndLoginWithPhone(const Json<PhoneLogin>& info, SdkCallBack callback);
    static void BindPhone(const Json<PhoneLogin>& info, SdkCallBack callback);
    static void LoginWithPhone(const Json<PhoneLogin>& info, SdkCallBack callback);
    static void LoginByPwd(const Json<PwdLogin>& info, SdkCallBack callback);
    static void LoginOut(bool bClearLoginInfo);
    static void LoginOutBind(Text type);
    static void LoginOutThirdAuth(Text sdkName);

    static void SurveyUserInfo(const Json<SurveyUser>& info);
    static void RefreshSurveyInfo();
    static void Survey(const Json<SurveyInfo>& info, SdkCallBack callback);
    static void SurveyUpdate(const Json<SurveyInfoUpdate>& info, SdkCallBack callback);
    static void EasySurvey(SdkCallBack callback);
    static void GetSurveyInfo(SdkCallBack callback);

    static void GetPayTypes(const Json<ChargeInfo>& info, SdkCallBack callback);
    static void Pay(const Json<PayInfo>& info, SdkCallBack callback);

    static void SetAIHelpUserInfo(const AIhelpUserInfo& aihelpUserInfo);
    static void ResetAIHelpUserInfo(Text content);
    static void ShowAIHelp(Text content);

    static void Exit(Text exitType, SdkCallBack callback);
    static void ThirdExtend(Text content, SdkCallBack callback);
};

} // namespace Game
