/*
 * Turns JSON text into a Value and back with the nlohmann library. For reading, the parser reports
 * each piece to a Builder, which keeps the open containers on a stack and builds the Value
 * directly, without a library document between. For writing, Convert copies the Value recursively
 * into an ordered_json, which keeps the order of members, and dump makes the text.
 */
#include "base/text/Json.h"

#include "base/text/NumberText.h"

#include <nlohmann/json.hpp>

namespace Base {
namespace {

using Json = nlohmann::ordered_json;

// The 257th container open at once is refused, which also bounds the recursion of Convert for a
// value that was parsed here.
constexpr std::size_t kDeepestNesting = 256;

class Builder final : public Json::json_sax_t {
public:
    explicit Builder(bool keepWideIntegers = false) : m_keepWideIntegers(keepWideIntegers) {}

    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }

    /// The library reads an integer too long for 64 bits as a float too.
    bool number_float(double number, const std::string& written) override {
        // The text tells the two apart: 1.5 and 1e30 hold one of these characters, while an
        // integer of 30 digits holds none and is kept digit for digit.
        if (m_keepWideIntegers && written.find_first_of(".eE") == std::string::npos)
            return Add(Value::Boxed(JsonWideInteger{written}));
        return Add(number);
    }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_integer(std::int64_t number) override {
        // 2147483647 is stored in 32 bits, 2147483648 in 64.
        return Add(std::in_range<std::int32_t>(number) ? Value(static_cast<std::int32_t>(number))
                                                       : Value(number));
    }

    bool number_unsigned(std::uint64_t number) override {
        // The parser reports integers without a minus sign here, so small ones are passed on to
        // get the same choice of width. From 9223372036854775808 up they no longer fit a signed
        // 64-bit integer.
        if (std::in_range<std::int64_t>(number))
            return number_integer(static_cast<std::int64_t>(number));
        if (m_keepWideIntegers)
            return Add(Value::Boxed(JsonWideInteger{std::to_string(number)}));
        // Precision may be lost: 18446744073709551615 becomes 18446744073709551616.
        return Add(static_cast<double>(number));
    }

    bool key(std::string& name) override {
        // The empty value holds the place until Add overwrites it with the one that follows the
        // name.
        m_open.back().members.emplace_back(std::move(name), Value());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Past the library's own "[json.exception...] " tag.
        const std::string_view text = error.what();
        // Throwing here carries the message out through the parser, so the callers of sax_parse
        // need not look at its result.
        throw FormatError("JSON " + std::string(text.substr(text.find(' ') + 1)));
    }

private:
    struct Container {
        bool isRecord;
        Value::Record members;
        Value::List items;
    };

    bool Add(Value value) {
        // Outside any container the value is the whole document.
        if (m_open.empty())
            result = std::move(value);
        else if (m_open.back().isRecord)
            m_open.back().members.back().second = std::move(value);
        else
            m_open.back().items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isRecord) {
        if (m_open.size() == kDeepestNesting)
            throw FormatError("JSON is nested too deeply");
        m_open.push_back({isRecord});
        return true;
    }

    bool Close() {
        // Popped before Add, so that the finished container goes to its parent: in [1,[2]] the
        // inner list joins the outer one's items, and the outer, closed with the stack empty,
        // becomes the result.
        Container done = std::move(m_open.back());
        m_open.pop_back();
        return Add(done.isRecord ? Value(std::move(done.members)) : Value(std::move(done.items)));
    }

    bool m_keepWideIntegers;
    std::vector<Container> m_open;
};

Json Convert(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return nullptr;
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Int:
    case Value::Kind::Long:
        return value.AsLong();
    case Value::Kind::Float:
        // Through its text, so that 0.1f is written as 0.1.
        return Parse<double>(value.ToString());
    // The library writes NaN and the infinities as null.
    case Value::Kind::Double:
        return value.AsDouble();
    case Value::Kind::String:
        return value.AsString();
    case Value::Kind::List: {
        Json array = Json::array();
        for (const Value& item : value.AsList())
            array.push_back(Convert(item));
        return array;
    }
    case Value::Kind::Record: {
        Json object = Json::object();
        // A name that occurs twice is written once, in its first place with its last value,
        // because object[name] finds the member already there.
        for (const auto& [name, member] : value.AsRecord())
            object[name] = Convert(member);
        return object;
    }
    default:
        throw CastError("an object cannot be written as JSON");
    }
}

} // namespace

Value ParseJson(std::string_view text) {
    Builder builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.result);
}

Value ParseJsonKeepingWideIntegers(std::string_view text) {
    Builder builder(true);
    Json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string ToJson(const Value& value) {
    // The -1 keeps the text on one line. Bytes that are not valid UTF-8 become U+FFFD; by default
    // dump would throw on them.
    return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToAsciiJson(const Value& value) {
    return Convert(value).dump(-1, ' ', true, Json::error_handler_t::replace);
}

} // namespace Base
