#include "game/platform/services/BanShuSDK.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/log/CLogger.h"
#include "game/platform/Masked.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/records/JsonTool.h"

namespace Game {
namespace {

constexpr int kRealNameMissing = 30003;

void Post(std::string_view event, Value::List arguments = {}) {
    GameEventManager::Instance()->SendEvent(event, std::move(arguments));
}

void OnPlayTimeState(const std::string& text) {
    CLogger::Log("[aggregationSDK]防沉迷信息 data: " + Masked(text));
    const auto state = JsonTool::Json2Object<stSurveyInfoCallBackCallBack>(text);
    CLogger::Log(Format("[aggregationSDK]LoginWithPwdCallBack verified:{0}, is_adult:{1}", state.verified,
                        state.is_adult));
    if (!state.is_limited) {
        CLogger::Log("[aggregationSDK]无限制,可正常游戏");
    } else if (state.login_limited_code == kRealNameMissing) {
        CLogger::Log("[aggregationSDK]请输入实名信息！！！！！");
        Post("CALLBACK_SDK_SURVEY_NEEDED");
    } else {
        CLogger::Log("[aggregationSDK]登录限制");
        Post("CALLBACK_SDK_LOGIN_LIMITED");
    }
}

/// The login event's arguments for a reply that the SDK calls a success.
Value::List AcceptPhoneLogin(const std::string& text) {
    const LoginWithPwdCallBackResult result = JsonTool::Json2Object<LoginWithPwdCallBackInfo>(text).result;
    CLogger::Log(Format("[aggregationSDK]LoginWithPwdCallBack code:{0}", result.code));
    if (result.code != 0)
        return {false};
    CLogger::Log("[aggregationSDK]LoginWithPwdCallBack myUserId:" + result.userId);
    SDKInterface::SurveyUserInfo(SurveyUser{Parse<int>(result.userId), result.jwttoken});
    return {true, result.userId, result.authorCode};
}

// The login screen waits for the event, so a reply that cannot be read still posts one.
void OnPhoneLogin(int code, const std::string& text) {
    CLogger::Log(Format("[aggregationSDK]LoginWithPwdCallBack code: {0}", code));
    Value::List arguments{false};
    if (code == kSdkSuccess)
        Guarded([&] { arguments = AcceptPhoneLogin(text); });
    Post("CALLBACK_SDK_LOGIN_CALLBACK", std::move(arguments));
}

bool IsSurveyAccepted(const std::string& text) {
    const int code = JsonTool::Json2Object<stSurveyCallBack>(text).code;
    CLogger::Log(Format("[aggregationSDK]实名认证 code: {0}", code));
    return code == 0;
}

void OnSurvey(int code, const std::string& text) {
    CLogger::Log(Format("实名认证 SurveyCallBack code: {0} str: {1}", code, Masked(text)));
    bool accepted = false;
    if (code == kSdkSuccess)
        Guarded([&] { accepted = IsSurveyAccepted(text); });
    Post("CALLBACK_SDK_SURVEY_CALLBACK", {accepted});
}

} // namespace

void BanShuSDK::SurveyUserInfo(Text userId, Text jwtToken) {
    SDKInterface::SurveyUserInfo(SurveyUser{Parse<int>(userId), jwtToken});
    CLogger::Log("[aggregationSDK]Set SurveyUserInfo");
}

void BanShuSDK::RefreshSurveyCallBack() {
    SDKInterface::s_RefreshSurveyCallBack = &OnPlayTimeState;
}

void BanShuSDK::RefreshSurveyInfo() {
    SDKInterface::RefreshSurveyInfo();
}

void BanShuSDK::GetPhoneVerify(Text phoneId) {
    SDKInterface::GetPhoneVerify(phoneId, [](int code, Text text) {
        CLogger::Log(Format("[aggregationSDK]GetPhoneVerifyCallBack code: {0} str:{1}", code, Masked(text)));
        Post("CALLBACK_SDK_LOGIN_PHONECODE", {code == kSdkSuccess});
    });
}

void BanShuSDK::LoginWithPhone(Text phoneId, Text code) {
    SDKInterface::LoginWithPhone(PhoneLogin{phoneId, code}, &OnPhoneLogin);
    CLogger::Log("[aggregationSDK]LoginWithPhone phoneId: " + Masked(phoneId));
}

void BanShuSDK::Survey(Text CitizenId, Text PlayerName) {
    SDKInterface::Survey(SurveyInfo{CitizenId, PlayerName}, &OnSurvey);
}

void BanShuSDK::SetYiDunPrivacyInfo(Text privacyUrlStr, Text userItemUrlStr) {
    SDKInterface::SetYidunUIPrivacyURLString(YiDunPrivacyInfo{privacyUrlStr, userItemUrlStr});
}

} // namespace Game
