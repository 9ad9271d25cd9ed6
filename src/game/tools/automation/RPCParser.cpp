#include "game/tools/automation/RPCParser.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "base/text/Json.h"
#include "base/text/Unicode.h"

#include <cmath>

namespace Game::Tools {
namespace {

/// "Kind: message", as drivers match on both.
std::string FailureText(const std::exception& failure) {
    return ShortTypeName(typeid(failure)) + ": " + failure.what();
}

/// Of the character as AppendAsciiString writes it.
std::size_t EscapedSize(char32_t code) {
    switch (code) {
    case '"':
    case '\\':
    case '\b':
    case '\f':
    case '\n':
    case '\r':
    case '\t':
        return 2;
    default:
        if (code < 0x20 || code == 0x7F)
            return 6;
        return code < 0x80 ? 1 : code > 0xFFFF ? 12 : 6;
    }
}

void AppendEscape(std::string& out, std::uint32_t unit) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kDigits[(unit >> shift) & 0xF];
}

/// A JSON string in ASCII, as the writer makes it: the log's lines are pushed many times a frame, and this
/// spares them the document tree.
void AppendAsciiString(std::string& out, std::string_view text) {
    out += '"';
    for (const char32_t code : ToUtf32(text)) {
        switch (code) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (code < 0x20 || code > 0x7E) {
                if (code > 0xFFFF) {
                    AppendEscape(out, 0xD800 + ((code - 0x10000) >> 10));
                    AppendEscape(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
                } else {
                    AppendEscape(out, code);
                }
            } else {
                out += static_cast<char>(code);
            }
        }
    }
    out += '"';
}

/// The id as the request wrote it, also an integer that a Value cannot hold.
std::string IdJson(const Value& id) {
    if (const auto wide = id.Unbox<JsonWideInteger>())
        return wide->digits;
    return ToAsciiJson(id);
}

/// {"jsonrpc":"2.0","id":ID, then the member's name and value.
std::string Reply(const Value& id, std::string_view member, const Value& value) {
    std::string text = R"({"jsonrpc":"2.0","id":)" + IdJson(id) + ",\"";
    text.append(member).append("\":");
    return text + ToAsciiJson(value) + "}";
}

/// The first number in the value that is not finite, or none; `path` then says where it is. The path is made
/// only for such a number, as a result can be a large tree.
const Value* FirstNotFinite(const Value& value, std::string& path) {
    if (value.GetKind() == Value::Kind::Float || value.GetKind() == Value::Kind::Double)
        return std::isfinite(value.AsDouble()) ? nullptr : &value;
    if (value.IsList()) {
        for (std::size_t index = 0; index < value.AsList().size(); ++index) {
            if (const Value* found = FirstNotFinite(value.AsList()[index], path)) {
                path.insert(0, "[" + std::to_string(index) + "]");
                return found;
            }
        }
    } else if (value.IsRecord()) {
        for (const auto& [name, member] : value.AsRecord()) {
            if (const Value* found = FirstNotFinite(member, path)) {
                path.insert(0, "." + name);
                return found;
            }
        }
    }
    return nullptr;
}

/// JSON has no such number, and the writer would put null in its place, which a driver takes for a result.
void RequireFinite(const Value& result) {
    std::string path;
    if (const Value* found = FirstNotFinite(result, path))
        throw RangeError("the result" + path + " is " + found->ToString() + ", which JSON cannot hold");
}

} // namespace

std::size_t RPCParser::EscapedLength(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            length += EscapedSize(static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        // A run of bytes beyond ASCII decodes alone as it does in the text, since no character takes an ASCII
        // byte into it; each of its UTF-16 units is one \u escape.
        std::size_t run = 1;
        while (run < text.size() && static_cast<unsigned char>(text[run]) >= 0x80)
            ++run;
        length += 6 * Utf16Length(text.substr(0, run));
        text.remove_prefix(run);
    }
    return length;
}

std::string RPCParser::EscapedPrefix(std::string_view text, std::size_t most) {
    const std::u32string characters = ToUtf32(text);
    std::size_t kept = 0;
    for (std::size_t length = 0; kept < characters.size(); ++kept) {
        length += EscapedSize(characters[kept]);
        if (length > most)
            break;
    }
    return ToUtf8(std::u32string_view(characters).substr(0, kept));
}

void RPCParser::addRpcMethod(const std::string& name, RpcMethod method) {
    RPCHandler[name] = std::move(method);
}

std::optional<std::string> RPCParser::HandleMessage(const std::string& message) {
    const std::optional<Request> request = ParseRequest(message);
    if (!request) {
        Log::Info("ignore message without method");
        return std::nullopt;
    }
    return FormatReply(Run(*request));
}

std::optional<RPCParser::Request> RPCParser::ParseRequest(std::string_view message) {
    const Value parsed = ParseJson(message);
    if (!parsed.IsRecord())
        throw FormatError("a request is a JSON object");
    const Value* method = parsed.Find("method");
    if (!method)
        return std::nullopt;
    Request request{method->ToString(), {}, parsed.MemberOr("id", {})};
    // An integer id too wide for a Value is read again as written, so that it comes back as it was sent;
    // the parameters keep the reader's usual forms.
    if (request.id.GetKind() == Value::Kind::Double)
        request.id = ParseJsonKeepingWideIntegers(message).MemberOr("id", {});
    if (const Value* given = parsed.Find("params")) {
        if (!given->IsList())
            throw FormatError("\"params\" is not an array");
        request.params = *given;
    }
    return request;
}

RPCParser::Outcome RPCParser::Run(const Request& request) {
    try {
        const auto found = RPCHandler.find(request.method);
        if (found == RPCHandler.end())
            throw RangeError("there is no command " + request.method);
        Value result = found->second(request.params);
        RequireFinite(result);
        return {request.id, std::move(result), std::nullopt};
    } catch (const std::exception& failure) {
        std::string text = FailureText(failure);
        Log::Error(text);
        return {request.id, {}, std::move(text)};
    }
}

std::string RPCParser::FormatReply(const Outcome& outcome) {
    if (outcome.failure)
        return formatResponseError(outcome.id, std::nullopt, *outcome.failure);
    return formatResponse(outcome.id, outcome.result);
}

std::string RPCParser::formatResponse(const Value& id, const Value& result) {
    return Reply(id, "result", result);
}

std::string RPCParser::formatResponseError(const Value& id, const std::optional<Value>& data,
                                           const std::exception& failure) {
    return formatResponseError(id, data, FailureText(failure));
}

std::string RPCParser::formatResponseError(const Value& id, const std::optional<Value>& data,
                                           std::string_view failure) {
    Value::Record error{{"code", 1}, {"message", std::string(failure)}};
    if (data)
        error.emplace_back("data", *data);
    return Reply(id, "error", error);
}

std::string RPCParser::formatMessage(const std::string& msg, const Value& id) {
    std::string text = R"({"jsonrpc":"2.0","msg":)";
    AppendAsciiString(text, msg);
    if (!id.IsNull())
        text += ",\"id\":" + ToAsciiJson(id);
    return text + "}";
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
