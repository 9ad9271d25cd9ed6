#pragma once

#include "game/platform/records/JsonField.h"

#include <cstdint>
#include <string>

// What the game sends to the platform SDK. The spelling and the order of the fields are the SDK's.
namespace Game {

struct UploadUser {
    std::string action;
    int pointValue = 0;
    int combatValue = 0;

    static constexpr std::tuple kFields{JsonField("action", &UploadUser::action),
                                        JsonField("pointValue", &UploadUser::pointValue),
                                        JsonField("combatValue", &UploadUser::combatValue)};
};

struct ThirdExtendAction {
    static constexpr char ACTION_GET_SKU_DETAILS_LIST[] = "ACTION_GET_SKU_DETAILS_LIST";

    std::string action;

    static constexpr std::tuple kFields{JsonField("action", &ThirdExtendAction::action)};
};

/// A local notification. The unit and the origin of its time are the SDK's.
struct RegLocalNotice {
    std::string messageId;
    std::string messageTitle;
    std::string messageContent;
    std::int64_t time = 0;
    bool isShake = false;
    bool showNotificationAlert = false;

    static constexpr std::tuple kFields{
        JsonField("messageId", &RegLocalNotice::messageId),
        JsonField("messageTitle", &RegLocalNotice::messageTitle),
        JsonField("messageContent", &RegLocalNotice::messageContent),
        JsonField("time", &RegLocalNotice::time),
        JsonField("isShake", &RegLocalNotice::isShake),
        JsonField("showNotificationAlert", &RegLocalNotice::showNotificationAlert)};
};

/// The privacy policy and the user agreement that the SDK's own login screen links to.
struct YiDunPrivacyInfo {
    std::string privacyUrlStr;
    std::string userItemUrlStr;

    static constexpr std::tuple kFields{JsonField("privacyUrlStr", &YiDunPrivacyInfo::privacyUrlStr),
                                        JsonField("userItemUrlStr", &YiDunPrivacyInfo::userItemUrlStr)};
};

/// A further agreement on that screen.
struct YiDunThirdPrivacyInfo {
    std::string privacyName;
    std::string privacyUrl;

    static constexpr std::tuple kFields{JsonField("privacyName", &YiDunThirdPrivacyInfo::privacyName),
                                        JsonField("privacyUrl", &YiDunThirdPrivacyInfo::privacyUrl)};
};

struct YiDunLoginUIConfig {
    bool hideGuest = false;
    bool hideWx = false;

    static constexpr std::tuple kFields{JsonField("hideGuest", &YiDunLoginUIConfig::hideGuest),
                                        JsonField("hideWx", &YiDunLoginUIConfig::hideWx)};
};

/// An analytics event: a GATrackType, its key, and its parameters as JSON inside a text.
struct GATrackInfo {
    std::string eventType;
    std::string logEventKey;
    std::string jsonInfo;

    static constexpr std::tuple kFields{JsonField("eventType", &GATrackInfo::eventType),
                                        JsonField("logEventKey", &GATrackInfo::logEventKey),
                                        JsonField("jsonInfo", &GATrackInfo::jsonInfo)};
};

/// A change of the analytics profile: a GAProfileType, and its properties as JSON inside a text.
struct GAProfileTrackInfo {
    std::string profileType;
    std::string jsonInfo;

    static constexpr std::tuple kFields{JsonField("profileType", &GAProfileTrackInfo::profileType),
                                        JsonField("jsonInfo", &GAProfileTrackInfo::jsonInfo)};
};

/// The parameters of an analytics event with one value.
struct SingleParam {
    std::string param;

    static constexpr std::tuple kFields{JsonField("param", &SingleParam::param)};
};

struct TwoParam {
    std::string param1;
    std::string param2;

    static constexpr std::tuple kFields{JsonField("param1", &TwoParam::param1),
                                        JsonField("param2", &TwoParam::param2)};
};

struct BindAccountInfo {
    std::string typeChannelName;
    std::string uId;

    static constexpr std::tuple kFields{JsonField("typeChannelName", &BindAccountInfo::typeChannelName),
                                        JsonField("uId", &BindAccountInfo::uId)};
};

/// The SDK's configuration. The last two fields are the key and the value of one common property.
struct SDKInitInfo {
    int cloudId = 0;
    std::string spaceName;
    std::string clientId;
    int clientIdInt = 0;
    std::string projectId;
    std::string loginAndPayServerUrl;
    std::string surveyHttpUrl;
    std::string surveyTcpUrl;
    int gameID = 0;
    std::string appId;
    bool enableSurvey = false;
    bool enableDebug = false;
    std::string sdk_common_propertiesk1;
    std::string commonPropertiesv1;

    static constexpr std::tuple kFields{
        JsonField("cloudId", &SDKInitInfo::cloudId),
        JsonField("spaceName", &SDKInitInfo::spaceName),
        JsonField("clientId", &SDKInitInfo::clientId),
        JsonField("clientIdInt", &SDKInitInfo::clientIdInt),
        JsonField("projectId", &SDKInitInfo::projectId),
        JsonField("loginAndPayServerUrl", &SDKInitInfo::loginAndPayServerUrl),
        JsonField("surveyHttpUrl", &SDKInitInfo::surveyHttpUrl),
        JsonField("surveyTcpUrl", &SDKInitInfo::surveyTcpUrl),
        JsonField("gameID", &SDKInitInfo::gameID),
        JsonField("appId", &SDKInitInfo::appId),
        JsonField("enableSurvey", &SDKInitInfo::enableSurvey),
        JsonField("enableDebug", &SDKInitInfo::enableDebug),
        JsonField("sdk_common_propertiesk1", &SDKInitInfo::sdk_common_propertiesk1),
        JsonField("commonPropertiesv1", &SDKInitInfo::commonPropertiesv1)};
};

/// The user whose play time and real-name state the SDK follows.
struct SurveyUser {
    int userId = 0;
    std::string jwtToken;

    static constexpr std::tuple kFields{JsonField("userId", &SurveyUser::userId),
                                        JsonField("jwtToken", &SurveyUser::jwtToken)};
};

/// A phone number and the code that was sent to it.
struct PhoneLogin {
    std::string phoneId;
    std::string code;

    static constexpr std::tuple kFields{JsonField("phoneId", &PhoneLogin::phoneId),
                                        JsonField("code", &PhoneLogin::code)};
};

struct PwdLogin {
    std::string account;
    std::string pwd;

    static constexpr std::tuple kFields{JsonField("account", &PwdLogin::account),
                                        JsonField("pwd", &PwdLogin::pwd)};
};

struct PhoneBindLogin {
    std::string phoneId;
    std::string userId;

    static constexpr std::tuple kFields{JsonField("phoneId", &PhoneBindLogin::phoneId),
                                        JsonField("userId", &PhoneBindLogin::userId)};
};

/// The identity number and the legal name, for the real-name survey.
struct SurveyInfo {
    std::string citizenId;
    std::string playerName;

    static constexpr std::tuple kFields{JsonField("citizenId", &SurveyInfo::citizenId),
                                        JsonField("playerName", &SurveyInfo::playerName)};
};

struct SurveyInfoUpdate {
    std::string citizenId;
    std::string playerName;
    std::string OldCitizenId;
    std::string OldPlayerName;

    static constexpr std::tuple kFields{JsonField("citizenId", &SurveyInfoUpdate::citizenId),
                                        JsonField("playerName", &SurveyInfoUpdate::playerName),
                                        JsonField("OldCitizenId", &SurveyInfoUpdate::OldCitizenId),
                                        JsonField("OldPlayerName", &SurveyInfoUpdate::OldPlayerName)};
};

struct PayInfo {
    std::string prodId;
    std::string prodName;
    int prodCount = 0;
    std::string orderId;
    std::string payType;

    static constexpr std::tuple kFields{
        JsonField("prodId", &PayInfo::prodId), JsonField("prodName", &PayInfo::prodName),
        JsonField("prodCount", &PayInfo::prodCount), JsonField("orderId", &PayInfo::orderId),
        JsonField("payType", &PayInfo::payType)};
};

/// The product whose payment types are asked for.
struct ChargeInfo {
    std::string prodId;
    std::string prodName;

    static constexpr std::tuple kFields{JsonField("prodId", &ChargeInfo::prodId),
                                        JsonField("prodName", &ChargeInfo::prodName)};
};

/// The player as customer support sees them.
struct AIhelpUserInfo {
    std::string userId;
    std::string userName;
    std::string serverId;
    std::string userTags;
    std::string customDataJson;

    static constexpr std::tuple kFields{
        JsonField("userId", &AIhelpUserInfo::userId), JsonField("userName", &AIhelpUserInfo::userName),
        JsonField("serverId", &AIhelpUserInfo::serverId), JsonField("userTags", &AIhelpUserInfo::userTags),
        JsonField("customDataJson", &AIhelpUserInfo::customDataJson)};
};

} // namespace Game
