#include "game/network/http/IPHelper.h"

#include "base/Log.h"
#include "base/http/HttpTransfer.h"
#include "base/text/Json.h"
#include "base/text/Strings.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/ServiceSettings.h"

namespace Game {
namespace {

const RegisterType<IPHelper, Behaviour> registered("IPHelper");

constexpr double kSilentSeconds = 30;

Routine PumpToEnd(HttpTransfer* transfer) {
    while (transfer->Pump())
        co_await NextFrame();
    if (!transfer->Response().Succeeded())
        Log::Info(transfer->Response().error);
}

Routine PostJson(std::string url, std::string json) {
    HttpRequest request{.url = url, .method = HttpMethod::Post, .body = json, .idleTimeout = kSilentSeconds};
    request.headers.emplace_back("Content-Type", "application/json");
    HttpTransfer transfer(std::move(request));
    co_await PumpToEnd(&transfer);
    if (transfer.Response().Succeeded())
        IPHelper::KeepAnswer(transfer.Response().body);
}

std::string IPData(std::int32_t appId, std::string ip) {
    return ToJson(Value::Record{{"appId", appId}, {"ip", std::move(ip)}});
}

} // namespace

void IPHelper::KeepAnswer(const std::string& text) {
    Value answer;
    try {
        answer = ParseJson(text);
    } catch (const FormatError&) {
        return;
    }
    requestText = text;
    const Value code =
        answer.MemberOr("data", nullptr).MemberOr("country", nullptr).MemberOr("isoCode", nullptr);
    if (!code.IsNull())
        iSOCode = code.ToString();
}

void IPHelper::OnCreate() {
    Instance = this;
    if (GetIp.empty())
        GetIp = ServiceSettings::GetOr("IPHelper.GetIp", "");
    if (Ip2Code.empty())
        Ip2Code = ServiceSettings::GetOr("IPHelper.Ip2Code", "");
    GetISOCode(GetIp, Ip2Code);
}

void IPHelper::GetISOCode(std::string echoUrl, std::string infoUrl) {
    Run(LookUp(std::move(echoUrl), std::move(infoUrl)));
}

void IPHelper::Post(std::string url, std::int32_t appId, std::string ip) {
    Post(std::move(url), IPData(appId, std::move(ip)));
}

void IPHelper::Post(std::string url, std::string json) {
    Run(PostJson(std::move(url), std::move(json)));
}

void IPHelper::Run(Routine request) {
    m_running.Stop();
    m_running = StartRoutine(std::move(request));
}

Routine IPHelper::LookUp(std::string echoUrl, std::string infoUrl) {
    HttpTransfer transfer({.url = echoUrl, .idleTimeout = kSilentSeconds});
    co_await PumpToEnd(&transfer);
    currentIp = transfer.Response().Succeeded() ? transfer.Response().body : "";
    if (!currentIp.empty())
        co_await PostJson(infoUrl, IPData(APPID, ReplaceAll(currentIp, "\n", "")));
}

} // namespace Game
