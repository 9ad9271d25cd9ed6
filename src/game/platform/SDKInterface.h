#pragma once

#include "engine/scene/Behaviour.h"
#include "game/platform/bridge/PlinthCallBack.h"
#include "game/platform/records/RequestRecords.h"
#include "game/platform/records/ResultRecords.h"

#include <optional>

namespace Game {

/// The one entry to the platform SDK, for the game and its scripts; see docs/platform.md. Main thread only,
/// and callbacks run there in a later frame.
///
/// An operation that lacks its record or its callback, or an id that it needs, does nothing: no log line, no
/// callback. So do nearly all of them until the SDK has been started.
class SDKInterface final : public Behaviour {
public:
    using Text = const std::string&;
    /// Scripts may pass nil.
    template <class T>
    using Maybe = const std::optional<T>&;
    using IntCallBack = PlinthCallBack<int>;
    /// Gets a failure's description in place of the value.
    using TextCallBack = PlinthCallBack<std::string>;

    /// Creates the facade and the web login client on an object that outlives scenes, which starts the SDK.
    static void OnBeforeSceneLoadRuntimeMethod();

    static void SetSDKInfo(Maybe<SDKInitInfo> info);
    static void InitSDK();
    static void AgreePrivacy();
    static void UpdateServer(Text serverUrl);
    static void UpdateLanguage(Text languageType);
    static void GetServer(SdkCallBack callback);
    static void GetCdnUrl(SdkCallBack callback);
    static void ExitGame(Text exitType, SdkCallBack callback);

    static void IsWxAppInstalled(SdkCallBack callback);
    /// Sent even without a callback, since the text may come as a message to s_CopyFromClipboard.
    static void CopyFromClipboard(SdkCallBack callback);
    static void CopyToClipboard(Text content);
    static void CustomOpenURL(Text url);

    static void GetClientId(IntCallBack callback);
    static void GetClientIdString(TextCallBack callback);
    static void GetDeviceId(TextCallBack callback);
    static void GASetUserId(Text userId);
    static void GATrack(Maybe<GATrackInfo> info);
    static void GAProfileTrack(Maybe<GAProfileTrackInfo> info);
    static void SetGameId(Text gameId);
    static void GetTDDistinctId(TextCallBack callback);
    static void GetTDDistinctIdWithCode(SdkCallBack callback);
    static void SetTdDistinctId(Text distinctId, TextCallBack callback);
    static void CalibrateTime(std::int64_t time);
    static void SetCommonProperties(Text commonProperties);
    static void GetPresetProperties(TextCallBack callback);
    static void GetAFUid(Maybe<std::string> info, SdkCallBack callback);
    /// Reports no record for a failure.
    static void GetInstallReferrer(PlinthCallBack<std::optional<ReferrerDetails>> callback);
    static void UploadUser(int pointValue, int combatValue, SdkCallBack callback);

    /// These four go to the web login client.
    static void LoginByGuest(SdkCallBack callback);
    static void LoginByPassword(Text userId, Text password, SdkCallBack callback);
    static void SendVerificationCode(Text mobile);
    static void CheckVerificationCode(Text mobile, Text code, SdkCallBack callback);

    /// The callback stays open for later results of this login.
    static void LoginByType(Text strType, SdkCallBack callback);
    static void LoginByToken(Text tokenInfo, SdkCallBack callback);
    static void LoginBySns(Text snsInfo, SdkCallBack callback);
    static void LoginWithPhone(Maybe<PhoneLogin> info, SdkCallBack callback);
    static void LoginByPwd(Maybe<PwdLogin> info, SdkCallBack callback);
    static void LoginOut(bool bClearLoginInfo);
    static void LoginOutBind(Text type);
    static void LoginOutThirdAuth(Text sdkName);
    static void GetLoginData(SdkCallBack callback);
    static void GetLoginLastType(SdkCallBack callback);
    static void CheckIdentity(Text typeChannelName, SdkCallBack callback);
    static void GetSnsInfo(Maybe<std::string> typeChannelName, SdkCallBack callback);
    static void CheckPhoneReg(Text phoneId, SdkCallBack callback);
    static void GetPhoneVerify(Text phoneId, SdkCallBack callback);
    static void GetPhoneBindVerifyCode(Maybe<PhoneBindLogin> info, SdkCallBack callback);
    static void BindPhone(Maybe<PhoneLogin> info, SdkCallBack callback);
    static void BindAccount(Maybe<BindAccountInfo> info, SdkCallBack callback);
    static void BindAndLoginWithPhone(Maybe<PhoneLogin> info, SdkCallBack callback);
    static void SetYidunUIPrivacyURLString(Maybe<YiDunPrivacyInfo> info);
    static void SetYidunUIThirdPrivacyURLString(Maybe<YiDunThirdPrivacyInfo> info);
    static void SetYidunLoginUIConfig(Maybe<YiDunLoginUIConfig> config);

    static void GetPayTypes(Maybe<ChargeInfo> info, SdkCallBack callback);
    static void GetSkuDetailsList(SdkCallBack callback);
    static void Pay(Maybe<PayInfo> info, SdkCallBack callback);

    static void CheckNotifyAuthorization(IntCallBack callback);
    static void JumpToSystemSetting(IntCallBack callback);
    static void PushUserIdOnLoginSuccess();
    static void ReceiveRemoteNoteInfo();
    static void ReceiveLocalNoteInfo();
    static void RegistLocalNotice(Maybe<RegLocalNotice> info, TextCallBack callback);
    static void RegistLocalNoticeWithCode(Maybe<RegLocalNotice> info, SdkCallBack callback);
    static void RemoveOneLocalNotification(Text notificationId);
    static void RemoveAllLocalNotification();

    static void SurveyUserInfo(Maybe<SurveyUser> info);
    static void RefreshSurveyInfo();
    static void Survey(Maybe<SurveyInfo> info, SdkCallBack callback);
    static void SurveyUpdate(Maybe<SurveyInfoUpdate> info, SdkCallBack callback);
    static void EasySurvey(SdkCallBack callback);
    static void GetSurveyInfo(SdkCallBack callback);

    static void SetAIHelpUserInfo(Maybe<AIhelpUserInfo> info);
    static void ResetAIHelpUserInfo(Text content);
    static void ShowAIHelp(Text content);

    /// Scripts may set it, but no message of this SDK leads to it.
    static inline CallBack<std::string> s_SDKInitCallBack;
    /// SDKCallBackListener passes the SDK's own messages to these.
    static inline CallBack<std::string> s_RefreshSurveyCallBack;
    static inline CallBack<std::string> s_CopyFromClipboard;
    static inline CallBack<std::string> s_ReceiveRemoteNoteInfoCallBack;
    static inline CallBack<std::string> s_ReceiveRemoteNoteInfoClickCallBack;
    static inline CallBack<std::string> s_SendLocalNoteInfoCallBack;
    static inline CallBack<std::string> s_ReceiveLocalNoteInfoCallBack;
    static inline CallBack<std::string> s_ReceiveLocalNoteInfoClickCallBack;
    static inline CallBack<std::string> s_ReceiveStandAlonePayCallBack;

    /// The crash reporter's debug mode, read when its application id arrives.
    static inline bool DEBUG = false;

private:
    void OnCreate() override;
};

} // namespace Game
