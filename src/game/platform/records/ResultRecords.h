#pragma once

#include "game/platform/records/JsonField.h"

#include <cstdint>
#include <string>

// What the platform SDK and the publisher's services answer. The spelling of the fields is theirs.
namespace Game {

/// A payment's result.
struct stPlayInfoCallBack {
    int code = 0;
    std::string payType;
    std::string orderId;
    std::string prodId;
    std::string userId;

    static constexpr std::tuple kFields{
        JsonField("code", &stPlayInfoCallBack::code), JsonField("payType", &stPlayInfoCallBack::payType),
        JsonField("orderId", &stPlayInfoCallBack::orderId), JsonField("prodId", &stPlayInfoCallBack::prodId),
        JsonField("userId", &stPlayInfoCallBack::userId)};
};

struct stStorePay {
    std::string appId;
    std::string clientId;
    std::string name;
    std::string nameSpace;
    std::string paytype;

    static constexpr std::tuple kFields{
        JsonField("appId", &stStorePay::appId), JsonField("clientId", &stStorePay::clientId),
        JsonField("name", &stStorePay::name), JsonField("nameSpace", &stStorePay::nameSpace),
        JsonField("paytype", &stStorePay::paytype)};
};

struct stLoginCallBack {
    int code = 0;
    std::string userId;
    std::string jwttoken;
    std::string userName;

    static constexpr std::tuple kFields{
        JsonField("code", &stLoginCallBack::code), JsonField("userId", &stLoginCallBack::userId),
        JsonField("jwttoken", &stLoginCallBack::jwttoken), JsonField("userName", &stLoginCallBack::userName)};
};

struct stPhoneCodeCallBack {
    int code = 0;

    static constexpr std::tuple kFields{JsonField("code", &stPhoneCodeCallBack::code)};
};

struct stCheckPhoneCallBack {
    int code = 0;

    static constexpr std::tuple kFields{JsonField("code", &stCheckPhoneCallBack::code)};
};

struct stSurveyUpdateCallBack {
    int code = 0;
    std::string error;

    static constexpr std::tuple kFields{JsonField("code", &stSurveyUpdateCallBack::code),
                                        JsonField("error", &stSurveyUpdateCallBack::error)};
};

struct stCopyFromClipboardCallBack {
    std::string content;

    static constexpr std::tuple kFields{JsonField("content", &stCopyFromClipboardCallBack::content)};
};

/// The player's real-name and play-time state, as the message "RefreshSurvey_CB" carries it.
struct stSurveyInfoCallBackCallBack {
    std::string user_id;
    bool verified = false;
    bool ignore = false;
    std::string citizen_id;
    bool is_adult = false;
    bool is_holiday = false;
    bool is_limited = false;
    int limit_time = 0;
    int remaining_time = 0;
    int online_time = 0;
    int pay_limit = 0;
    int month_pay_limit = 0;
    int day_amount = 0;
    int month_amount = 0;
    bool allow_charge = false;
    int remaining_charge = 0;
    int expires_in = 0;
    int login_limited_code = 0;
    std::string login_limited_msg;
    int charge_limited_code = 0;
    std::string charge_limited_msg;
    int login_limited_time = 0;
    int last_login_time = 0;
    bool channel_verified = false;
    bool channel_is_adult = false;
    int last_valid_conclusion = 0;
    bool in_valid_library = false;

    static constexpr std::tuple kFields{
        JsonField("user_id", &stSurveyInfoCallBackCallBack::user_id),
        JsonField("verified", &stSurveyInfoCallBackCallBack::verified),
        JsonField("ignore", &stSurveyInfoCallBackCallBack::ignore),
        JsonField("citizen_id", &stSurveyInfoCallBackCallBack::citizen_id),
        JsonField("is_adult", &stSurveyInfoCallBackCallBack::is_adult),
        JsonField("is_holiday", &stSurveyInfoCallBackCallBack::is_holiday),
        JsonField("is_limited", &stSurveyInfoCallBackCallBack::is_limited),
        JsonField("limit_time", &stSurveyInfoCallBackCallBack::limit_time),
        JsonField("remaining_time", &stSurveyInfoCallBackCallBack::remaining_time),
        JsonField("online_time", &stSurveyInfoCallBackCallBack::online_time),
        JsonField("pay_limit", &stSurveyInfoCallBackCallBack::pay_limit),
        JsonField("month_pay_limit", &stSurveyInfoCallBackCallBack::month_pay_limit),
        JsonField("day_amount", &stSurveyInfoCallBackCallBack::day_amount),
        JsonField("month_amount", &stSurveyInfoCallBackCallBack::month_amount),
        JsonField("allow_charge", &stSurveyInfoCallBackCallBack::allow_charge),
        JsonField("remaining_charge", &stSurveyInfoCallBackCallBack::remaining_charge),
        JsonField("expires_in", &stSurveyInfoCallBackCallBack::expires_in),
        JsonField("login_limited_code", &stSurveyInfoCallBackCallBack::login_limited_code),
        JsonField("login_limited_msg", &stSurveyInfoCallBackCallBack::login_limited_msg),
        JsonField("charge_limited_code", &stSurveyInfoCallBackCallBack::charge_limited_code),
        JsonField("charge_limited_msg", &stSurveyInfoCallBackCallBack::charge_limited_msg),
        JsonField("login_limited_time", &stSurveyInfoCallBackCallBack::login_limited_time),
        JsonField("last_login_time", &stSurveyInfoCallBackCallBack::last_login_time),
        JsonField("channel_verified", &stSurveyInfoCallBackCallBack::channel_verified),
        JsonField("channel_is_adult", &stSurveyInfoCallBackCallBack::channel_is_adult),
        JsonField("last_valid_conclusion", &stSurveyInfoCallBackCallBack::last_valid_conclusion),
        JsonField("in_valid_library", &stSurveyInfoCallBackCallBack::in_valid_library)};
};

/// The real-name survey's result; code 0 means accepted.
struct stSurveyCallBack {
    int code = 0;
    int result = 0;
    std::string data;

    static constexpr std::tuple kFields{JsonField("code", &stSurveyCallBack::code),
                                        JsonField("result", &stSurveyCallBack::result),
                                        JsonField("data", &stSurveyCallBack::data)};
};

struct IdentityInfo {
    int code = 0;
    std::string sns;

    static constexpr std::tuple kFields{JsonField("code", &IdentityInfo::code),
                                        JsonField("sns", &IdentityInfo::sns)};
};

/// Where the store says that the installation came from, by the device's clock and by its server's.
struct ReferrerDetails {
    std::string installReferrer;
    std::int64_t referrerClickTimestampSeconds = 0;
    std::int64_t installBeginTimestampSeconds = 0;
    std::int64_t referrerClickTimestampServerSeconds = 0;
    std::int64_t installBeginTimestampServerSeconds = 0;
    std::string installVersion;
    bool googlePlayInstantParam = false;

    static constexpr std::tuple kFields{
        JsonField("installReferrer", &ReferrerDetails::installReferrer),
        JsonField("referrerClickTimestampSeconds", &ReferrerDetails::referrerClickTimestampSeconds),
        JsonField("installBeginTimestampSeconds", &ReferrerDetails::installBeginTimestampSeconds),
        JsonField("referrerClickTimestampServerSeconds",
                  &ReferrerDetails::referrerClickTimestampServerSeconds),
        JsonField("installBeginTimestampServerSeconds", &ReferrerDetails::installBeginTimestampServerSeconds),
        JsonField("installVersion", &ReferrerDetails::installVersion),
        JsonField("googlePlayInstantParam", &ReferrerDetails::googlePlayInstantParam)};
};

struct SDKInitResult {
    int code = 0;
    std::string msg;

    static constexpr std::tuple kFields{JsonField("code", &SDKInitResult::code),
                                        JsonField("msg", &SDKInitResult::msg)};
};

struct LoginWithPwdCallBackResult {
    int code = 0;
    std::string token;
    std::string userId;
    std::string authorCode;
    std::string loginTips;
    std::string userName;
    std::string jwttoken;

    static constexpr std::tuple kFields{JsonField("code", &LoginWithPwdCallBackResult::code),
                                        JsonField("token", &LoginWithPwdCallBackResult::token),
                                        JsonField("userId", &LoginWithPwdCallBackResult::userId),
                                        JsonField("authorCode", &LoginWithPwdCallBackResult::authorCode),
                                        JsonField("loginTips", &LoginWithPwdCallBackResult::loginTips),
                                        JsonField("userName", &LoginWithPwdCallBackResult::userName),
                                        JsonField("jwttoken", &LoginWithPwdCallBackResult::jwttoken)};
};

/// A phone login's reply; the code of its result is 0 for success.
struct LoginWithPwdCallBackInfo {
    std::string track;
    LoginWithPwdCallBackResult result;

    static constexpr std::tuple kFields{JsonField("track", &LoginWithPwdCallBackInfo::track),
                                        JsonField("result", &LoginWithPwdCallBackInfo::result)};
};

} // namespace Game
