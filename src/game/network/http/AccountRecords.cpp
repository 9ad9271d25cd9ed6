#include "game/network/http/AccountRecords.h"

#include "base/text/Json.h"
#include "game/core/Prelude.h"

namespace Game {
namespace {

Value ParseAnswer(std::string_view text) {
    try {
        if (Value answer = ParseJson(text); answer.IsRecord())
            return answer;
    } catch (const FormatError&) {
        // The parser's own message quotes the text, which may hold a session id, and errors get logged.
    }
    throw FormatError("the account backend's answer is not a valid JSON object");
}

/// A number, such as a port or an id, is taken as its text.
std::optional<std::string> TextOf(const Value& answer, std::string_view name) {
    const Value member = answer.MemberOr(name, nullptr);
    if (member.IsNull())
        return std::nullopt;
    return member.IsNumber() ? member.ToString() : member.AsString();
}

} // namespace

std::shared_ptr<QueryLoginServerRetInfo> QueryLoginServerRetInfo::CreateFromJSON(std::string_view text) {
    if (text.empty())
        return nullptr;
    const Value answer = ParseAnswer(text);
    auto info = std::make_shared<QueryLoginServerRetInfo>();
    info->ip = TextOf(answer, "ip");
    info->port = TextOf(answer, "port");
    return info;
}

std::shared_ptr<RegisterSDKRetInfo> RegisterSDKRetInfo::CreateFromJSON(std::string_view text) {
    if (text.empty())
        return nullptr;
    const Value answer = ParseAnswer(text);
    auto info = std::make_shared<RegisterSDKRetInfo>();
    if (const Value success = answer.MemberOr("success", nullptr); !success.IsNull())
        info->success = success.AsBool();
    info->accountId = TextOf(answer, "accountId");
    info->sessionId = TextOf(answer, "sessionId");
    info->accountName = TextOf(answer, "accountName");
    if (const Value timestamp = answer.MemberOr("_timestamp", nullptr); !timestamp.IsNull())
        info->_timestamp = timestamp.AsLong();
    return info;
}

} // namespace Game
