#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Game::Tools {

/// The message layer of the automation server: the command table, and the request, reply and push texts.
/// Every text it writes is compact JSON in pure ASCII. Main thread only.
class RPCParser {
public:
    /// Takes the request's "params" (Null when absent) and returns the reply's "result" (Null for none).
    using RpcMethod = std::function<Value(const Value& params)>;

    /// A later method of the same name replaces the earlier one.
    void addRpcMethod(const std::string& name, RpcMethod method);
    bool HasMethod(const std::string& name) const { return RPCHandler.contains(name); }

    /// The reply to one request, or none for a message without "method". A failing command gives an error
    /// reply; a message that is not a JSON object, or whose "params" is not an array, throws.
    std::optional<std::string> HandleMessage(const std::string& message);

    static std::string formatResponse(const Value& id, const Value& result);
    static std::string formatResponseError(const Value& id, const std::optional<Value>& data,
                                           const std::exception& failure);
    /// Null ids are left out.
    static std::string formatMessage(const std::string& msg, const Value& id);
    static std::string formatRequest(const std::string& method, const Value& id,
                                     const std::optional<Value::List>& params);

private:
    std::map<std::string, RpcMethod> RPCHandler;
};

} // namespace Game::Tools
