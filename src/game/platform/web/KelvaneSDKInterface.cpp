#include "game/platform/web/KelvaneSDKInterface.h"

#include "base/http/HttpTransfer.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/NumberText.h"
#include "engine/host/Frame.h"
#include "engine/host/Preferences.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/ServiceSettings.h"
#include "game/core/log/CLogger.h"
#include "game/platform/Masked.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/web/RequestSigning.h"

#include <random>

namespace Game {
namespace {

using Client = KelvaneSDKInterface;

// The server and the login belong to one run; a later start, as in tests, asks the settings again.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] {
    Client::userId = 0;
    Client::jwttoken.clear();
    Client::sdkUrl.clear();
});
using RequestSigning::Parameters;

const RegisterType<KelvaneSDKInterface, Behaviour> registered("KelvaneSDKInterface");

constexpr char kUuidPreference[] = "device_uuid";
constexpr char kMalformed[] = "the service's reply is malformed";

std::string Setting(std::string_view name) {
    return ServiceSettings::Get(Format("KelvaneSDKInterface.{0}", name));
}

double TimeoutSeconds(std::string_view setting, int defaultMilliseconds) {
    const auto milliseconds = ServiceSettings::Find(Format("KelvaneSDKInterface.{0}", setting));
    return (milliseconds ? Parse<int>(*milliseconds) : defaultMilliseconds) / 1000.0;
}

std::string NewUuid() {
    std::random_device random;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x')
            digit = "0123456789abcdef"[random() % 16];
        else if (digit == 'y')
            digit = "89ab"[random() % 4];
    }
    return uuid;
}

/// Adds what every login request carries, unless the request has its own value for it.
HttpRequest LoginRequest(std::string_view endpoint, Parameters parameters) {
    parameters.insert({{"appId", Client::appId}, {"clientId", Client::clientId}, {"phoneType", ""}});
    if (!parameters.contains("uuid"))
        parameters.insert({{"uuid", Client::GetDeviceUUID()}, {"uuid_v4", Client::GetDeviceUUID()}});
    const std::string base = Client::sdkUrl.empty() ? Setting("sdkUrl") : Client::sdkUrl;
    return {.url =
                Format("{0}/open/v4/user/{1}?{2}", base, endpoint, RequestSigning::GetUrlParams(parameters)),
            .timeout = TimeoutSeconds("LoginTimeout", 20000)};
}

HttpRequest PlayTimeRequest(std::string_view endpoint, Parameters parameters) {
    parameters.insert({{"namespace", "ukgr_tvn_pah"},
                       {"app_id", "97710"},
                       {"game_id", "97710"},
                       {"user_id", std::to_string(Client::userId)}});
    return {.url = Format("{0}/anti-addiction/v1/user/{1}?{2}&sign={3}", Setting("PlayTimeUrl"), endpoint,
                          RequestSigning::GetUrlParamsWithoutNicai(parameters),
                          RequestSigning::GenerateSignature(parameters, Setting("PlayTimeSecret"))),
            .timeout = TimeoutSeconds("PlayTimeTimeout", 5000)};
}

Parameters WithAccess(Parameters parameters) {
    parameters.insert({{"access_id", Setting("PlayTimeAccessId")},
                       {"secret_type", "forever"},
                       {"sign_type", "sha256"},
                       {"ts", std::to_string(std::time(nullptr))}});
    return parameters;
}

Routine Fetch(HttpRequest request, SdkCallBack handler) {
    HttpTransfer transfer(std::move(request));
    do {
        co_await NextFrame();
    } while (transfer.Pump());

    const HttpResponse& response = transfer.Response();
    if (handler && response.Succeeded())
        handler(kSdkSuccess, response.body);
    else if (handler)
        handler(kSdkFailure, response.error);
}

Routine FailNextFrame(std::string description, SdkCallBack handler) {
    co_await NextFrame();
    if (handler)
        handler(kSdkFailure, description);
}

/// A request that cannot be built, for want of a setting, fails like one that cannot be sent.
void HttpGet(const std::function<HttpRequest()>& build, const SdkCallBack& handler) {
    const auto client = Client::Instance();
    if (!client)
        return;
    try {
        client->StartRoutine(Fetch(build(), handler));
    } catch (const Error& error) {
        client->StartRoutine(FailNextFrame(error.what(), handler));
    }
}

void Report(const SdkCallBack& callback, int code, const std::string& text) {
    if (callback)
        callback(code, text);
}

/// Null for anything but JSON.
Value ParseReply(const std::string& reply) {
    try {
        return ParseJson(reply);
    } catch (const FormatError&) {
        return {};
    }
}

/// The handler of a login request. It reports every failure itself; a success goes on with the named member
/// of the reply's "result".
SdkCallBack LoginStep(const char* wanted, SdkCallBack callback,
                      std::function<void(const std::string& member, const std::string& reply)> goOn) {
    return [=](int transport, const std::string& reply) {
        if (transport != kSdkSuccess)
            return Report(callback, kSdkFailure, reply);
        const auto [verdict, member] = Client::ReadLoginReply(wanted, reply);
        if (verdict != kSdkSuccess)
            return Report(callback, verdict, member);
        goOn(member, reply);
    };
}

SdkCallBack ThenLoginByToken(void (*login)(const std::string&, SdkCallBack), SdkCallBack callback) {
    return LoginStep("token", callback, [=](const std::string& token, const std::string&) {
        if (token.empty())
            Report(callback, kSdkFailure, kMalformed);
        else
            login(token, callback);
    });
}

} // namespace

void KelvaneSDKInterface::OnCreate() {
    if (!instance)
        instance = this;
}

void KelvaneSDKInterface::LoginByGuest(SdkCallBack callback) {
    const auto request = [] {
        return LoginRequest("ios/creategt", {{"BIParams", ""},
                                             {"adTraceAid", "55"},
                                             {"adTraceNamespace", Setting("adTraceNamespace")},
                                             {"idfa", ""},
                                             {"mac", ""},
                                             {"original_deviceid", originalDeviceId()},
                                             {"sdk_c_version", ""},
                                             {"sdk_yidun_device_id", ""}});
    };
    HttpGet(request, ThenLoginByToken(LoginByToken, callback));
}

// The service takes the password in the query, so the address must never reach the log.
void KelvaneSDKInterface::LoginByPassword(Text userId, Text password, SdkCallBack callback) {
    const auto request = [&] {
        return LoginRequest("checkPassword", {{"idfa", ""},
                                              {"imei", "null"},
                                              {"mac", ""},
                                              {"mobile", ""},
                                              {"password", password},
                                              {"userId", userId}});
    };
    HttpGet(request, ThenLoginByToken(LoginByToken, callback));
}

void KelvaneSDKInterface::SendVerificationCode(Text mobile) {
    HttpGet(
        [&] {
            return LoginRequest("sendSmsVerifyCode", {{"mac", ""}, {"mobile", mobile}});
        },
        [](int transport, const std::string& reply) {
            CLogger::Log("xoxo sendVerificationCode ret " +
                         (transport == kSdkSuccess ? Masked(reply) : reply));
        });
}

void KelvaneSDKInterface::CheckVerificationCode(Text mobile, Text vcode, SdkCallBack callback) {
    const auto request = [&] {
        return LoginRequest("checkSmsVerifyCode", {{"idfa", ""}, {"mobile", mobile}, {"vcode", vcode}});
    };
    HttpGet(request, ThenLoginByToken(SDKInterface::LoginByToken, callback));
}

void KelvaneSDKInterface::LoginByToken(Text token, SdkCallBack callback) {
    const auto request = [&] {
        return LoginRequest("ios/lbtoken",
                            {{"idfa", ""}, {"mac", ""}, {"token", token}, {"uuid", ""}, {"uuid_v4", ""}});
    };
    HttpGet(request, LoginStep("jwttoken", callback, [callback](Text returned, Text reply) {
                jwttoken = returned;
                Report(callback, kSdkSuccess, reply);
            }));
}

void KelvaneSDKInterface::SurveyUserInfo(const SurveyUser& info) {
    userId = info.userId;
    const auto request = [] {
        return PlayTimeRequest(
            "update/time.json",
            WithAccess({{"behavior_id", "0"}, {"behavior_type", "0"}, {"duid", ""}, {"online_time", "0"}}));
    };
    HttpGet(request, [](int transport, const std::string& reply) {
        if (transport == kSdkSuccess)
            CLogger::Log("xoxo response:" + Masked(reply));
    });
}

void KelvaneSDKInterface::RefreshSurveyInfo(SdkCallBack callback) {
    HttpGet([] { return PlayTimeRequest("query/info.json", WithAccess({})); }, callback);
}

void KelvaneSDKInterface::Survey(const SurveyInfo& info, SdkCallBack callback) {
    const auto request = [&] {
        return PlayTimeRequest(
            "authentication.json",
            {{"citizen_id", info.citizenId}, {"citizen_name", info.playerName}, {"token", jwttoken}});
    };
    HttpGet(request, [callback](int transport, const std::string& reply) {
        if (transport != kSdkSuccess)
            return Report(callback, kSdkFailure, reply);
        CLogger::Log("xoxo RefreshSurveyInfo response:" + Masked(reply));
        const auto [verdict, text] = ReadSurveyReply(reply);
        Report(callback, verdict, text);
    });
}

std::pair<int, std::string> KelvaneSDKInterface::ReadLoginReply(std::string_view wanted, Text reply) {
    const Value result = ParseReply(reply).MemberOr("result", {});
    const Value code = result.MemberOr("code", {});
    if (code.IsNumber() && code.AsDouble() != 0)
        return {kSdkFailure, reply};
    const Value member = result.MemberOr(wanted, {});
    if (!code.IsNumber() || !(member.IsString() || member.IsNumber()))
        return {kSdkFailure, kMalformed};
    return {kSdkSuccess, member.ToString()};
}

std::pair<int, std::string> KelvaneSDKInterface::ReadSurveyReply(Text reply) {
    const Value code = ParseReply(reply).MemberOr("code", {});
    if (!code.IsNumber())
        return {kSdkFailure, kMalformed};
    return {code.AsDouble() == 0 ? kSdkSuccess : kSdkFailure, reply};
}

std::string KelvaneSDKInterface::GetDeviceUUID() {
    std::string uuid = Preferences::GetString(kUuidPreference);
    if (uuid.empty()) {
        uuid = RequestSigning::GetMd5(NewUuid());
        Preferences::SetString(kUuidPreference, uuid);
        Preferences::Save();
    }
    return uuid;
}

std::string KelvaneSDKInterface::originalDeviceId() {
    return Setting("originalDeviceId");
}

} // namespace Game
