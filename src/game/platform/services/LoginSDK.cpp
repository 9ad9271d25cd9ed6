#include "game/platform/services/LoginSDK.h"

#include "base/text/Format.h"
#include "engine/host/Preferences.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/log/CLogger.h"
#include "game/platform/Masked.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/records/AnalyticsTypes.h"
#include "game/platform/records/JsonTool.h"

namespace Game {
namespace {

constexpr char kLoginEvent[] = "CALLBACK_SDK_LOGIN_CALLBACK";
constexpr char kBindAccountEvent[] = "CALLBACK_SDK_BIND_ACCOUNT_CALLBACK";
constexpr char kCheckIdentityEvent[] = "CALLBACK_SDK_CHECK_IDENTITY_CALLBACK";
constexpr char kReferrerEvent[] = "PLAYER_EVENT_INSTALL_REFERRER";
constexpr char kErrorType[] = "Error Type";

constexpr int kLoggedOut = 4;
constexpr int kUnderAge = 8;
constexpr int kRealNameMissing = 9;

void Post(std::string_view event, Value::List arguments) {
    GameEventManager::Instance()->SendEvent(event, std::move(arguments));
}

SdkRequest Refused(const char* event) {
    Post(event, {false, kErrorType});
    const auto request = std::make_shared<AggregationSDKRequest>();
    request->SetResult(kSdkFailure, kErrorType);
    return request;
}

SdkCallBack Completing(SdkRequest request, const char* operation, const char* event) {
    return [=](int code, const std::string& text) {
        CLogger::Log(Format("[aggregationSDK]{0}CallBack code: {1} str:{2}", operation, code, Masked(text)));
        Post(event, {code == kSdkSuccess, text});
        request->SetResult(code, text);
    };
}

GATrackInfo AttributionReport(const std::string& id) {
    return {GATrackType::TRACK, "af_report", ToJson(Value::Record{{"af_device_id", id}})};
}

// The advertising id follows the player from app to app, so the log shows only whether there was one.
void ReportAttribution(int code, const std::string& id) {
    CLogger::Log(Format("xoxo GetAFUidCallback {0} {1}", code, Masked(id)));
    if (code != kSdkSuccess)
        return;
    CLogger::Log(
        Format("xoxo SDKInterface.GATrack {0} ", JsonTool::Object2Json(AttributionReport(Masked(id)))));
    SDKInterface::GATrack(AttributionReport(id));
}

void StoreReferrer(const std::optional<ReferrerDetails>& details) {
    CLogger::Log("[aggregationSDK]GetInstallReferrerCB : " + (details ? details->installReferrer : "False"));
    if (!details)
        return Post(kReferrerEvent, {false});
    Post(kReferrerEvent, {true, details->installReferrer, details->referrerClickTimestampSeconds,
                          details->installBeginTimestampSeconds, details->referrerClickTimestampServerSeconds,
                          details->installBeginTimestampServerSeconds, details->installVersion,
                          details->googlePlayInstantParam});
    Preferences::SetString(LoginSDK::PLAYER_SOURCE_PREF, details->installReferrer);
    LoginSDK::PlayerSourceContent = details->installReferrer;
}

} // namespace

void LoginSDK::LoginByType(Text typeStr) {
    if (typeStr.empty())
        return Post(kLoginEvent, {false, kErrorType});
    CLogger::Log("[aggregationSDK]LoginByType loginType: " + typeStr);
    SDKInterface::LoginByType(typeStr, &LoginCallBack);
}

void LoginSDK::LoginByToken(Text token) {
    SDKInterface::LoginByToken(token, &LoginCallBack);
}

void LoginSDK::LoginByGuest() {
    SDKInterface::LoginByGuest(&LoginCallBack);
}

void LoginSDK::LoginByPassword(Text userId, Text password) {
    SDKInterface::LoginByPassword(userId, password, &LoginCallBack);
}

void LoginSDK::SendVerificationCode(Text mobile) {
    SDKInterface::SendVerificationCode(mobile);
}

void LoginSDK::CheckVerificationCode(Text mobile, Text code) {
    SDKInterface::CheckVerificationCode(mobile, code, &LoginCallBack);
}

void LoginSDK::LoginCallBack(int code, Text str) {
    CLogger::Log(Format("[aggregationSDK]LoginCallBack code: {0}", code));
    switch (code) {
    case kSdkSuccess:
        Post(kLoginEvent, {true, str});
        return SDKInterface::GetAFUid("", &ReportAttribution);
    case kLoggedOut:
        return Post("CALLBACK_SDK_LOGOUT", {true, str});
    case kUnderAge:
        return Post("CALLBACK_SDK_USER_UNDERRAGE", {true, str});
    case kRealNameMissing:
        return Post("CALLBACK_SDK_USER_NOT_COMPLETED_REALNAME_VERIFICATION", {true, str});
    default:
        // A failure carries no tokens, only why; a success's reply is never logged, since it holds them.
        CLogger::LogWarning(Format("[aggregationSDK]LoginCallBack failed: {0}", str));
        return Post(kLoginEvent, {false, str});
    }
}

void LoginSDK::LogOut(bool bClearLoginInfo) {
    CLogger::Log("[aggregationSDK]Logout");
    SDKInterface::LoginOut(bClearLoginInfo);
}

void LoginSDK::LogOutBind(Text type) {
    CLogger::Log("[aggregationSDK]LogOutBind " + type);
    SDKInterface::LoginOutBind(type);
}

void LoginSDK::UpdateServerUrl(Text serverUrl) {
    CLogger::Log("[aggregationSDK]UpdateServerUrl: " + serverUrl);
    SDKInterface::UpdateServer(serverUrl);
}

SdkRequest LoginSDK::GetLoginLastType() {
    CLogger::Log("[aggregationSDK]GetLoginLastType");
    const auto request = std::make_shared<AggregationSDKRequest>();
    SDKInterface::GetLoginLastType(
        Completing(request, "GetLoginLastType", "CALLBACK_SDK_GET_LAST_LOGIN_TYPE_CALLBACK"));
    return request;
}

SdkRequest LoginSDK::BindAccount(Text typeStr, Text uid) {
    if (typeStr.empty() || uid.empty())
        return Refused(kBindAccountEvent);
    CLogger::Log("[aggregationSDK]BindAccount Type: " + typeStr);
    const auto request = std::make_shared<AggregationSDKRequest>();
    SDKInterface::BindAccount(BindAccountInfo{typeStr, uid},
                              Completing(request, "BindAccount", kBindAccountEvent));
    return request;
}

SdkRequest LoginSDK::CheckIdentity(Text typeChannelName) {
    if (typeChannelName.empty())
        return Refused(kCheckIdentityEvent);
    CLogger::Log("[aggregationSDK]CheckIdentity Type: " + typeChannelName);
    const auto request = std::make_shared<AggregationSDKRequest>();
    SDKInterface::CheckIdentity(typeChannelName, Completing(request, "CheckIdentity", kCheckIdentityEvent));
    return request;
}

void LoginSDK::GetTDDistinctId() {
    CLogger::Log("[aggregationSDK]Call GetTDDistinctId");
    SDKInterface::GetTDDistinctIdWithCode([](int code, Text id) {
        CLogger::Log("[aggregationSDK]GetTDDistinctIdCallBack ID: " + id);
        if (code == kSdkSuccess)
            DistinctId = id;
    });
}

void LoginSDK::GetInstallReferrer() {
    if (Preferences::HasKey(PLAYER_SOURCE_PREF)) {
        PlayerSourceContent = Preferences::GetString(PLAYER_SOURCE_PREF);
        return;
    }
    CLogger::Log("[aggregationSDK] GetInstallReferrer");
    SDKInterface::GetInstallReferrer(&StoreReferrer);
}

void LoginSDK::ExitGame(Text exitType) {
    SDKInterface::ExitGame(exitType, [](int code, Text info) {
        CLogger::Log(Format("Code:{0},Info:{1}", code, info));
        Channel_ExitGame_LastCode = code;
        Channel_ExitGame_LastInfo = info;
    });
}

} // namespace Game
