#include "game/tools/automation/RPCParser.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "base/text/Json.h"

namespace Game::Tools {
namespace {

/// "Kind: message", as drivers match on both.
std::string FailureText(const std::exception& failure) {
    return ShortTypeName(typeid(failure)) + ": " + failure.what();
}

} // namespace

void RPCParser::addRpcMethod(const std::string& name, RpcMethod method) {
    RPCHandler[name] = std::move(method);
}

std::optional<std::string> RPCParser::HandleMessage(const std::string& message) {
    const Value request = ParseJson(message);
    if (!request.IsRecord())
        throw FormatError("a request is a JSON object");
    const Value* method = request.Find("method");
    if (!method) {
        Log::Info("ignore message without method");
        return std::nullopt;
    }
    const std::string name = method->ToString();
    Value params;
    if (const Value* given = request.Find("params")) {
        if (!given->IsList())
            throw FormatError("\"params\" is not an array");
        params = *given;
    }
    const Value id = request.MemberOr("id", {});

    Value result;
    try {
        const auto found = RPCHandler.find(name);
        if (found == RPCHandler.end())
            throw RangeError("there is no command " + name);
        result = found->second(params);
    } catch (const std::exception& failure) {
        Log::Error(FailureText(failure));
        return formatResponseError(id, std::nullopt, failure);
    }
    return formatResponse(id, result);
}

std::string RPCParser::formatResponse(const Value& id, const Value& result) {
    return ToAsciiJson(Value::Record{{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
}

std::string RPCParser::formatResponseError(const Value& id, const std::optional<Value>& data,
                                           const std::exception& failure) {
    Value::Record error{{"code", 1}, {"message", FailureText(failure)}};
    if (data)
        error.emplace_back("data", *data);
    return ToAsciiJson(Value::Record{{"jsonrpc", "2.0"}, {"id", id}, {"error", std::move(error)}});
}

std::string RPCParser::formatMessage(const std::string& msg, const Value& id) {
    Value::Record members{{"jsonrpc", "2.0"}, {"msg", msg}};
    if (!id.IsNull())
        members.emplace_back("id", id);
    return ToAsciiJson(members);
}

std::string RPCParser::formatRequest(const std::string& method, const Value& id,
                                     const std::optional<Value::List>& params) {
    Value::Record members{{"jsonrpc", "2.0"}, {"method", method}};
    if (params)
        members.emplace_back("params", ToAsciiJson(*params));
    if (!id.IsNull())
        members.emplace_back("id", id);
    return ToAsciiJson(members);
}

} // namespace Game::Tools
