#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Game::Tools {

/// The message layer of the automation server: the command table, and the request, reply and push texts.
/// Every text it writes is compact JSON in pure ASCII. The command table is the main thread's; reading a
/// request and writing any text is for any thread, so that the socket threads can do it.
class RPCParser {
public:
    /// Takes the request's "params" (Null when absent) and returns the reply's "result" (Null for none).
    using RpcMethod = std::function<Value(const Value& params)>;

    /// A request as read from its message.
    struct Request {
        std::string method;
        /// An array, or Null when absent.
        Value params;
        /// An integer beyond 64 signed bits is a boxed JsonWideInteger, which the replies write as it came.
        Value id;
    };

    /// What a request's command gave: its result, or the text of its failure ("Kind: message").
    struct Outcome {
        Value id;
        Value result;
        std::optional<std::string> failure;
    };

    /// A later method of the same name replaces the earlier one.
    void addRpcMethod(const std::string& name, RpcMethod method);
    bool HasMethod(const std::string& name) const { return RPCHandler.contains(name); }

    /// The reply to one request, or none for a message without "method". A failing command gives an error
    /// reply; a message that is not a JSON object, or whose "params" is not an array, throws.
    std::optional<std::string> HandleMessage(const std::string& message);

    /// The request in the message, or none for a message without "method". Throws FormatError for a message
    /// that is not a JSON object or whose "params" is not an array. Any thread.
    static std::optional<Request> ParseRequest(std::string_view message);
    /// Runs the request's command. A failing command, one that no entry names, or a result that holds a
    /// number that is not finite, is logged and gives its failure.
    Outcome Run(const Request& request);
    /// The reply to the outcome, an error reply for a failure. Any thread; throws for a result that JSON
    /// cannot hold.
    static std::string FormatReply(const Outcome& outcome);

    static std::string formatResponse(const Value& id, const Value& result);
    static std::string formatResponseError(const Value& id, const std::optional<Value>& data,
                                           const std::exception& failure);
    static std::string formatResponseError(const Value& id, const std::optional<Value>& data,
                                           std::string_view failure);
    /// The length of the text between the quotes of the push message that carries it. Any thread.
    static std::size_t EscapedLength(std::string_view text);
    /// The longest start of the text, cut between characters, whose escaped length is at most `most`. Any
    /// thread.
    static std::string EscapedPrefix(std::string_view text, std::size_t most);

    /// Null ids are left out.
    static std::string formatMessage(const std::string& msg, const Value& id);
    static std::string formatRequest(const std::string& method, const Value& id,
                                     const std::optional<Value::List>& params);

private:
    std::unordered_map<std::string, RpcMethod> RPCHandler;
};

} // namespace Game::Tools
