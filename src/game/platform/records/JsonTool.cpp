#include "game/platform/records/JsonTool.h"

#include "base/text/NumberText.h"

namespace Game {
namespace {

template <class Integer>
bool ReadInteger(const Value& value, Integer& number) {
    const auto parsed = TryParse<Integer>(value.ToString());
    number = parsed.value_or(number);
    return parsed.has_value();
}

} // namespace

std::string JsonTool::Object2Json(const Value& value) {
    if (value.IsList())
        return List2Json(value.AsList());
    return value.IsRecord() ? Dictionary2Json(value.AsRecord()) : ToJson(value);
}

bool JsonTool::Read(const Value& value, std::string& text) {
    if (!value.IsString() && !value.IsNumber())
        return false;
    text = value.ToString();
    return true;
}

bool JsonTool::Read(const Value& value, std::int32_t& number) {
    return ReadInteger(value, number);
}

bool JsonTool::Read(const Value& value, std::int64_t& number) {
    return ReadInteger(value, number);
}

bool JsonTool::Read(const Value& value, bool& flag) {
    if (!value.IsBool() && !value.IsNumber())
        return false;
    flag = value.IsBool() ? value.AsBool() : value.AsDouble() != 0;
    return true;
}

Value JsonTool::Parse(std::string_view json) {
    try {
        return ParseJson(json);
    } catch (const FormatError&) {
        // The parser's message quotes the text around the fault, which may be a token.
        throw FormatError("the text is not valid JSON");
    }
}

} // namespace Game
